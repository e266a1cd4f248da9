#pragma once

#include "QuorlinMacCore/common/LocaleIdentifier.h"

#include <QLocale>
#include <QString>

// Locale rules shared by the catalogues.
namespace CatalogLocale {
// The subtags of a locale identifier as given ("en", "zh-Hant", "de_DE.UTF-8").
using Parts = LocaleIdentifier::Parts;
using LocaleIdentifier::parts;

// Chinese texts go to every locale whose language is Chinese, whatever its script or region.
bool isChinese(const QLocale &locale);
// The locale's region code ("GB"), empty for a locale without one (the C locale).
QString regionCode(const QLocale &locale);
// The locale's own name of a region code, or nothing when its locale data have none.
QString regionName(const QString &code, const QLocale &locale);
// Each word's first letter upper case, the rest lower case, by the locale's rules.
QString capitalized(const QString &text, const QLocale &locale);
// Case-insensitive substring test (case folded, diacritics and width kept).
bool containsIgnoringCase(const QString &text, const QString &query);
}
