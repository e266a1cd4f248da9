#include "QuorlinMacCore/datetools/DateCalculator.h"

#include "QuorlinMacCore/model/ZoneNames.h"

#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace {

const QList<DateCalculator> calculators{
    DateCalculator::daysBetween, DateCalculator::add,        DateCalculator::age,   DateCalculator::pregnancy,
    DateCalculator::baby,        DateCalculator::milestones, DateCalculator::zones, DateCalculator::timeDifference};
const QList<DateToolGroup> groups{DateToolGroup::dates, DateToolGroup::family, DateToolGroup::time};

template<typename E> std::optional<E> byRawValue(QStringView raw)
{
    for (const E value : allCases<E>()) {
        if (raw == rawValue(value))
            return value;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(DateCalculator value)
{
    switch (value) {
    case DateCalculator::daysBetween: return QStringLiteral("daysBetween");
    case DateCalculator::add: return QStringLiteral("add");
    case DateCalculator::age: return QStringLiteral("age");
    case DateCalculator::pregnancy: return QStringLiteral("pregnancy");
    case DateCalculator::baby: return QStringLiteral("baby");
    case DateCalculator::milestones: return QStringLiteral("milestones");
    case DateCalculator::zones: return QStringLiteral("zones");
    case DateCalculator::timeDifference: return QStringLiteral("timeDifference");
    }
    return {};
}

QString rawValue(DateToolGroup value)
{
    switch (value) {
    case DateToolGroup::dates: return QStringLiteral("dates");
    case DateToolGroup::family: return QStringLiteral("family");
    case DateToolGroup::time: return QStringLiteral("time");
    }
    return {};
}

template<> std::optional<DateCalculator> fromRawValue<DateCalculator>(QStringView raw)
{
    return byRawValue<DateCalculator>(raw);
}

template<> std::optional<DateToolGroup> fromRawValue<DateToolGroup>(QStringView raw)
{
    return byRawValue<DateToolGroup>(raw);
}

template<> const QList<DateCalculator> &allCases<DateCalculator>() { return calculators; }

template<> const QList<DateToolGroup> &allCases<DateToolGroup>() { return groups; }

const DateCalculatorInfo &info(DateCalculator calculator)
{
    using G = DateToolGroup;
    static const DateCalculatorInfo table[] = {
        {"Days Between", "Days Between", "End Date", "between", G::dates},
        {"Add / Subtract", "Add / Subtract", "Calculated Date", "addsub", G::dates},
        {"Exact Age & Next Birthday", "Exact Age", "Next Birthday", "age", G::dates},
        {"Pregnancy Due Date", "Due Date", "Due Date", "duedate", G::family},
        {"Baby Age", "Baby Age", "Baby Milestone", "babyage", G::family},
        {"Anniversary Milestones", "Milestones", "Anniversary Milestone", "anniversary", G::family},
        {"World Time Zone Converter", "Time Zones", "Converted Time", "timezone", G::time},
        {"Time Difference", "Time Diff", "End Time", "timediff", G::time},
    };
    return table[int(calculator)];
}

QString title(DateToolGroup group)
{
    switch (group) {
    case DateToolGroup::dates: return QStringLiteral("Dates");
    case DateToolGroup::family: return QStringLiteral("Family & Milestones");
    case DateToolGroup::time: return QStringLiteral("Time & Zones");
    }
    return {};
}

const QList<DateCalculator> &tools(DateToolGroup group)
{
    static const QList<DateCalculator> dates{DateCalculator::daysBetween, DateCalculator::add, DateCalculator::age};
    static const QList<DateCalculator> family{DateCalculator::pregnancy, DateCalculator::baby,
                                              DateCalculator::milestones};
    static const QList<DateCalculator> time{DateCalculator::zones, DateCalculator::timeDifference};
    switch (group) {
    case DateToolGroup::dates: return dates;
    case DateToolGroup::family: return family;
    case DateToolGroup::time: return time;
    }
    return dates;
}

QStringList DateTools::zoneIdentifiers(const QString &sourceZone)
{
    const QStringList curated{QStringLiteral("America/New_York"), QStringLiteral("Europe/London"),
                              QStringLiteral("Europe/Paris"), QStringLiteral("Asia/Singapore"),
                              QStringLiteral("Europe/Zurich")};
    QSet<QString> rest;
    // Qt lists synthetic offset names ("UTC+05:00") among its ids; only real zones are offered.
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        const QString name = QString::fromUtf8(id);
        if (ZoneNames::isKnown(name))
            rest.insert(name);
    }
    rest.insert(sourceZone);
    for (const QString &id : curated)
        rest.remove(id);
    QStringList sorted(rest.begin(), rest.end());
    std::sort(sorted.begin(), sorted.end()); // plain UTF-16 order, not locale collation
    return curated + sorted;
}
