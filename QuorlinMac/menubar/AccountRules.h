#pragma once

#include "QuorlinMacCore/cloud/CloudSession.h"

#include <QString>

#include <optional>

// What the settings window's account row says about a signed-in session.
namespace AccountRules {

// "globe" for Google, "envelope.circle.fill" for e-mail, else "person.crop.circle.fill".
QString providerSymbol(const std::optional<QString> &provider);
// The localisation key of the sign-in method; anything but "google" and "email" (exact text)
// counts as the platform account.
QString providerTitleKey(const std::optional<QString> &provider);

struct Lines {
    QString title;                // display name, else e-mail, else the provider title
    std::optional<QString> email; // shown before "·" only with both a name and an e-mail
    QString provider;             // the provider title (localised)
};
// `providerTitle` is the provider title already looked up in the interface language.
Lines lines(const CloudSession &session, const QString &providerTitle);

} // namespace AccountRules
