#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>

// One JSON value of a synchronised record field. Numbers are doubles (a JSON integer reads as a
// number); equality compares numbers as doubles, arrays in order and objects by equal key sets
// with equal values.
class CloudJSON
{
public:
    enum class Kind { boolean, number, string, array, object, null };

    CloudJSON() = default; // null
    CloudJSON(const QJsonValue &value);
    static CloudJSON null() { return CloudJSON(); }
    static CloudJSON boolean(bool b) { return CloudJSON(QJsonValue(b)); }
    static CloudJSON number(double n) { return CloudJSON(QJsonValue(n)); }
    static CloudJSON string(const QString &s) { return CloudJSON(QJsonValue(s)); }

    Kind kind() const;
    bool isNull() const { return kind() == Kind::null; }
    const QJsonValue &value() const { return m_value; }

    // Throws CloudEncodingError for a number that is not finite (anywhere inside).
    void checkEncodable() const;
    // The compact JSON text of the value.
    QByteArray encoded() const;

    friend bool operator==(const CloudJSON &a, const CloudJSON &b);

private:
    QJsonValue m_value; // Undefined is never stored
};

using CloudRecordData = QMap<QString, CloudJSON>;

namespace CloudJSONText {
// The JSON text of a string (quoted and escaped).
QByteArray quoted(const QString &text);
// The JSON text of any value.
QByteArray encode(const QJsonValue &value);
// The same texts appended to `out`, without a temporary per string: a state file of thousands of
// entries is written from these.
void appendQuoted(QByteArray &out, QStringView text);
void append(QByteArray &out, const QJsonValue &value);
}
