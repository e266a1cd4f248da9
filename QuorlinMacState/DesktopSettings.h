#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

enum class AppLanguage { system, english, simplifiedChinese };
enum class AppAppearance { system, light, warmDark };
enum class MenuLabelStyle { iconAndTitle, title, compact };

namespace SettingsValues {
std::optional<AppLanguage> language(const QString &raw);
std::optional<AppAppearance> appearance(const QString &raw);
std::optional<MenuLabelStyle> menuLabel(const QString &raw);
QString rawValue(AppLanguage value);
QString rawValue(AppAppearance value);
QString rawValue(MenuLabelStyle value);
}

// The user's preferences. The first three fields keep raw text so that a value written by a newer
// version survives a round trip; readers treat unknown text as "system".
struct DesktopSettings {
    QString language = QStringLiteral("system");
    QString appearance = QStringLiteral("system");
    QString menuLabel = QStringLiteral("iconAndTitle");
    QString artwork = QStringLiteral("clay");
    std::optional<QString> country;
    std::optional<QStringList> followedCountries;

    AppLanguage languageChoice() const; // unknown text → system
    AppAppearance appearanceChoice() const;

    QByteArray toJson() const;
    // Field by field: a missing or mistyped field takes its default and the others are kept;
    // text that is not a JSON object gives the defaults. Mistyped fields are named in the result.
    struct Decoded;
    static Decoded decode(const QByteArray &json);
    // Strict: nothing unless every required key is present and every key well typed.
    static std::optional<DesktopSettings> fromJson(const QByteArray &json);

    friend bool operator==(const DesktopSettings &, const DesktopSettings &) = default;
};

struct DesktopSettings::Decoded {
    DesktopSettings settings;
    bool wholeValueUnreadable = false;
    QStringList unreadableFields; // present but of the wrong type
    bool complete = false;        // every required field was present

    bool isClean() const { return !wholeValueUnreadable && unreadableFields.isEmpty(); }
};
