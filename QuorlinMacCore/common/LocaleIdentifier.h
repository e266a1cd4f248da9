#pragma once

#include <QString>

// Locale identifiers as the user or the environment gives them, read with ICU.
namespace LocaleIdentifier {
// The subtags of an identifier as given ("en", "zh-Hant", "de_DE.UTF-8", "es-419"). A QLocale always
// fills in a region; an identifier keeps "no region" visible. All empty for an unreadable identifier.
struct Parts {
    QString language;
    QString script;
    QString region;
};
Parts parts(const QString &identifier);
}
