#include "QuorlinMacCore/model/MomentPullDecode.h"

#include "QuorlinMacCore/common/JsonPullDecode.h"

#include <array>

namespace {
using JsonPull::Token;

// An enumeration's raw value compared as bytes, without building a string first: stored values are
// short ASCII words. Anything else takes the general path, which gives the same value or error.
template<typename E> E enumeration(JsonPullReader &reader, Token first)
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> list;
        for (const E value : allCases<E>())
            list.append(rawValue(value).toLatin1());
        return list;
    }();
    if (first == Token::string) {
        if (const std::optional<QByteArrayView> plain = reader.plainText()) {
            for (qsizetype i = 0; i < names.size(); ++i)
                if (*plain == names.at(i))
                    return allCases<E>().at(i);
        }
    }
    return JsonPull::enumeration<E>(reader, first, fromRawValue<E>);
}

// The instant as Instants::decode reads it from a document's value of the same type.
QDateTime instant(JsonPullReader &reader, Token first, InstantCoding coding)
{
    QJsonValue value;
    switch (first) {
    case Token::number: value = reader.number(); break;
    case Token::string: value = reader.text(); break;
    case Token::boolean: value = reader.boolean(); break;
    case Token::null: value = QJsonValue(QJsonValue::Null); break;
    default: JsonPull::mismatch(coding == InstantCoding::iso8601 ? "string" : "number", first);
    }
    return Instants::decode(value, coding, QString());
}
} // namespace

Recurrence MomentPull::recurrence(JsonPullReader &reader, Token first)
{
    static const std::array<QByteArrayView, 2> names{"freq", "interval"};
    Recurrence r;
    JsonPull::fields(reader, first, names, 0b11, [&](std::size_t field, Token token) {
        if (field == 0)
            r.freq = enumeration<RecurrenceFrequency>(reader, token);
        else
            r.interval = JsonPull::integer(reader, token);
    });
    return r;
}

Moment MomentPull::moment(JsonPullReader &reader, Token first, InstantCoding coding)
{
    enum Field {
        id,
        title,
        date,
        type,
        themeId,
        direction,
        recurrence,
        calendarSystem,
        allDay,
        pinned,
        notes,
        timeZone,
        holidayKey,
        civilDate,
        fieldCount
    };
    // In the order the store writes them, so that each key is matched at its first try.
    static const std::array<QByteArrayView, fieldCount> names{
        "id",     "title",  "date",  "type",     "themeId",    "direction", "recurrence", "calendarSystem",
        "allDay", "pinned", "notes", "timeZone", "holidayKey", "civilDate"};
    constexpr quint32 required = 1u << id | 1u << title | 1u << date | 1u << type | 1u << direction
        | 1u << calendarSystem | 1u << allDay | 1u << pinned | 1u << notes;
    Moment m;
    JsonPull::fields(reader, first, names, required, [&](std::size_t field, Token token) {
        switch (Field(field)) {
        case id: m.id = JsonPull::string(reader, token); break;
        case title: m.title = JsonPull::string(reader, token); break;
        case date: m.date = instant(reader, token, coding); break;
        case type: m.type = enumeration<EventType>(reader, token); break;
        case themeId: m.themeId = JsonPull::optionalString(reader, token); break;
        case direction: m.direction = enumeration<Direction>(reader, token); break;
        case recurrence:
            m.recurrence = token == Token::null ? std::nullopt : std::optional(MomentPull::recurrence(reader, token));
            break;
        case calendarSystem: m.calendarSystem = enumeration<CalendarSystem>(reader, token); break;
        case allDay: m.allDay = JsonPull::boolean(reader, token); break;
        case pinned: m.pinned = JsonPull::boolean(reader, token); break;
        case notes: m.notes = JsonPull::string(reader, token); break;
        case timeZone: m.timeZone = JsonPull::optionalString(reader, token); break;
        case holidayKey: m.holidayKey = JsonPull::optionalString(reader, token); break;
        case civilDate: m.civilDate = JsonPull::optionalString(reader, token); break;
        case fieldCount: break;
        }
    });
    return m;
}
