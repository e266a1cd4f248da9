#pragma once

#include "QuorlinMacCore/model/InstantCoding.h"
#include "QuorlinMacCore/model/MomentEnums.h"
#include "QuorlinMacCore/model/Recurrence.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

class CivilCalendar;
class CompactJsonWriter;
class JsonReader;

// One dated event of the user's list. A plain value: occurrence arithmetic lives in MomentEngine,
// ordering in MomentOrdering.
struct Moment {
    QString id;
    QString title;
    QDateTime date; // the instant; for an all-day moment an instant on its day (the day is civilDate)
    EventType type = EventType::custom;
    std::optional<QString> themeId; // absent = automatic
    Direction direction = Direction::countdown;
    std::optional<Recurrence> recurrence; // absent = one-off
    CalendarSystem calendarSystem = CalendarSystem::gregorian;
    bool allDay = true;
    bool pinned = false;
    QString notes;
    std::optional<QString> timeZone;   // IANA id of a timed moment; absent = the viewer's zone
    std::optional<QString> holidayKey; // catalogue holiday or "featured:" event it came from
    std::optional<QString> civilDate;  // "YYYY-MM-DD" of an all-day moment

    friend bool operator==(const Moment &, const Moment &) = default;

    // Optional keys are left out when absent; `date` uses the caller's coding.
    QJsonObject toJson(InstantCoding coding = InstantCoding::secondsSinceReferenceDate) const;
    // The same object written straight to text: long lists are stored on every edit, and building
    // them as QJsonObjects costs ten times as much.
    void writeJson(CompactJsonWriter &out, InstantCoding coding = InstantCoding::secondsSinceReferenceDate) const;
    // Strict: a missing required key, a wrong type or an unknown enumeration value throws
    // JsonDecodeError. Null optional keys read as absent; unknown keys are ignored.
    static Moment fromJson(const JsonReader &reader, InstantCoding coding = InstantCoding::secondsSinceReferenceDate);
    static Moment fromJson(const QJsonValue &value, InstantCoding coding = InstantCoding::secondsSinceReferenceDate,
                           const QString &path = {});

    // Writes civilDate from `date` as a Gregorian day in `calendar`'s zone (all-day moments only;
    // a timed moment loses any stored civilDate).
    void captureCivilDate(const CivilCalendar &calendar);
    // The instant the moment is shown at in `calendar`: for an all-day moment with a readable
    // civilDate, midnight of that day in the calendar's zone; otherwise the stored date.
    QDateTime dateIn(const CivilCalendar &calendar) const;

    // A theme id the registry knows: the chosen one when it is selectable, else the automatic one.
    QString resolvedThemeId() const;
    bool isSolemnHoliday() const;
    // The theme the moment is drawn with (solemn holidays and featured-event art included).
    QString visualThemeId() const;
    // The same with an explicit featured-event art map (holiday key -> art theme id).
    QString visualThemeId(const QHash<QString, QString> &featuredArtByKey) const;
};

size_t qHash(const Moment &moment, size_t seed = 0) noexcept;
