#include "QuorlinMac/menubar/AccountRules.h"

namespace AccountRules {

QString providerSymbol(const std::optional<QString> &provider)
{
    if (provider == QLatin1String("google"))
        return QStringLiteral("globe");
    if (provider == QLatin1String("email"))
        return QStringLiteral("envelope.circle.fill");
    return QStringLiteral("person.crop.circle.fill");
}

QString providerTitleKey(const std::optional<QString> &provider)
{
    if (provider == QLatin1String("google"))
        return QStringLiteral("Signed in with Google");
    if (provider == QLatin1String("email"))
        return QStringLiteral("Signed in with Email");
    return QStringLiteral("Signed in with Apple");
}

Lines lines(const CloudSession &session, const QString &providerTitle)
{
    Lines result;
    // A name that is present but empty still wins: the line is then empty.
    result.title = session.displayName ? *session.displayName : session.email ? *session.email : providerTitle;
    if (session.email && session.displayName)
        result.email = session.email;
    result.provider = providerTitle;
    return result;
}

} // namespace AccountRules
