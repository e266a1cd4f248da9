#include "QuorlinMacState/DesktopSettings.h"

#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SettingsValues {

std::optional<AppLanguage> language(const QString &raw)
{
    if (raw == QLatin1String("system"))
        return AppLanguage::system;
    if (raw == QLatin1String("english"))
        return AppLanguage::english;
    if (raw == QLatin1String("simplifiedChinese"))
        return AppLanguage::simplifiedChinese;
    return std::nullopt;
}

std::optional<AppAppearance> appearance(const QString &raw)
{
    if (raw == QLatin1String("system"))
        return AppAppearance::system;
    if (raw == QLatin1String("light"))
        return AppAppearance::light;
    if (raw == QLatin1String("warmDark"))
        return AppAppearance::warmDark;
    return std::nullopt;
}

std::optional<MenuLabelStyle> menuLabel(const QString &raw)
{
    if (raw == QLatin1String("iconAndTitle"))
        return MenuLabelStyle::iconAndTitle;
    if (raw == QLatin1String("title"))
        return MenuLabelStyle::title;
    if (raw == QLatin1String("compact"))
        return MenuLabelStyle::compact;
    return std::nullopt;
}

QString rawValue(AppLanguage value)
{
    switch (value) {
    case AppLanguage::system: return QStringLiteral("system");
    case AppLanguage::english: return QStringLiteral("english");
    case AppLanguage::simplifiedChinese: return QStringLiteral("simplifiedChinese");
    }
    return {};
}

QString rawValue(AppAppearance value)
{
    switch (value) {
    case AppAppearance::system: return QStringLiteral("system");
    case AppAppearance::light: return QStringLiteral("light");
    case AppAppearance::warmDark: return QStringLiteral("warmDark");
    }
    return {};
}

QString rawValue(MenuLabelStyle value)
{
    switch (value) {
    case MenuLabelStyle::iconAndTitle: return QStringLiteral("iconAndTitle");
    case MenuLabelStyle::title: return QStringLiteral("title");
    case MenuLabelStyle::compact: return QStringLiteral("compact");
    }
    return {};
}

} // namespace SettingsValues

AppLanguage DesktopSettings::languageChoice() const
{
    return SettingsValues::language(language).value_or(AppLanguage::system);
}

AppAppearance DesktopSettings::appearanceChoice() const
{
    return SettingsValues::appearance(appearance).value_or(AppAppearance::system);
}

QByteArray DesktopSettings::toJson() const
{
    QJsonObject object{{QStringLiteral("language"), language},
                       {QStringLiteral("appearance"), appearance},
                       {QStringLiteral("menuLabel"), menuLabel},
                       {QStringLiteral("artwork"), artwork}};
    if (country)
        object.insert(QStringLiteral("country"), *country);
    if (followedCountries)
        object.insert(QStringLiteral("followedCountries"), QJsonArray::fromStringList(*followedCountries));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

DesktopSettings::Decoded DesktopSettings::decode(const QByteArray &json)
{
    Decoded result;
    std::optional<JsonReader> reader;
    try {
        reader = JsonReader::parse(json);
    } catch (const JsonDecodeError &) {
        result.wholeValueUnreadable = true;
        return result;
    }
    result.complete = true;
    // Each field is read on its own, so one of the wrong type costs only itself.
    const auto field = [&](const QString &key, bool required, auto read) {
        if (!reader->contains(key)) {
            if (required)
                result.complete = false;
            return;
        }
        try {
            read();
        } catch (const JsonDecodeError &) {
            result.unreadableFields.append(key);
        }
    };
    DesktopSettings &settings = result.settings;
    field(QStringLiteral("language"), true, [&] { settings.language = reader->string(QStringLiteral("language")); });
    field(QStringLiteral("appearance"), true,
          [&] { settings.appearance = reader->string(QStringLiteral("appearance")); });
    field(QStringLiteral("menuLabel"), true, [&] { settings.menuLabel = reader->string(QStringLiteral("menuLabel")); });
    field(QStringLiteral("artwork"), true, [&] { settings.artwork = reader->string(QStringLiteral("artwork")); });
    field(QStringLiteral("country"), false,
          [&] { settings.country = reader->optionalString(QStringLiteral("country")); });
    field(QStringLiteral("followedCountries"), false, [&] {
        const QJsonArray codes = reader->array(QStringLiteral("followedCountries"));
        const QString path = reader->childPath(QStringLiteral("followedCountries"));
        QStringList list;
        for (qsizetype i = 0; i < codes.size(); ++i)
            list.append(JsonValues::toString(codes.at(i), path + QStringLiteral("[%1]").arg(i)));
        settings.followedCountries = list;
    });
    return result;
}

std::optional<DesktopSettings> DesktopSettings::fromJson(const QByteArray &json)
{
    Decoded decoded = decode(json);
    if (!decoded.isClean() || !decoded.complete)
        return std::nullopt;
    return decoded.settings;
}
