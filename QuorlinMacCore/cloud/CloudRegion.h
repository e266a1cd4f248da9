#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <optional>

// One of the two data regions of the cloud service; each has its own API host.
// Use as `CloudRegion::eu`, compare with ==, switch on it directly.
class CloudRegion
{
public:
    enum Value : quint8 { eu, us };

    constexpr CloudRegion(Value value = eu) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static constexpr std::array<Value, 2> allCases = {eu, us};

    // "eu" or "us"; the region's stored and JSON form.
    QString rawValue() const;
    static std::optional<CloudRegion> fromRawValue(const QString &raw);

    // The region for a locale identifier ("de-DE", "de_DE.UTF-8", "es-419", "en"), read with
    // ICU's locale data: no region gives eu; one of the European region codes gives eu; any other
    // region (also a numeric area such as "419") gives us. Pass the identifier as the user chose
    // it: a QLocale always fills in a territory, which would hide "no region".
    static CloudRegion recommended(const QString &localeIdentifier);
    // The same for the process's locale as the environment sets it (LC_ALL, LC_MESSAGES, LANG).
    static CloudRegion recommendedForSystem();

    // Region of a short-link id: "e" or "u" followed by ten ASCII letters or digits.
    static std::optional<CloudRegion> forShortLink(const QString &id);
    // Region of a six-digit invitation code: first digit 0-4 eu, 5-9 us.
    static std::optional<CloudRegion> forInvite(const QString &code);

    // Base address of the region's API host (scheme, host and an optional path prefix, without a
    // trailing "/"). The build settings give it; tests point it at a loopback server.
    QString apiBase() const;
    static void setApiBase(CloudRegion region, const QString &base);
    static void resetApiBases();

private:
    Value m_value;
};

// The 32 region codes whose users are recommended the European region, in their listed order.
namespace CloudRegionRules {
const std::array<const char *, 32> &europeanRegionCodes();
}
