#include "QuorlinMacState/DesktopSettings.h"

#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SettingsValues {

std::optional<AppLanguage> language(const QString &raw)
{
    if (raw == QLatin1String("system")) return AppLanguage::system;
    if (raw == QLatin1String("english")) return AppLanguage::english;
    if (raw == QLatin1String("simplifiedChinese")) return AppLanguage::simplifiedChinese;
    return std::nullopt;
}

std::optional<AppAppearance> appearance(const QString &raw)
{
    if (raw == QLatin1String("system")) return AppAppearance::system;
    if (raw == QLatin1String("light")) return AppAppearance::light;
    if (raw == QLatin1String("warmDark")) return AppAppearance::warmDark;
    return std::nullopt;
}

std::optional<MenuLabelStyle> menuLabel(const QString &raw)
{
    if (raw == QLatin1String("iconAndTitle")) return MenuLabelStyle::iconAndTitle;
    if (raw == QLatin1String("title")) return MenuLabelStyle::title;
    if (raw == QLatin1String("compact")) return MenuLabelStyle::compact;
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

std::optional<DesktopSettings> DesktopSettings::fromJson(const QByteArray &json)
{
    try {
        const JsonReader reader = JsonReader::parse(json);
        DesktopSettings settings;
        settings.language = reader.string(QStringLiteral("language"));
        settings.appearance = reader.string(QStringLiteral("appearance"));
        settings.menuLabel = reader.string(QStringLiteral("menuLabel"));
        settings.artwork = reader.string(QStringLiteral("artwork"));
        settings.country = reader.optionalString(QStringLiteral("country"));
        if (const auto codes = reader.optionalArray(QStringLiteral("followedCountries"))) {
            QStringList list;
            const QString path = reader.childPath(QStringLiteral("followedCountries"));
            for (qsizetype i = 0; i < codes->size(); ++i)
                list.append(JsonValues::toString(codes->at(i), path + QStringLiteral("[%1]").arg(i)));
            settings.followedCountries = list;
        }
        return settings;
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}
