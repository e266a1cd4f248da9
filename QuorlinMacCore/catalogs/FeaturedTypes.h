#pragma once

#include "QuorlinMacCore/model/MomentEnums.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

class JsonReader;

// The regions of the featured events, in catalogue order; the raw value names the region's file.
enum class FeaturedRegion { global, US, GB, CA, AU, DE, FR };

namespace FeaturedRegions {
inline constexpr std::array<FeaturedRegion, 7> all{FeaturedRegion::global, FeaturedRegion::US, FeaturedRegion::GB,
                                                   FeaturedRegion::CA,     FeaturedRegion::AU, FeaturedRegion::DE,
                                                   FeaturedRegion::FR};
QString rawValue(FeaturedRegion region);
std::optional<FeaturedRegion> fromRaw(const QString &raw);
// "Global" ("全球" in Chinese), else the locale's name of the region code, else the code.
QString displayName(FeaturedRegion region, const QLocale &locale);
}

enum class FeaturedCategory { sports, sky, culture, film, tech, civic };

namespace FeaturedCategories {
inline constexpr std::array<FeaturedCategory, 6> all{FeaturedCategory::sports,  FeaturedCategory::sky,
                                                     FeaturedCategory::culture, FeaturedCategory::film,
                                                     FeaturedCategory::tech,    FeaturedCategory::civic};
QString rawValue(FeaturedCategory category);
std::optional<FeaturedCategory> fromRaw(const QString &raw);
// The symbol shown for the category ("trophy.fill", …).
QString symbolName(FeaturedCategory category);
}

// A text in English with an optional Simplified Chinese form.
struct LocalizedLabel {
    QString en;
    std::optional<QString> zhHans;

    // JSON keys "en" (required) and "zh-Hans" (optional; null counts as absent).
    static LocalizedLabel fromJson(const JsonReader &reader);
    QJsonObject toJson() const;
    // The Chinese text for a Chinese locale when there is a non-empty one, else the English text.
    QString value(const QLocale &locale) const;
    friend bool operator==(const LocalizedLabel &, const LocalizedLabel &) = default;
};
size_t qHash(const LocalizedLabel &label, size_t seed = 0);

// One curated public event.
struct FeaturedEvent {
    QString id;
    FeaturedRegion region = FeaturedRegion::global;
    QString dateString; // the file's "YYYY-MM-DD"
    QDateTime date;     // start of that day in the catalogue's time zone
    FeaturedCategory category = FeaturedCategory::culture;
    LocalizedLabel title;
    QString source;
    bool approx = false;
    std::optional<QString> themeId;

    // "featured:" + id: the holiday key of a moment made from the event.
    QString holidayKey() const;
    // "holiday:featured:" + id: the id of such a moment.
    QString momentID() const;
    EventType momentType() const;
    // The theme written into such a moment: a known themeId, else "sports" or "minimal".
    QString wireThemeId() const;
    // The event's art: a known themeId, else "sports", else "category:" + the category.
    QString artThemeId() const;

    friend bool operator==(const FeaturedEvent &, const FeaturedEvent &) = default;
};
size_t qHash(const FeaturedEvent &event, size_t seed = 0);
