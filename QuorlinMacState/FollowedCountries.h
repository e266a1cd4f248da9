#pragma once

#include "QuorlinMacState/DesktopSettings.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The rules of which countries' holidays the user follows. Pure: the model supplies the codes the
// loaded catalogue knows and how to pick a default country.
namespace FollowedCountries {

struct Context {
    QSet<QString> known; // country codes of the holiday catalogue; empty = none loaded
    bool isChinese = false;
    std::function<QString()> defaultCountry; // the catalogue's default for the language locale
};

// Never empty.
QStringList effective(const DesktopSettings &settings, const Context &context);
// Upper-cased, repeats dropped (first kept), order kept.
QStringList normalised(const QStringList &codes);
// Settings with the list stored and the primary country set to its first code.
DesktopSettings withFollowed(DesktopSettings settings, const QStringList &codes);
// Adds or removes one code of the effective list; the last followed country stays.
QStringList toggled(const QStringList &effectiveList, const QString &code);

} // namespace FollowedCountries
