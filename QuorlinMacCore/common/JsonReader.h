#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

// A JSON value that does not have the shape a reader expects. `path` names the offending field
// ("moments[3].date") so a corrupt file can be told apart from a wrong one.
class JsonDecodeError : public std::runtime_error
{
public:
    explicit JsonDecodeError(const QString &path, const QString &problem);
    QString path() const { return m_path; }
    QString problem() const { return m_problem; }

private:
    QString m_path;
    QString m_problem;
};

namespace JsonValues {
// Typed reading of a bare value (an array element, say); `path` names it in errors.
QString toString(const QJsonValue &value, const QString &path);
qint64 toInteger(const QJsonValue &value, const QString &path);
double toNumber(const QJsonValue &value, const QString &path);
bool toBoolean(const QJsonValue &value, const QString &path);
QJsonArray toArray(const QJsonValue &value, const QString &path);
QJsonObject toObject(const QJsonValue &value, const QString &path);
// Whole number that fits in 64 bits, from a JSON number (1.0 counts, 1.5 does not).
std::optional<qint64> wholeNumber(const QJsonValue &value);
// "path[3]": the path of an array element.
QString elementPath(const QString &path, qsizetype index);
QString keyPath(const QString &path, const QString &key);
// `inner` (a path read from an element with an empty base) placed below `outer`.
QString joinPath(const QString &outer, const QString &inner);

// Reads an element with an empty base path, so no path text is built for elements that read well;
// a failure is thrown again with its full path. `value` is a QJsonValue or, straight from a container's
// iterator, a QJsonValueConstRef (which reads the element in place instead of copying it out).
template<typename Value, typename Read>
auto readBelow(const Value &value, Read &read, const QString &outer, auto pathOf)
{
    try {
        return read(value, QString());
    } catch (const JsonDecodeError &error) {
        throw JsonDecodeError(joinPath(pathOf(outer), error.path()), error.problem());
    }
}

// `read` takes a `const QJsonValue &` or, to read elements in place, a QJsonValueConstRef.
template<typename Read> auto mapOf(const QJsonValue &value, const QString &path, Read read)
{
    using T = decltype(read(std::declval<QJsonValueConstRef>(), QString()));
    const QJsonObject object = toObject(value, path);
    QHash<QString, T> result;
    result.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        result.insert(key, readBelow(*it, read, path, [&key](const QString &outer) { return keyPath(outer, key); }));
    }
    return result;
}

template<typename Read> auto listOf(const QJsonValue &value, const QString &path, Read read)
{
    using T = decltype(read(std::declval<QJsonValueConstRef>(), QString()));
    const QJsonArray array = toArray(value, path);
    QList<T> result;
    result.reserve(array.size());
    qsizetype i = 0;
    for (auto it = array.constBegin(); it != array.constEnd(); ++it, ++i)
        result.append(readBelow(*it, read, path, [i](const QString &outer) { return elementPath(outer, i); }));
    return result;
}
}

// Strict, typed reading of JSON objects: a wrong type fails, integers are 64-bit and must be whole,
// a missing required key fails. Optional keys read an absent key or null as "nothing".
class JsonReader
{
public:
    explicit JsonReader(QJsonObject object, QString path = {});
    // The value must be an object.
    static JsonReader fromValue(const QJsonValue &value, const QString &path = {});
    // Parses JSON text whose top level must be an object.
    static JsonReader parse(const QByteArray &json, const QString &path = {});

    const QJsonObject &object() const { return m_object; }
    QString path() const { return m_path; }
    bool contains(const QString &key) const; // present and not null
    QString childPath(const QString &key) const;

    QString string(const QString &key) const;
    std::optional<QString> optionalString(const QString &key) const;
    qint64 integer(const QString &key) const;
    std::optional<qint64> optionalInteger(const QString &key) const;
    double number(const QString &key) const;
    std::optional<double> optionalNumber(const QString &key) const;
    bool boolean(const QString &key) const;
    std::optional<bool> optionalBoolean(const QString &key) const;
    QJsonArray array(const QString &key) const;
    std::optional<QJsonArray> optionalArray(const QString &key) const;
    JsonReader child(const QString &key) const;
    std::optional<JsonReader> optionalChild(const QString &key) const;

    // An enumeration stored as its raw string: `parse` maps the text to a value or nothing.
    template<typename E, typename Parse> E enumeration(const QString &key, Parse parse) const
    {
        const QString raw = string(key);
        if (std::optional<E> value = parse(raw))
            return *value;
        throw JsonDecodeError(childPath(key), QStringLiteral("unknown value \"%1\"").arg(raw));
    }
    template<typename E, typename Parse> std::optional<E> optionalEnumeration(const QString &key, Parse parse) const
    {
        if (!contains(key))
            return std::nullopt;
        return enumeration<E>(key, parse);
    }

    // An object whose every value is read by `read(value, path)`; keys are kept as written.
    template<typename Read> auto mapOf(const QString &key, Read read) const
    {
        return JsonValues::mapOf(required(key), childPath(key), read);
    }
    // An array whose every element is read by `read(value, path)`.
    template<typename Read> auto listOf(const QString &key, Read read) const
    {
        return JsonValues::listOf(required(key), childPath(key), read);
    }

    [[noreturn]] void fail(const QString &key, const QString &problem) const;

private:
    QJsonValue required(const QString &key) const;
    QJsonObject m_object;
    QString m_path;
};
