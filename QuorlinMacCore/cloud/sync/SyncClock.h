#pragma once

#include <QString>

#include <optional>

// The hybrid logical clock that orders every synchronised field: physical milliseconds, a
// counter for events within one millisecond, and the writer's node id.
// Text form ("stamp"): 13 decimal digits, ":", 4 lower-case base-36 digits, ":", the node.
class SyncClock
{
public:
    static constexpr qint64 maxWall = 9999999999999;
    static constexpr qint64 maxCounter = 1679615; // 36^4 - 1

    // Wall 0, counter 0, node "0": a valid placeholder.
    SyncClock() : m_node(QStringLiteral("0")) {}

    // Nothing unless wall is 0...maxWall, counter 0...maxCounter and node matches [a-z0-9]{1,16}.
    static std::optional<SyncClock> make(qint64 wall, qint64 counter, const QString &node);
    // Nothing unless the whole text is a stamp.
    static std::optional<SyncClock> parse(const QString &stamp);

    qint64 wall() const { return m_wall; }
    qint64 counter() const { return m_counter; }
    const QString &node() const { return m_node; }
    QString stamp() const;

    // The next clock after a local event at physical time `now` (ms), or after receiving `remote`.
    // Never moves backwards; nothing when the wall would leave its range.
    std::optional<SyncClock> advanced(qint64 now, const std::optional<SyncClock> &remote = std::nullopt) const;

    friend bool operator==(const SyncClock &, const SyncClock &) = default;

private:
    SyncClock(qint64 wall, qint64 counter, QString node) : m_wall(wall), m_counter(counter), m_node(std::move(node)) {}
    qint64 m_wall = 0;
    qint64 m_counter = 0;
    QString m_node;
};
