#include "QuorlinMacState/FollowedCountries.h"

namespace FollowedCountries {

QStringList effective(const DesktopSettings &settings, const Context &context)
{
    if (settings.followedCountries) {
        QStringList result;
        for (const QString &code : *settings.followedCountries) {
            const QString up = code.toUpper();
            if (context.known.isEmpty() || context.known.contains(up))
                result.append(up);
        }
        if (!result.isEmpty())
            return result;
    }
    if (settings.country) {
        const QString up = settings.country->toUpper();
        if (context.known.isEmpty() || context.known.contains(up))
            return {up};
    }
    if (context.known.isEmpty() || !context.defaultCountry)
        return {context.isChinese ? QStringLiteral("SG") : QStringLiteral("US")};
    return {context.defaultCountry()};
}

QStringList normalised(const QStringList &codes)
{
    QStringList result;
    for (const QString &code : codes) {
        const QString up = code.toUpper();
        if (!result.contains(up))
            result.append(up);
    }
    return result;
}

DesktopSettings withFollowed(DesktopSettings settings, const QStringList &codes)
{
    const QStringList list = normalised(codes);
    settings.followedCountries = list;
    settings.country = list.isEmpty() ? std::nullopt : std::optional(list.first());
    return settings;
}

QStringList toggled(const QStringList &effectiveList, const QString &code)
{
    const QString up = code.toUpper();
    QStringList list = effectiveList;
    if (list.contains(up)) {
        if (list.size() < 2)
            return list;
        list.removeAt(list.indexOf(up));
    } else {
        list.append(up);
    }
    return list;
}

} // namespace FollowedCountries
