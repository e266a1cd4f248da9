#pragma once

#include "QuorlinMacCore/themes/WidgetTheme.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class CivilCalendar;
class CompactJsonWriter;
class JsonReader;

// One precomputed occurrence of a countdown in the widget snapshot.
struct WidgetOccurrence {
    QString date;  // civil day YYYY-MM-DD in the snapshot's zone
    double at = 0; // the instant, milliseconds since 1970 UTC
    QString label; // short display date

    void write(CompactJsonWriter &out) const;
    static WidgetOccurrence read(const JsonReader &in);

    friend bool operator==(const WidgetOccurrence &, const WidgetOccurrence &) = default;
};

// One moment as the widget draws it: self-contained, with its theme colours resolved.
struct WidgetMoment {
    QString id;
    QString title;
    QString themeId;
    bool pinned = false;
    bool allDay = false;
    QString kind;                        // "countdown" or "countup"; other texts are kept and count nothing
    QList<WidgetOccurrence> occurrences; // ascending; empty for count-ups
    std::optional<QString> since;        // count-ups: the moment's day, YYYY-MM-DD
    std::optional<QString> sinceLabel;   // count-ups: display date of `since`
    QString url;
    WidgetTheme theme;

    // The first occurrence still current at `at`: an all-day one for the whole of its day, a timed
    // one until its instant. Only the calendar's zone takes part.
    std::optional<WidgetOccurrence> occurrence(const QDateTime &at, const CivilCalendar &calendar) const;
    // Whole days shown for the moment at `at`, or nothing.
    std::optional<qint64> days(const QDateTime &at, const CivilCalendar &calendar) const;

    void write(CompactJsonWriter &out) const;
    static WidgetMoment read(const JsonReader &in);

    friend bool operator==(const WidgetMoment &, const WidgetMoment &) = default;
};
