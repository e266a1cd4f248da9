#include "QuorlinMacCore/cloud/sync/SyncClock.h"

#include <algorithm>

namespace {
bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool isLowerAlnum(QChar c) { return isDigit(c) || (c.unicode() >= u'a' && c.unicode() <= u'z'); }

bool validNode(const QString &node)
{
    if (node.isEmpty() || node.size() > 16)
        return false;
    return std::all_of(node.begin(), node.end(), isLowerAlnum);
}
}

std::optional<SyncClock> SyncClock::make(qint64 wall, qint64 counter, const QString &node)
{
    if (wall < 0 || wall > maxWall || counter < 0 || counter > maxCounter || !validNode(node))
        return std::nullopt;
    return SyncClock(wall, counter, node);
}

std::optional<SyncClock> SyncClock::parse(const QString &stamp)
{
    // [0-9]{13}:[0-9a-z]{4}:[a-z0-9]{1,16}
    if (stamp.size() < 20 || stamp.size() > 35 || stamp.at(13) != u':' || stamp.at(18) != u':')
        return std::nullopt;
    qint64 wall = 0;
    for (int i = 0; i < 13; ++i) {
        if (!isDigit(stamp.at(i)))
            return std::nullopt;
        wall = wall * 10 + (stamp.at(i).unicode() - u'0');
    }
    qint64 counter = 0;
    for (int i = 14; i < 18; ++i) {
        const QChar c = stamp.at(i);
        if (!isLowerAlnum(c))
            return std::nullopt;
        counter = counter * 36 + (isDigit(c) ? c.unicode() - u'0' : c.unicode() - u'a' + 10);
    }
    return make(wall, counter, stamp.mid(19));
}

QString SyncClock::stamp() const
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    char counterText[5] = {'0', '0', '0', '0', 0};
    qint64 c = m_counter;
    for (int i = 3; i >= 0 && c > 0; --i) {
        counterText[i] = digits[c % 36];
        c /= 36;
    }
    return QStringLiteral("%1:%2:%3").arg(m_wall, 13, 10, QLatin1Char('0')).arg(QLatin1String(counterText), m_node);
}

std::optional<SyncClock> SyncClock::advanced(qint64 now, const std::optional<SyncClock> &remote) const
{
    qint64 wall = std::max({m_wall, now, remote ? remote->m_wall : qint64(0)});
    qint64 base = -1;
    if (wall == m_wall)
        base = m_counter;
    if (remote && wall == remote->m_wall)
        base = std::max(base, remote->m_counter);
    qint64 counter = base + 1;
    if (counter > maxCounter) {
        counter = 0;
        wall += 1;
    }
    return make(wall, counter, m_node);
}
