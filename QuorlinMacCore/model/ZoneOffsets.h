#pragma once

#include <QString>
#include <QTimeZone>

#include <memory>
#include <optional>
#include <vector>

// The UTC offsets of one time zone, read once from the system's zone data into a transition table so
// that day arithmetic does not go through QTimeZone on every step. Immutable and shared between
// threads; instants outside the table's span fall back to QTimeZone.
class ZoneOffsets
{
public:
    // Cached per zone id. An invalid zone gives the table of UTC.
    static std::shared_ptr<const ZoneOffsets> forZone(const QTimeZone &zone);
    // The table of a zone name that passes ZoneNames; null for any other name. Cached.
    static std::shared_ptr<const ZoneOffsets> forId(const QString &ianaId);

    const QTimeZone &zone() const { return m_zone; }

    // Offset from UTC in seconds at a UTC instant (milliseconds since 1970).
    int offsetAt(qint64 utcMSecs) const;
    // Local wall time (milliseconds since 1970 as if local were UTC) of a UTC instant.
    qint64 toLocal(qint64 utcMSecs) const { return utcMSecs + qint64(offsetAt(utcMSecs)) * 1000; }
    // The earliest UTC instant whose wall time is `localMSecs`; nothing when that wall time falls
    // into a gap (clocks skipped over it).
    std::optional<qint64> firstInstantAt(qint64 localMSecs) const;
    // The first instant whose wall time is at or after `localMSecs` (the end of the gap, for a wall
    // time inside one).
    qint64 firstInstantAtOrAfter(qint64 localMSecs) const;

    explicit ZoneOffsets(const QTimeZone &zone);

private:
    int offsetOutside(qint64 utcMSecs) const;

    QTimeZone m_zone;
    qint64 m_from = 0; // the table covers [m_from, m_to)
    qint64 m_to = 0;
    bool m_fixed = false;          // one offset for all time
    std::vector<qint64> m_at;      // transition instants, ascending
    std::vector<int> m_offset;     // m_offset[i]: offset from m_at[i-1] (or m_from) to m_at[i]
    std::vector<quint32> m_bucket; // per 64-day span from m_from: transitions at or before its start
};
