#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QList>
#include <QTimeZone>

// The large moment list the model benchmarks share: yearly and one-off moments spread over 900 days
// around the benchmark's now, a few pinned.
namespace BenchMoments {

inline const QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());

inline QList<Moment> many(int count)
{
    QList<Moment> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        Moment m;
        m.id = QStringLiteral("moment-%1").arg(i);
        m.title = QStringLiteral("Moment number %1").arg(i);
        m.date = now.addDays((i * 37) % 900 - 300);
        m.type = i % 3 ? EventType::birthday : EventType::travel;
        if (i % 2)
            m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        m.pinned = i % 500 == 0;
        m.notes = QStringLiteral("notes");
        list.append(m);
    }
    return list;
}

} // namespace BenchMoments
