#include "QuorlinMacCore/model/MomentEnums.h"

#include <array>

namespace {
// Raw strings indexed by the enumeration's underlying value.
constexpr std::array<const char *, 23> eventTypeNames = {
    "birthday", "anniversary", "wedding", "travel",  "holiday",  "graduation", "baby",   "pet",
    "home",     "exam",        "concert", "sports",  "reunion",  "wish",       "payday", "romance",
    "launch",   "retirement",  "newcar",  "camping", "wellness", "renewal",    "custom",
};
constexpr std::array<const char *, 2> directionNames = {"countdown", "countup"};
constexpr std::array<const char *, 2> calendarSystemNames = {"gregorian", "lunar"};
constexpr std::array<const char *, 4> frequencyNames = {"yearly", "monthly", "weekly", "daily"};
constexpr std::array<const char *, 2> leapDayRuleNames = {"feb28", "mar1"};

template<typename E, size_t N> QString nameOf(const std::array<const char *, N> &names, E value)
{
    return QString::fromLatin1(names[static_cast<size_t>(value)]);
}

template<typename E, size_t N> std::optional<E> parse(const std::array<const char *, N> &names, QStringView raw)
{
    for (size_t i = 0; i < N; ++i) {
        if (raw == QLatin1String(names[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

template<typename E, size_t N> QList<E> casesOf(const std::array<const char *, N> &)
{
    QList<E> cases;
    cases.reserve(qsizetype(N));
    for (size_t i = 0; i < N; ++i)
        cases.append(static_cast<E>(i));
    return cases;
}
}

QString rawValue(EventType value) { return nameOf(eventTypeNames, value); }
QString rawValue(Direction value) { return nameOf(directionNames, value); }
QString rawValue(CalendarSystem value) { return nameOf(calendarSystemNames, value); }
QString rawValue(RecurrenceFrequency value) { return nameOf(frequencyNames, value); }
QString rawValue(LeapDayRule value) { return nameOf(leapDayRuleNames, value); }

template<> std::optional<EventType> fromRawValue<EventType>(QStringView raw)
{
    return parse<EventType>(eventTypeNames, raw);
}
template<> std::optional<Direction> fromRawValue<Direction>(QStringView raw)
{
    return parse<Direction>(directionNames, raw);
}
template<> std::optional<CalendarSystem> fromRawValue<CalendarSystem>(QStringView raw)
{
    return parse<CalendarSystem>(calendarSystemNames, raw);
}
template<> std::optional<RecurrenceFrequency> fromRawValue<RecurrenceFrequency>(QStringView raw)
{
    return parse<RecurrenceFrequency>(frequencyNames, raw);
}
template<> std::optional<LeapDayRule> fromRawValue<LeapDayRule>(QStringView raw)
{
    return parse<LeapDayRule>(leapDayRuleNames, raw);
}

template<> const QList<EventType> &allCases<EventType>()
{
    static const QList<EventType> cases = casesOf<EventType>(eventTypeNames);
    return cases;
}
template<> const QList<Direction> &allCases<Direction>()
{
    static const QList<Direction> cases = casesOf<Direction>(directionNames);
    return cases;
}
template<> const QList<CalendarSystem> &allCases<CalendarSystem>()
{
    static const QList<CalendarSystem> cases = casesOf<CalendarSystem>(calendarSystemNames);
    return cases;
}
template<> const QList<RecurrenceFrequency> &allCases<RecurrenceFrequency>()
{
    static const QList<RecurrenceFrequency> cases = casesOf<RecurrenceFrequency>(frequencyNames);
    return cases;
}
template<> const QList<LeapDayRule> &allCases<LeapDayRule>()
{
    static const QList<LeapDayRule> cases = casesOf<LeapDayRule>(leapDayRuleNames);
    return cases;
}
