#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"

#include <QDateTime>
#include <QTimeZone>

// Moments and a fixed viewer calendar for the moments-page tests.
namespace MomentFixtures {

inline CivilCalendar berlin()
{
    return CivilCalendar(QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QStringLiteral("en")));
}

inline QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// The instant every static render counts at.
inline QDateTime renderDate() { return at(2026, 12, 20, 15, 0); }

inline Moment allDay(const QString &id, const QString &title, QDate day, EventType type = EventType::custom,
                     Direction direction = Direction::countdown)
{
    Moment m;
    m.id = id;
    m.title = title;
    m.type = type;
    m.direction = direction;
    m.allDay = true;
    m.date = QDateTime(day, QTime(12, 0), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    m.civilDate = day.toString(Qt::ISODate);
    return m;
}

inline Moment timed(const QString &id, const QString &title, const QDateTime &when,
                    Direction direction = Direction::countdown, EventType type = EventType::custom)
{
    Moment m;
    m.id = id;
    m.title = title;
    m.type = type;
    m.direction = direction;
    m.allDay = false;
    m.date = when;
    m.timeZone = QStringLiteral("Europe/Berlin");
    return m;
}

inline Moment yearly(Moment m)
{
    m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
    return m;
}

inline Moment pinned(Moment m)
{
    m.pinned = true;
    return m;
}

} // namespace MomentFixtures
