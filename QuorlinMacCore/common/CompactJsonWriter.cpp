#include "QuorlinMacCore/common/CompactJsonWriter.h"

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
    // Keys are plain ASCII names of our own: no escaping needed.
    separate();
    m_out.append('"');
    m_out.append(name);
    m_out.append("\":");
    m_needComma = false;
}

void CompactJsonWriter::value(const QString &text)
{
    separate();
    appendString(text);
}

void CompactJsonWriter::value(const char *latin1Text) { value(QString::fromLatin1(latin1Text)); }

void CompactJsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        // JSON has no infinities or NaN; QJsonDocument writes null for them too.
        m_out.append("null");
        return;
    }
    constexpr double exactIntegerLimit = 9007199254740992.0; // 2^53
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
    // Worst case: six bytes per UTF-16 unit ("\u001f"), plus the quotes.
    const qsizetype start = m_out.size();
    m_out.resize(start + text.size() * 6 + 2);
    char *out = m_out.data() + start;
    *out++ = '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\') {
                *out++ = char(c);
                continue;
            }
            *out++ = '\\';
            switch (c) {
            case u'"': *out++ = '"'; break;
            case u'\\': *out++ = '\\'; break;
            case u'\b': *out++ = 'b'; break;
            case u'\f': *out++ = 'f'; break;
            case u'\n': *out++ = 'n'; break;
            case u'\r': *out++ = 'r'; break;
            case u'\t': *out++ = 't'; break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = hex[(c >> 4) & 0xF];
                *out++ = hex[c & 0xF];
            }
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            code = QChar::surrogateToUcs4(c, *p++);
        else if (QChar::isSurrogate(c))
            code = QChar::ReplacementCharacter; // a lone half of a pair is not text
        if (code < 0x800) {
            *out++ = char(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            *out++ = char(0xE0 | (code >> 12));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (code & 0x3F));
    }
    *out++ = '"';
    m_out.resize(out - m_out.constData());
}
