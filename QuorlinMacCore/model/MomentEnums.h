#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Enumerations of the moment record. Each case is stored as its raw string, which equals the case
// name; parsing is exact and case-sensitive, with no fallback case.

enum class EventType {
    birthday,
    anniversary,
    wedding,
    travel,
    holiday,
    graduation,
    baby,
    pet,
    home,
    exam,
    concert,
    sports,
    reunion,
    wish,
    payday,
    romance,
    launch,
    retirement,
    newcar,
    camping,
    wellness,
    renewal,
    custom,
};

enum class Direction { countdown, countup };

enum class CalendarSystem { gregorian, lunar };

enum class RecurrenceFrequency { yearly, monthly, weekly, daily };

// Where a 29 February base falls in common years. A parameter of the engine, never stored.
enum class LeapDayRule { feb28, mar1 };

QString rawValue(EventType value);
QString rawValue(Direction value);
QString rawValue(CalendarSystem value);
QString rawValue(RecurrenceFrequency value);
QString rawValue(LeapDayRule value);

// fromRawValue<E>(text): the case whose raw string is exactly `text`, or nothing.
template<typename E> std::optional<E> fromRawValue(QStringView raw);
template<> std::optional<EventType> fromRawValue<EventType>(QStringView raw);
template<> std::optional<Direction> fromRawValue<Direction>(QStringView raw);
template<> std::optional<CalendarSystem> fromRawValue<CalendarSystem>(QStringView raw);
template<> std::optional<RecurrenceFrequency> fromRawValue<RecurrenceFrequency>(QStringView raw);
template<> std::optional<LeapDayRule> fromRawValue<LeapDayRule>(QStringView raw);

// allCases<E>(): every case in declaration order (the order pickers show).
template<typename E> const QList<E> &allCases();
template<> const QList<EventType> &allCases<EventType>();
template<> const QList<Direction> &allCases<Direction>();
template<> const QList<CalendarSystem> &allCases<CalendarSystem>();
template<> const QList<RecurrenceFrequency> &allCases<RecurrenceFrequency>();
template<> const QList<LeapDayRule> &allCases<LeapDayRule>();
