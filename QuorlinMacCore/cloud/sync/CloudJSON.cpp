#include "QuorlinMacCore/cloud/sync/CloudJSON.h"

#include "QuorlinMacCore/cloud/CloudTransportError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {
bool equal(const QJsonValue &a, const QJsonValue &b)
{
    const auto kindOf = [](const QJsonValue &v) { return v.isUndefined() ? QJsonValue::Null : v.type(); };
    if (kindOf(a) != kindOf(b))
        return false;
    switch (kindOf(a)) {
    case QJsonValue::Null: return true;
    case QJsonValue::Bool: return a.toBool() == b.toBool();
    case QJsonValue::Double: return a.toDouble() == b.toDouble();
    case QJsonValue::String: return a.toString() == b.toString();
    case QJsonValue::Array: {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!equal(x.at(i), y.at(i)))
                return false;
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject x = a.toObject(), y = b.toObject();
        if (x.size() != y.size())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it) {
            const auto other = y.constFind(it.key());
            if (other == y.constEnd() || !equal(it.value(), other.value()))
                return false;
        }
        return true;
    }
    case QJsonValue::Undefined: break;
    }
    return false;
}

void check(const QJsonValue &v)
{
    if (v.isDouble() && !std::isfinite(v.toDouble()))
        throw CloudEncodingError(QStringLiteral("a sync value is not a finite number"));
    if (v.isArray())
        for (const QJsonValue &e : v.toArray())
            check(e);
    if (v.isObject())
        for (const QJsonValue &e : v.toObject())
            check(e);
}
}

CloudJSON::CloudJSON(const QJsonValue &value) : m_value(value.isUndefined() ? QJsonValue() : value) {}

CloudJSON::Kind CloudJSON::kind() const
{
    switch (m_value.type()) {
    case QJsonValue::Bool: return Kind::boolean;
    case QJsonValue::Double: return Kind::number;
    case QJsonValue::String: return Kind::string;
    case QJsonValue::Array: return Kind::array;
    case QJsonValue::Object: return Kind::object;
    default: return Kind::null;
    }
}

void CloudJSON::checkEncodable() const { check(m_value); }

QByteArray CloudJSON::encoded() const { return CloudJSONText::encode(m_value); }

bool operator==(const CloudJSON &a, const CloudJSON &b) { return equal(a.m_value, b.m_value); }

void CloudJSONText::appendQuoted(QByteArray &out, QStringView text)
{
    // Plain ASCII (ids, keys, stamps) is copied as is; anything else takes the general path so the
    // text stays byte for byte what quoted() writes.
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || c >= 0x80 || c == u'"' || c == u'\\') {
            out += quoted(text.toString());
            return;
        }
    }
    const qsizetype start = out.size();
    out.resize(start + text.size() + 2);
    char *p = out.data() + start;
    *p++ = '"';
    for (const QChar ch : text)
        *p++ = char(ch.unicode());
    *p = '"';
}

void CloudJSONText::append(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: out += "null"; return;
    case QJsonValue::Bool: out += value.toBool() ? "true" : "false"; return;
    case QJsonValue::String: appendQuoted(out, value.toString()); return;
    default: out += encode(value); return;
    }
}

QByteArray CloudJSONText::encode(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return "null";
    case QJsonValue::Bool: return value.toBool() ? "true" : "false";
    case QJsonValue::Object: return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    case QJsonValue::Array: return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    case QJsonValue::String: return quoted(value.toString());
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers below 2^53 are written without a fraction, as JSON encoders do.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9007199254740992.0)
            return QByteArray::number(static_cast<qint64>(d));
        return QByteArray::number(d, 'g', 17);
    }
    }
    return "null";
}

QByteArray CloudJSONText::quoted(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    qsizetype special = 0;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == '"' || c == '\\')
            ++special;
    }
    QByteArray out;
    out.reserve(utf8.size() + 2 + special * 6);
    out += '"';
    if (special == 0) {
        out += utf8;
        out += '"';
        return out;
    }
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xf];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}
