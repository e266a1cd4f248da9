// WidgetSnapshot::build: which moments the widget may show, in which order, and what it needs
// to draw them without the model.

#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentWireDate.h"
#include "QuorlinMacCore/model/ZoneNames.h"
#include "QuorlinMacCore/snapshot/DateLabelFormatter.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"

#include <QSet>

#include <algorithm>

namespace {
constexpr qint64 kMaxListed = 20;
constexpr qint64 kHorizonSeconds = 400 * 86400;
constexpr qint64 kOccurrenceLimit = 401;
constexpr int kNearDays = 8;
// Occurrences come at most about one a day, so the list of a countdown ends within this many;
// the full limit is asked for only if it ever does not.
constexpr qint64 kFirstRequest = 16;

struct Pair {
    qsizetype index; // into the caller's list
    qint64 sortMs;
    bool pinned;
    bool countup;
};

struct Context {
    CivilCalendar calendar;
    QDateTime now;
    QDateTime horizon;
    QDateTime limitDay;
    int currentYear;
    DateLabelFormatter labels;

    QString displayDate(const QDateTime &instant) const { return labels.label(calendar.date(instant), currentYear); }
};

QString eventUrl(const QString &id)
{
    // Unreserved characters plus !*'() stay as they are; every other byte of the UTF-8 form
    // becomes %XX.
    const QByteArray encoded = id.toUtf8().toPercentEncoding(QByteArrayLiteral("!*'()"));
    return QStringLiteral("quorlin://event/") + (encoded.isEmpty() ? id : QString::fromLatin1(encoded));
}

QList<QDateTime> windowOccurrences(const Moment &moment, const Context &c, const QDateTime &sortDate)
{
    QList<QDateTime> kept;
    for (const qint64 limit : {kFirstRequest, kOccurrenceLimit}) {
        const QList<QDateTime> found =
            MomentEngine::occurrences(moment, c.now, limit, c.horizon, c.calendar, LeapDayRule::feb28);
        kept.clear();
        bool ended = false;
        for (qsizetype i = 0; i < found.size() && !ended; ++i) {
            kept.append(found.at(i));
            ended = i >= 2 && c.calendar.startOfDay(found.at(i)) >= c.limitDay;
        }
        if (ended || found.size() < limit)
            break;
    }
    // The next occurrence lies beyond the horizon: show that one alone.
    if (kept.isEmpty())
        kept.append(sortDate);
    return kept;
}

WidgetMoment widgetMoment(const Moment &moment, const Pair &pair, const Context &c)
{
    WidgetMoment out;
    out.id = moment.id;
    out.title = moment.title;
    out.pinned = moment.pinned;
    out.allDay = moment.allDay;
    out.kind = pair.countup ? QStringLiteral("countup") : QStringLiteral("countdown");
    out.themeId = moment.resolvedThemeId();
    out.theme = ThemeRegistry::theme(out.themeId);
    out.url = eventUrl(moment.id);

    if (!pair.countup) {
        const QList<QDateTime> dates =
            windowOccurrences(moment, c, QDateTime::fromMSecsSinceEpoch(pair.sortMs, QTimeZone::utc()));
        out.occurrences.reserve(dates.size());
        for (const QDateTime &d : dates)
            out.occurrences.append(
                {MomentWireDate::string(d, c.calendar.timeZone()), double(d.toMSecsSinceEpoch()), c.displayDate(d)});
        return out;
    }

    QTimeZone sinceZone = c.calendar.timeZone();
    if (!moment.allDay && moment.timeZone) {
        if (const std::optional<QTimeZone> named = ZoneNames::zone(*moment.timeZone))
            sinceZone = *named;
    }
    out.since = MomentWireDate::string(moment.dateIn(c.calendar), sinceZone);
    if (const std::optional<QDateTime> day = MomentWireDate::parse(*out.since, std::nullopt, c.calendar.timeZone()))
        out.sinceLabel = c.displayDate(*day);
    return out;
}
}

WidgetSnapshot WidgetSnapshot::build(const QList<Moment> &moments, const QString &bgStyle, const QLocale &locale,
                                     const QDateTime &now, const CivilCalendar &calendar, const QStringList &includeIDs)
{
    const CivilCalendar gregorian(calendar.timeZone());
    const QDateTime startOfToday = gregorian.startOfDay(now);
    const QDate today = gregorian.date(now);
    Context c{gregorian,
              now,
              now.addSecs(kHorizonSeconds),
              gregorian.startOfDay(today.addDays(kNearDays)),
              today.year(),
              DateLabelFormatter(locale)};
    if (!c.limitDay.isValid())
        c.limitDay = startOfToday;

    const qint64 nowMs = now.toMSecsSinceEpoch();
    QList<Pair> pairs;
    pairs.reserve(moments.size());
    for (qsizetype i = 0; i < moments.size(); ++i) {
        const Moment &m = moments.at(i);
        const bool countup = m.direction == Direction::countup;
        qint64 sortMs = 0;
        if (countup) {
            sortMs = m.dateIn(gregorian).toMSecsSinceEpoch();
        } else {
            const std::optional<qint64> next =
                MomentEngine::nextOccurrenceMSecs(m, nowMs, gregorian, LeapDayRule::feb28);
            if (!next)
                continue;
            sortMs = *next;
        }
        pairs.append({i, sortMs, m.pinned, countup});
    }

    std::stable_sort(pairs.begin(), pairs.end(), [&moments](const Pair &a, const Pair &b) {
        if (a.pinned != b.pinned)
            return a.pinned;
        if (a.countup != b.countup)
            return !a.countup;
        if (a.sortMs != b.sortMs)
            return a.sortMs < b.sortMs;
        return moments.at(a.index).id < moments.at(b.index).id;
    });

    QList<WidgetMoment> kept;
    kept.reserve(std::min<qsizetype>(pairs.size(), kMaxListed + includeIDs.size()));
    const QSet<QString> include(includeIDs.cbegin(), includeIDs.cend());
    for (qsizetype rank = 0; rank < pairs.size(); ++rank) {
        const Pair &pair = pairs.at(rank);
        const Moment &m = moments.at(pair.index);
        if (rank < kMaxListed || include.contains(m.id))
            kept.append(widgetMoment(m, pair, c));
    }

    const bool isChinese = locale.language() == QLocale::Chinese;
    return WidgetSnapshot(bgStyle, WidgetLabels::localized(isChinese), std::move(kept), now);
}
