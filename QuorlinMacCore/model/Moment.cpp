#include "QuorlinMacCore/model/Moment.h"

#include "QuorlinMacCore/common/CompactJsonWriter.h"
#include "QuorlinMacCore/common/JsonReader.h"

namespace {
const QString kId = QStringLiteral("id");
const QString kTitle = QStringLiteral("title");
const QString kDate = QStringLiteral("date");
const QString kType = QStringLiteral("type");
const QString kThemeId = QStringLiteral("themeId");
const QString kDirection = QStringLiteral("direction");
const QString kRecurrence = QStringLiteral("recurrence");
const QString kCalendarSystem = QStringLiteral("calendarSystem");
const QString kAllDay = QStringLiteral("allDay");
const QString kPinned = QStringLiteral("pinned");
const QString kNotes = QStringLiteral("notes");
const QString kTimeZone = QStringLiteral("timeZone");
const QString kHolidayKey = QStringLiteral("holidayKey");
const QString kCivilDate = QStringLiteral("civilDate");

void putOptional(QJsonObject &object, const QString &key, const std::optional<QString> &value)
{
    if (value)
        object.insert(key, *value);
}
}

QJsonObject Moment::toJson(InstantCoding coding) const
{
    QJsonObject o;
    o.insert(kId, id);
    o.insert(kTitle, title);
    o.insert(kDate, Instants::encode(date, coding));
    o.insert(kType, rawValue(type));
    putOptional(o, kThemeId, themeId);
    o.insert(kDirection, rawValue(direction));
    if (recurrence)
        o.insert(kRecurrence, recurrence->toJson());
    o.insert(kCalendarSystem, rawValue(calendarSystem));
    o.insert(kAllDay, allDay);
    o.insert(kPinned, pinned);
    o.insert(kNotes, notes);
    putOptional(o, kTimeZone, timeZone);
    putOptional(o, kHolidayKey, holidayKey);
    putOptional(o, kCivilDate, civilDate);
    return o;
}

void Moment::writeJson(CompactJsonWriter &out, InstantCoding coding) const
{
    const auto optional = [&out](const char *key, const std::optional<QString> &value) {
        if (value) {
            out.key(key);
            out.value(*value);
        }
    };
    out.beginObject();
    out.key("id");
    out.value(id);
    out.key("title");
    out.value(title);
    out.key("date");
    const QJsonValue instant = Instants::encode(date, coding);
    if (instant.isString())
        out.value(instant.toString());
    else
        out.value(instant.toDouble());
    out.key("type");
    out.value(rawValue(type));
    optional("themeId", themeId);
    out.key("direction");
    out.value(rawValue(direction));
    if (recurrence) {
        out.key("recurrence");
        out.beginObject();
        out.key("freq");
        out.value(rawValue(recurrence->freq));
        out.key("interval");
        out.value(recurrence->interval);
        out.endObject();
    }
    out.key("calendarSystem");
    out.value(rawValue(calendarSystem));
    out.key("allDay");
    out.value(allDay);
    out.key("pinned");
    out.value(pinned);
    out.key("notes");
    out.value(notes);
    optional("timeZone", timeZone);
    optional("holidayKey", holidayKey);
    optional("civilDate", civilDate);
    out.endObject();
}

Moment Moment::fromJson(const JsonReader &r, InstantCoding coding)
{
    Moment m;
    m.id = r.string(kId);
    m.title = r.string(kTitle);
    if (!r.object().contains(kDate))
        r.fail(kDate, QStringLiteral("missing"));
    m.date = Instants::decode(r.object().value(kDate), coding, r.childPath(kDate));
    m.type = r.enumeration<EventType>(kType, fromRawValue<EventType>);
    m.themeId = r.optionalString(kThemeId);
    m.direction = r.enumeration<Direction>(kDirection, fromRawValue<Direction>);
    if (std::optional<JsonReader> rec = r.optionalChild(kRecurrence))
        m.recurrence = Recurrence::fromJson(*rec);
    m.calendarSystem = r.enumeration<CalendarSystem>(kCalendarSystem, fromRawValue<CalendarSystem>);
    m.allDay = r.boolean(kAllDay);
    m.pinned = r.boolean(kPinned);
    m.notes = r.string(kNotes);
    m.timeZone = r.optionalString(kTimeZone);
    m.holidayKey = r.optionalString(kHolidayKey);
    m.civilDate = r.optionalString(kCivilDate);
    return m;
}

Moment Moment::fromJson(const QJsonValue &value, InstantCoding coding, const QString &path)
{
    return fromJson(JsonReader::fromValue(value, path), coding);
}

namespace {
size_t hashOptional(size_t seed, const std::optional<QString> &value)
{
    seed = qHash(value.has_value(), seed);
    return value ? qHash(*value, seed) : seed;
}
}

size_t qHash(const Moment &m, size_t seed) noexcept
{
    seed = qHashMulti(seed, m.id, m.title, m.date.toMSecsSinceEpoch(), rawValue(m.type));
    seed = hashOptional(seed, m.themeId);
    seed = qHash(rawValue(m.direction), seed);
    seed = qHash(m.recurrence.has_value(), seed);
    if (m.recurrence)
        seed = qHash(*m.recurrence, seed);
    seed = qHashMulti(seed, rawValue(m.calendarSystem), m.allDay, m.pinned, m.notes);
    seed = hashOptional(seed, m.timeZone);
    seed = hashOptional(seed, m.holidayKey);
    return hashOptional(seed, m.civilDate);
}
