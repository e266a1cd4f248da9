#include "QuorlinMacCore/common/JsonPullDecode.h"

namespace {
QString typeName(JsonPull::Token token)
{
    switch (token) {
    case JsonPull::Token::objectBegin: return QStringLiteral("object");
    case JsonPull::Token::arrayBegin: return QStringLiteral("array");
    case JsonPull::Token::string: return QStringLiteral("string");
    case JsonPull::Token::number: return QStringLiteral("number");
    case JsonPull::Token::boolean: return QStringLiteral("boolean");
    case JsonPull::Token::null: return QStringLiteral("null");
    default: break;
    }
    return QStringLiteral("nothing");
}
}

void JsonPull::mismatch(const char *expected, Token found)
{
    throw JsonDecodeError(QString(),
                          QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), typeName(found)));
}

JsonDecodeError JsonPull::below(const QString &step, const JsonDecodeError &failure)
{
    return JsonDecodeError(JsonValues::joinPath(step, failure.path()), failure.problem());
}

JsonDecodeError JsonPull::notJson(const QString &name, const JsonSyntaxError &fault)
{
    return JsonDecodeError(name, QStringLiteral("not JSON (%1 at %2)").arg(fault.problem()).arg(fault.offset()));
}

QString JsonPull::string(JsonPullReader &reader, Token first)
{
    if (first != Token::string)
        mismatch("string", first);
    return reader.text();
}

qint64 JsonPull::integer(JsonPullReader &reader, Token first)
{
    if (first != Token::number)
        mismatch("integer", first);
    if (const std::optional<qint64> n = reader.integer())
        return *n;
    throw JsonDecodeError(QString(), QStringLiteral("expected a whole number in 64 bits"));
}

bool JsonPull::boolean(JsonPullReader &reader, Token first)
{
    if (first != Token::boolean)
        mismatch("boolean", first);
    return reader.boolean();
}

std::optional<QString> JsonPull::optionalString(JsonPullReader &reader, Token first)
{
    return first == Token::null ? std::nullopt : std::optional(string(reader, first));
}

std::optional<qint64> JsonPull::optionalInteger(JsonPullReader &reader, Token first)
{
    return first == Token::null ? std::nullopt : std::optional(integer(reader, first));
}

std::optional<bool> JsonPull::optionalBoolean(JsonPullReader &reader, Token first)
{
    return first == Token::null ? std::nullopt : std::optional(boolean(reader, first));
}
