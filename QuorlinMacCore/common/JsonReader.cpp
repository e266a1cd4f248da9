#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

JsonDecodeError::JsonDecodeError(const QString &path, const QString &problem)
    : std::runtime_error((path.isEmpty() ? problem : path + QStringLiteral(": ") + problem).toStdString()),
      m_path(path), m_problem(problem)
{}

namespace {
QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("boolean");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("string");
    case QJsonValue::Array: return QStringLiteral("array");
    case QJsonValue::Object: return QStringLiteral("object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

[[noreturn]] void mismatch(const QString &path, const char *expected, const QJsonValue &value)
{
    throw JsonDecodeError(path, QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), typeName(value)));
}
}

std::optional<qint64> JsonValues::wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Qt keeps integers parsed from JSON text exactly; toInteger refuses fractions and overflow.
    const qint64 a = value.toInteger(0);
    const qint64 b = value.toInteger(1);
    if (a != b)
        return std::nullopt;
    return a;
}

QString JsonValues::toString(const QJsonValue &value, const QString &path)
{
    if (!value.isString())
        mismatch(path, "string", value);
    return value.toString();
}

qint64 JsonValues::toInteger(const QJsonValue &value, const QString &path)
{
    if (std::optional<qint64> n = wholeNumber(value))
        return *n;
    if (value.isDouble())
        throw JsonDecodeError(path, QStringLiteral("expected a whole number in 64 bits"));
    mismatch(path, "integer", value);
}

double JsonValues::toNumber(const QJsonValue &value, const QString &path)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        mismatch(path, "number", value);
    return value.toDouble();
}

bool JsonValues::toBoolean(const QJsonValue &value, const QString &path)
{
    if (!value.isBool())
        mismatch(path, "boolean", value);
    return value.toBool();
}

QJsonArray JsonValues::toArray(const QJsonValue &value, const QString &path)
{
    if (!value.isArray())
        mismatch(path, "array", value);
    return value.toArray();
}

QJsonObject JsonValues::toObject(const QJsonValue &value, const QString &path)
{
    if (!value.isObject())
        mismatch(path, "object", value);
    return value.toObject();
}

QString JsonValues::elementPath(const QString &path, qsizetype index)
{
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

QString JsonValues::keyPath(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString JsonValues::joinPath(const QString &outer, const QString &inner)
{
    if (inner.isEmpty())
        return outer;
    if (inner.startsWith(QLatin1Char('[')) || outer.isEmpty())
        return outer + inner;
    return outer + QLatin1Char('.') + inner;
}

JsonReader::JsonReader(QJsonObject object, QString path) : m_object(std::move(object)), m_path(std::move(path)) {}

JsonReader JsonReader::fromValue(const QJsonValue &value, const QString &path)
{
    return JsonReader(JsonValues::toObject(value, path), path);
}

JsonReader JsonReader::parse(const QByteArray &json, const QString &path)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonDecodeError(path, QStringLiteral("not JSON (%1 at %2)").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        throw JsonDecodeError(path, QStringLiteral("expected an object at the top level"));
    return JsonReader(doc.object(), path);
}

bool JsonReader::contains(const QString &key) const
{
    const auto it = m_object.constFind(key);
    return it != m_object.constEnd() && !it->isNull() && !it->isUndefined();
}

QString JsonReader::childPath(const QString &key) const { return JsonValues::keyPath(m_path, key); }

void JsonReader::fail(const QString &key, const QString &problem) const
{
    throw JsonDecodeError(childPath(key), problem);
}

QJsonValue JsonReader::required(const QString &key) const
{
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd())
        fail(key, QStringLiteral("missing"));
    return *it;
}

QString JsonReader::string(const QString &key) const { return JsonValues::toString(required(key), childPath(key)); }
qint64 JsonReader::integer(const QString &key) const { return JsonValues::toInteger(required(key), childPath(key)); }
double JsonReader::number(const QString &key) const { return JsonValues::toNumber(required(key), childPath(key)); }
bool JsonReader::boolean(const QString &key) const { return JsonValues::toBoolean(required(key), childPath(key)); }
QJsonArray JsonReader::array(const QString &key) const { return JsonValues::toArray(required(key), childPath(key)); }
JsonReader JsonReader::child(const QString &key) const { return fromValue(required(key), childPath(key)); }

std::optional<QString> JsonReader::optionalString(const QString &key) const
{
    return contains(key) ? std::optional(string(key)) : std::nullopt;
}
std::optional<qint64> JsonReader::optionalInteger(const QString &key) const
{
    return contains(key) ? std::optional(integer(key)) : std::nullopt;
}
std::optional<double> JsonReader::optionalNumber(const QString &key) const
{
    return contains(key) ? std::optional(number(key)) : std::nullopt;
}
std::optional<bool> JsonReader::optionalBoolean(const QString &key) const
{
    return contains(key) ? std::optional(boolean(key)) : std::nullopt;
}
std::optional<QJsonArray> JsonReader::optionalArray(const QString &key) const
{
    return contains(key) ? std::optional(array(key)) : std::nullopt;
}
std::optional<JsonReader> JsonReader::optionalChild(const QString &key) const
{
    return contains(key) ? std::optional(child(key)) : std::nullopt;
}
