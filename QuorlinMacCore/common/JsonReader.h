#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <stdexcept>

// A JSON value that does not have the shape a reader expects. `path` names the offending field
// ("moments[3].date") so a corrupt file can be told apart from a wrong one.
class JsonDecodeError : public std::runtime_error {
public:
    explicit JsonDecodeError(const QString &path, const QString &problem);
    QString path() const { return m_path; }
    QString problem() const { return m_problem; }

private:
    QString m_path;
    QString m_problem;
};

// Strict, typed reading of JSON objects: a wrong type fails, integers are 64-bit and must be whole,
// a missing required key fails. Optional keys read an absent key or null as "nothing".
class JsonReader {
public:
    explicit JsonReader(QJsonObject object, QString path = {});
    // The value must be an object.
    static JsonReader fromValue(const QJsonValue &value, const QString &path = {});
    // Parses JSON text whose top level must be an object.
    static JsonReader parse(const QByteArray &json, const QString &path = {});

    const QJsonObject &object() const { return m_object; }
    QString path() const { return m_path; }
    bool contains(const QString &key) const;      // present and not null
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
    template <typename E, typename Parse>
    E enumeration(const QString &key, Parse parse) const
    {
        const QString raw = string(key);
        if (std::optional<E> value = parse(raw))
            return *value;
        throw JsonDecodeError(childPath(key), QStringLiteral("unknown value \"%1\"").arg(raw));
    }
    template <typename E, typename Parse>
    std::optional<E> optionalEnumeration(const QString &key, Parse parse) const
    {
        if (!contains(key))
            return std::nullopt;
        return enumeration<E>(key, parse);
    }

    [[noreturn]] void fail(const QString &key, const QString &problem) const;

private:
    QJsonValue required(const QString &key) const;
    QJsonObject m_object;
    QString m_path;
};

namespace JsonValues {
// Typed reading of a bare value (an array element, say); `path` names it in errors.
QString toString(const QJsonValue &value, const QString &path);
qint64 toInteger(const QJsonValue &value, const QString &path);
double toNumber(const QJsonValue &value, const QString &path);
bool toBoolean(const QJsonValue &value, const QString &path);
QJsonArray toArray(const QJsonValue &value, const QString &path);
// Whole number that fits in 64 bits, from a JSON number (1.0 counts, 1.5 does not).
std::optional<qint64> wholeNumber(const QJsonValue &value);
}
