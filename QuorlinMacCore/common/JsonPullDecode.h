#pragma once

#include "QuorlinMacCore/common/JsonPullReader.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/common/JsonTextPool.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <type_traits>

// Typed reading of values straight from a JsonPullReader, with JsonReader's rules and messages: a wrong
// type fails, integers are whole and 64-bit, a missing required member fails, unknown members are
// skipped, null reads as nothing where a value is optional.
//
// Every reader takes its value's first token, already read. A failure carries the path below the value
// being read; each container puts its own step in front as the failure passes, so no path text is built
// for values that read well.
namespace JsonPull {
using Token = JsonPullReader::Token;

[[noreturn]] void mismatch(const char *expected, Token found);
// `failure` placed below `step` (a member name or "[3]").
JsonDecodeError below(const QString &step, const JsonDecodeError &failure);
JsonDecodeError notJson(const QString &name, const JsonSyntaxError &fault);

QString string(JsonPullReader &reader, Token first);
qint64 integer(JsonPullReader &reader, Token first);
bool boolean(JsonPullReader &reader, Token first);
std::optional<QString> optionalString(JsonPullReader &reader, Token first);
std::optional<qint64> optionalInteger(JsonPullReader &reader, Token first);
std::optional<bool> optionalBoolean(JsonPullReader &reader, Token first);

// A string that must be one of an enumeration's raw values: `parse` maps it to a value or nothing.
template<typename E, typename Parse> E enumeration(JsonPullReader &reader, Token first, Parse parse)
{
    const QString raw = string(reader, first);
    if (std::optional<E> value = parse(raw))
        return *value;
    throw JsonDecodeError(QString(), QStringLiteral("unknown value \"%1\"").arg(raw));
}

template<typename Read> auto listOf(JsonPullReader &reader, Token first, Read read)
{
    using T = std::decay_t<std::invoke_result_t<Read &, JsonPullReader &, Token>>;
    if (first != Token::arrayBegin)
        mismatch("array", first);
    QList<T> result;
    qsizetype index = 0;
    for (Token token = reader.next(); token != Token::arrayEnd; token = reader.next(), ++index) {
        try {
            result.append(read(reader, token));
        } catch (const JsonDecodeError &failure) {
            throw below(JsonValues::elementPath(QString(), index), failure);
        }
    }
    return result;
}

// Keys as written (through `keys` when given). A failing member is remembered and skipped, so that a
// later member of the same key can replace it: the last of equal keys counts, as in a parsed document.
// Of the members that fail, the one reported is the first in code point order of the keys, which is the
// order a parsed document's members are visited in.
template<typename Read> auto mapOf(JsonPullReader &reader, Token first, Read read, JsonTextPool *keys = nullptr)
{
    using T = std::decay_t<std::invoke_result_t<Read &, JsonPullReader &, Token>>;
    if (first != Token::objectBegin)
        mismatch("object", first);
    QHash<QString, T> result;
    std::map<QByteArray, JsonDecodeError> failures;
    const int depth = reader.depth();
    while (reader.next() != Token::objectEnd) {
        QString key = keys ? keys->text(reader) : reader.text();
        try {
            T value = read(reader, reader.next());
            if (!failures.empty())
                failures.erase(key.toUtf8());
            result.insert(std::move(key), std::move(value));
        } catch (const JsonDecodeError &failure) {
            reader.skipTo(depth);
            failures.insert_or_assign(key.toUtf8(), below(key, failure));
        }
    }
    if (!failures.empty())
        throw failures.begin()->second;
    return result;
}

// An object of known shape. `names` are its members in the order their fields are read; `read(field,
// token)` reads the value of names[field]; bit `field` of `required` marks a member that must be there.
// Unknown members are skipped. As in mapOf, a later member of the same name replaces a failing one; the
// failure reported is that of the first field, in `names` order, that failed or is missing.
template<std::size_t N, typename Read>
void fields(JsonPullReader &reader, Token first, const std::array<QByteArrayView, N> &names, quint32 required,
            Read read)
{
    static_assert(N <= 32);
    if (first != Token::objectBegin)
        mismatch("object", first);
    std::array<std::optional<JsonDecodeError>, N> failures;
    quint32 seen = 0;
    const int depth = reader.depth();
    std::size_t expected = 0; // members mostly come in `names` order: the one after the last is tried first
    while (reader.next() != Token::objectEnd) {
        std::size_t field = 0;
        if (expected < N && reader.textEquals(names[expected])) {
            field = expected;
        } else {
            while (field < N && !reader.textEquals(names[field]))
                ++field;
        }
        if (field < N)
            expected = field + 1;
        const Token token = reader.next();
        if (field == N) {
            reader.skipTo(depth);
            continue;
        }
        seen |= 1u << field;
        try {
            read(field, token);
            failures[field].reset();
        } catch (const JsonDecodeError &failure) {
            reader.skipTo(depth);
            failures[field] = below(QString::fromLatin1(names[field]), failure);
        }
    }
    for (std::size_t field = 0; field < N; ++field) {
        if (failures[field])
            throw *failures[field];
        if ((required & (1u << field)) && !(seen & (1u << field)))
            throw JsonDecodeError(QString::fromLatin1(names[field]), QStringLiteral("missing"));
    }
}

// A whole text whose top level must be an object, read by `read(reader, first)`. A fault of the text
// outranks a fault of shape wherever each is, as when the whole text is parsed before it is read; either
// comes as JsonDecodeError below `name`.
template<typename Read> auto document(QByteArrayView json, const QString &name, Read read)
{
    JsonPullReader reader(json);
    try {
        const Token first = reader.next();
        if (first != Token::objectBegin)
            throw JsonDecodeError(QString(), QStringLiteral("expected an object at the top level"));
        auto result = read(reader, first);
        reader.skipToEnd();
        return result;
    } catch (const JsonSyntaxError &fault) {
        throw notJson(name, fault);
    } catch (const JsonDecodeError &failure) {
        try {
            reader.skipToEnd();
        } catch (const JsonSyntaxError &fault) {
            throw notJson(name, fault);
        }
        throw below(name, failure);
    }
}
}
