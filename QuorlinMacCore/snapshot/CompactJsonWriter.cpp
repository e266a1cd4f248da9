#include "snapshot/CompactJsonWriter.h"

#include <QLocale>

#include <cmath>

void CompactJsonWriter::separate()
{
    if (m_needComma)
        m_out.append(',');
    m_needComma = true;
}

void CompactJsonWriter::beginObject()
{
    separate();
    m_out.append('{');
    m_needComma = false;
}

void CompactJsonWriter::endObject()
{
    m_out.append('}');
    m_needComma = true;
}

void CompactJsonWriter::beginArray()
{
    separate();
    m_out.append('[');
    m_needComma = false;
}

void CompactJsonWriter::endArray()
{
    m_out.append(']');
    m_needComma = true;
}

void CompactJsonWriter::key(const char *name)
{
    separate();
    appendString(QString::fromLatin1(name));
    m_out.append(':');
    m_needComma = false;
}

void CompactJsonWriter::value(const QString &text)
{
    separate();
    appendString(text);
}

void CompactJsonWriter::value(const char *latin1Text)
{
    value(QString::fromLatin1(latin1Text));
}

void CompactJsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        // JSON has no infinities or NaN; QJsonDocument writes null for them too.
        m_out.append("null");
        return;
    }
    constexpr double exactIntegerLimit = 9007199254740992.0;  // 2^53
    if (std::abs(number) < exactIntegerLimit && number == std::trunc(number))
        m_out.append(QByteArray::number(qint64(number)));
    else
        m_out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
}

void CompactJsonWriter::value(qint64 number)
{
    separate();
    m_out.append(QByteArray::number(number));
}

void CompactJsonWriter::value(bool flag)
{
    separate();
    m_out.append(flag ? "true" : "false");
}

void CompactJsonWriter::null()
{
    separate();
    m_out.append("null");
}

void CompactJsonWriter::appendString(QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    m_out.append('"');
    qsizetype plainStart = 0;
    const auto flushPlain = [&](qsizetype end) {
        if (end > plainStart)
            m_out.append(text.mid(plainStart, end - plainStart).toUtf8());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        flushPlain(i);
        plainStart = i + 1;
        switch (c) {
        case u'"': m_out.append("\\\""); break;
        case u'\\': m_out.append("\\\\"); break;
        case u'\b': m_out.append("\\b"); break;
        case u'\f': m_out.append("\\f"); break;
        case u'\n': m_out.append("\\n"); break;
        case u'\r': m_out.append("\\r"); break;
        case u'\t': m_out.append("\\t"); break;
        default:
            m_out.append("\\u00");
            m_out.append(hex[(c >> 4) & 0xF]);
            m_out.append(hex[c & 0xF]);
        }
    }
    flushPlain(text.size());
    m_out.append('"');
}
