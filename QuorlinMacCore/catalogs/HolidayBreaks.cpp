// Holiday runs of one country: consecutive days off around a holiday form its break, and the make-up
// working days of that break are attached to it.
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"

#include "QuorlinMacCore/catalogs/HolidayCatalogData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {
// One dated row of a key. The year is the one the row was listed under and is later compared with
// estFrom; dn is a day number, so gaps are plain subtractions.
struct DayPoint {
    qint64 year = 0;
    qint64 dn = 0;
    HolidayFlag flag = HolidayFlag::observance;
    bool estimated = false;
};

// A make-up working day, held back until the items of its key exist and the nearest can be chosen.
struct MakeUpPoint {
    qint64 year = 0;
    qint64 dn = 0;
    QString key;
};

// The country's off and working days of the years read, for every key.
class DayMarks
{
public:
    // Covers firstDn up to but not including endDn. An inverted range gives an empty vector, not a
    // huge size from casting a negative number.
    DayMarks(qint64 firstDn, qint64 endDn)
        : m_first(firstDn), m_marks(std::size_t(std::max<qint64>(0, endDn - firstDn)), 0)
    {}
    void markOff(qint64 dn) { mark(dn, off); }
    void markWorking(qint64 dn) { mark(dn, working); }
    bool isOff(qint64 dn) const { return has(dn, off); }
    bool isWorking(qint64 dn) const { return has(dn, working); }

private:
    // Separate bits, because rows of different keys can mark one day both off and working.
    static constexpr quint8 off = 1;
    static constexpr quint8 working = 2;
    void mark(qint64 dn, quint8 bit)
    {
        const qint64 i = dn - m_first;
        // Days outside the range are dropped here and read as unmarked in has(), so callers need
        // no bounds check.
        if (i >= 0 && i < qint64(m_marks.size()))
            m_marks[std::size_t(i)] |= bit;
    }
    bool has(qint64 dn, quint8 bit) const
    {
        const qint64 i = dn - m_first;
        return i >= 0 && i < qint64(m_marks.size()) && (m_marks[std::size_t(i)] & bit);
    }
    qint64 m_first;
    std::vector<quint8> m_marks;
};

// The second modulo keeps the result non-negative before 1970: day -5 gives -1, then 6, a
// Saturday.
bool isWeekendInUtc(qint64 dn)
{
    // 1970-01-01 was a Thursday; 0 is Sunday here.
    const qint64 weekday = ((dn + 4) % 7 + 7) % 7;
    return weekday == 0 || weekday == 6;
}

// Looks at the days strictly between the two ends, so neighbouring days always bridge.
bool bridges(const DayMarks &marks, qint64 from, qint64 to)
{
    for (qint64 dn = from + 1; dn < to; ++dn) {
        // Tested first, so a make-up Saturday breaks the bridge even though it is a weekend day.
        if (marks.isWorking(dn))
            return false;
        // The marks come from rows of every key, so another holiday's day off can close the gap
        // too.
        if (marks.isOff(dn))
            continue;
        if (!isWeekendInUtc(dn))
            return false;
    }
    return true;
}

bool isOffFlag(HolidayFlag flag) { return flag == HolidayFlag::publicHoliday || flag == HolidayFlag::dayOff; }
}

// Marks the country's days and groups rows by key, cuts each key's rows into runs, makes one item
// per run, then hands make-up days to the nearest item. The country code must match the payload's
// spelling exactly; an unknown one gives an empty list.
QList<HolidayCatalog::MergedRegionItem> HolidayCatalog::mergeRegion(const QString &country, const QDateTime &around,
                                                                    const QTimeZone &zone) const
{
    const auto countryIt = d->payload.regions.constFind(country);
    if (countryIt == d->payload.regions.constEnd())
        return {};
    const QHash<QString, QList<Row>> &years = *countryIt;

    // The year is taken in the given zone, since around New Year one instant falls in different
    // years.
    const qint64 y = around.toTimeZone(zone).date().year();
    const qint64 first = d->payload.years.isEmpty() ? y : d->payload.years.first();
    const qint64 last = d->payload.years.isEmpty() ? y : d->payload.years.last();
    // The window runs from one year back to two ahead, cut to the payload's range. With data for
    // 2020 to 2026, a date in 2025 reads 2024 to 2026, and one in 2030 reads nothing.
    const qint64 fromYear = std::max(first, y - 1);
    const qint64 toYear = std::min(y + 2, last);
    if (fromYear > toYear)
        return {};
    // A country without an entry gets the maximum, so no year counts as estimated on its account.
    const qint64 estFrom = d->payload.estFrom.value(country, std::numeric_limits<qint64>::max());

    // Every valid row lies in these years, so its day fits the marks.
    const auto jan1 = [](qint64 year) {
        // Clamped before narrowing to int, so an extreme year cannot wrap.
        return HolidayDays::dayNumber(QDate(int(std::clamp<qint64>(year, -9999, 10000)), 1, 1));
    };
    DayMarks marks(jan1(fromYear), jan1(toYear + 1));
    QHash<QString, std::vector<DayPoint>> pointsByKey;
    // Hash iteration order is unspecified; this list keeps the order in which keys were first
    // seen.
    QStringList keyOrder;
    std::vector<MakeUpPoint> makeUps;

    for (qint64 year = fromYear; year <= toYear; ++year) {
        const auto rowsIt = years.constFind(QString::number(year));
        if (rowsIt == years.constEnd())
            continue;
        for (const Row &row : *rowsIt) {
            const std::optional<QDate> date = HolidayDays::rowDate(row, year);
            if (!date)
                continue;
            const qint64 dn = HolidayDays::dayNumber(*date);
            // Marking comes before the "rest" and name checks below, so rows that yield no item
            // can still bridge a gap.
            if (isOffFlag(row.flag))
                marks.markOff(dn);
            else if (row.flag == Flag::workingDay)
                marks.markWorking(dn);
            if (row.key == QLatin1String("rest"))
                continue;
            // From estFrom on, rows count as estimated even without their own mark, except
            // observances.
            const bool estimated = row.estimated || (year >= estFrom && row.flag != Flag::observance);
            if (row.flag == Flag::workingDay) {
                makeUps.push_back({year, dn, row.key});
                continue;
            }
            // A key without a names entry yields no item, so a catalogue built without names
            // returns an empty list.
            if (!d->names.contains(row.key))
                continue;
            auto it = pointsByKey.find(row.key);
            if (it == pointsByKey.end()) {
                it = pointsByKey.insert(row.key, {});
                keyOrder.append(row.key);
            }
            it->push_back({year, dn, row.flag, estimated});
        }
    }

    QList<MergedRegionItem> items;
    // Items of one key, in run order, for the make-up assignment.
    QHash<QString, QList<qsizetype>> itemsByKey;
    for (const QString &key : std::as_const(keyOrder)) {
        std::vector<DayPoint> &points = pointsByKey[key];
        // Points of all years are sorted together, so a run can cross New Year. On one day the
        // flag's enumerator order decides.
        std::stable_sort(points.begin(), points.end(), [](const DayPoint &a, const DayPoint &b) {
            if (a.dn != b.dn)
                return a.dn < b.dn;
            return int(a.flag) < int(b.flag);
        });
        std::vector<std::vector<DayPoint>> runs;
        for (const DayPoint &p : points) {
            if (runs.empty()) {
                runs.push_back({p});
                continue;
            }
            const DayPoint &q = runs.back().back();
            // Friday to Monday is a gap of 3 and joins if neither weekend day is a working day.
            // Thursday to Monday is 4 and also needs Friday marked off. A gap of 5 starts a new
            // run whatever lies between.
            const qint64 gap = p.dn - q.dn;
            // Two rows on one day (gap 0) stay together.
            const bool joins = gap <= 1 || (gap <= 4 && bridges(marks, q.dn, p.dn));
            if (joins)
                runs.back().push_back(p);
            else
                runs.push_back({p});
        }
        for (const std::vector<DayPoint> &run : runs) {
            // The day shown is the run's earliest public holiday, else its earliest observance,
            // else its first day.
            const DayPoint *representative = nullptr;
            for (const DayPoint &p : run)
                if (!representative && p.flag == Flag::publicHoliday)
                    representative = &p;
            for (const DayPoint &p : run)
                if (!representative && p.flag == Flag::observance)
                    representative = &p;
            if (!representative)
                representative = &run.front();
            std::vector<const DayPoint *> offPoints;
            bool estimated = false;
            for (const DayPoint &p : run) {
                if (isOffFlag(p.flag))
                    offPoints.push_back(&p);
                estimated = estimated || p.estimated;
            }
            MergedRegionItem item;
            item.key = key;
            item.date = HolidayDays::startOf(representative->dn, zone);
            item.dateDN = representative->dn;
            item.type = offPoints.empty() ? HolidayType::observance : HolidayType::publicHoliday;
            // Two or more days off, or one on another day than the one shown. Rows repeated on one day
            // count as one day.
            const bool hasBreak = representative->year < estFrom && !offPoints.empty()
                && (offPoints.back()->dn != offPoints.front()->dn || offPoints.front()->dn != representative->dn);
            // A lone public holiday gets no break. An observance on Sunday with Monday off gets
            // one, from Monday to Monday. Runs shown in an estimated year get none.
            if (hasBreak) {
                item.offStart = HolidayDays::startOf(offPoints.front()->dn, zone);
                item.offStartDN = offPoints.front()->dn;
                item.offEnd = HolidayDays::startOf(offPoints.back()->dn, zone);
            }
            item.isEstimated = estimated;
            // The index is read before the append, so it is the new item's position. Items must
            // not be reordered until the make-up days are assigned.
            itemsByKey[key].append(items.size());
            items.append(std::move(item));
        }
    }

    for (const MakeUpPoint &w : makeUps) {
        if (w.year >= estFrom)
            continue;
        qsizetype winner = -1;
        qint64 best = std::numeric_limits<qint64>::max();
        for (const qsizetype index : itemsByKey.value(w.key)) {
            const MergedRegionItem &candidate = items.at(index);
            if (candidate.type != HolidayType::publicHoliday)
                continue;
            // Distance is measured from the first day off, or from the day shown when there is no
            // break, and counts equally before and after.
            const qint64 anchor = candidate.offStartDN.value_or(candidate.dateDN);
            const qint64 distance = std::llabs(anchor - w.dn);
            // The strict comparison lets the earlier run win a tie, as indexes are stored in run
            // order.
            if (distance < best) {
                best = distance;
                winner = index;
            }
        }
        // A distance of 45 days still attaches; at 46 the make-up day is dropped.
        if (winner >= 0 && best < 46)
            items[winner].workdays.append(HolidayDays::startOf(w.dn, zone));
    }

    for (MergedRegionItem &item : items)
        std::sort(item.workdays.begin(), item.workdays.end());
    // Sorting is possible now because the stored indexes are no longer used.
    std::stable_sort(items.begin(), items.end(), [](const MergedRegionItem &a, const MergedRegionItem &b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.key < b.key;
    });
    return items;
}
