#include "QuorlinMacCore/common/JsonPullReader.h"

#include <charconv>
#include <cmath>
#include <cstring>

JsonSyntaxError::JsonSyntaxError(qsizetype offset, const char *problem)
    : std::runtime_error(std::string(problem) + " at " + std::to_string(offset)), m_offset(offset), m_problem(problem)
{}

namespace {
constexpr const char *endOfText = "unexpected end of text";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

uchar byteAt(const char *at) { return static_cast<uchar>(*at); }
}

JsonPullReader::JsonPullReader(QByteArrayView utf8, int depthLimit)
    : m_begin(utf8.data()), m_at(utf8.data()), m_end(utf8.data() + utf8.size()), m_depthLimit(depthLimit)
{
    if (utf8.size() >= 3 && std::memcmp(m_at, "\xEF\xBB\xBF", 3) == 0)
        m_at += 3;
}

void JsonPullReader::fail(const char *at, const char *problem) const { throw JsonSyntaxError(at - m_begin, problem); }

void JsonPullReader::skipSpace()
{
    while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
        ++m_at;
}

JsonPullReader::Token JsonPullReader::next()
{
    skipSpace();
    switch (m_expect) {
    case Expect::value: return value();
    case Expect::firstInArray:
        if (m_at != m_end && *m_at == ']') {
            ++m_at;
            return close();
        }
        return value();
    case Expect::firstInObject:
        if (m_at != m_end && *m_at == '}') {
            ++m_at;
            return close();
        }
        return key();
    case Expect::afterValue: {
        const bool inObject = m_open.last();
        if (m_at == m_end)
            fail(m_at, endOfText);
        if (*m_at == ',') {
            ++m_at;
            skipSpace();
            return inObject ? key() : value();
        }
        if (*m_at == (inObject ? '}' : ']')) {
            ++m_at;
            return close();
        }
        fail(m_at, inObject ? "expected ',' or '}'" : "expected ',' or ']'");
    }
    case Expect::done:
        if (m_at != m_end)
            fail(m_at, "text after the value");
        return Token::end;
    }
    return Token::end;
}

void JsonPullReader::skipTo(int depth)
{
    while (m_open.size() > depth)
        next();
}

void JsonPullReader::skipToEnd()
{
    while (next() != Token::end) {}
}

JsonPullReader::Token JsonPullReader::value()
{
    if (m_at == m_end)
        fail(m_at, endOfText);
    switch (*m_at) {
    case '{': return open(true);
    case '[': return open(false);
    case '"':
        scanString();
        valueDone();
        return Token::string;
    case 't':
        scanLiteral("true", 4);
        m_boolean = true;
        return Token::boolean;
    case 'f':
        scanLiteral("false", 5);
        m_boolean = false;
        return Token::boolean;
    case 'n': scanLiteral("null", 4); return Token::null;
    default:
        if (*m_at == '-' || isDigit(*m_at)) {
            scanNumber();
            valueDone();
            return Token::number;
        }
        fail(m_at, "expected a value");
    }
}

JsonPullReader::Token JsonPullReader::key()
{
    if (m_at == m_end)
        fail(m_at, endOfText);
    if (*m_at != '"')
        fail(m_at, "expected a string key");
    scanString();
    skipSpace();
    if (m_at == m_end)
        fail(m_at, endOfText);
    if (*m_at != ':')
        fail(m_at, "expected ':'");
    ++m_at;
    m_expect = Expect::value;
    return Token::key;
}

JsonPullReader::Token JsonPullReader::open(bool object)
{
    if (m_open.size() >= m_depthLimit)
        fail(m_at, "nested too deeply");
    ++m_at;
    m_open.append(object);
    m_expect = object ? Expect::firstInObject : Expect::firstInArray;
    return object ? Token::objectBegin : Token::arrayBegin;
}

JsonPullReader::Token JsonPullReader::close()
{
    const bool object = m_open.last();
    m_open.removeLast();
    valueDone();
    return object ? Token::objectEnd : Token::arrayEnd;
}

void JsonPullReader::scanLiteral(const char *literal, qsizetype size)
{
    const char *start = m_at;
    for (qsizetype i = 0; i < size; ++i, ++m_at) {
        if (m_at == m_end)
            fail(m_at, endOfText);
        if (*m_at != literal[i])
            fail(start, "expected a value");
    }
    valueDone();
}

void JsonPullReader::scanString()
{
    const char *at = m_at + 1;
    m_textBegin = at;
    m_textEscaped = false;
    m_textAscii = true;
    for (;;) {
        // Plain ASCII eight bytes at a time, while none of them is a quote, a backslash, a control
        // character or part of an encoded character.
        constexpr quint64 ones = 0x0101010101010101ull;
        constexpr quint64 highs = 0x8080808080808080ull;
        while (m_end - at >= 8) {
            quint64 word;
            std::memcpy(&word, at, 8);
            const auto below = [word](quint64 n) { return (word - ones * n) & ~word & highs; };
            const auto zeroIn = [](quint64 w) { return (w - ones) & ~w & highs; };
            if ((word & highs) | below(0x20) | zeroIn(word ^ (ones * '"')) | zeroIn(word ^ (ones * '\\')))
                break;
            at += 8;
        }
        if (at == m_end)
            fail(at, endOfText);
        const uchar c = byteAt(at);
        if (c == '"')
            break;
        if (c == '\\') {
            m_textEscaped = true;
            scanEscape(at);
            continue;
        }
        if (c < 0x20)
            fail(at, "control character in a string");
        if (c < 0x80) {
            ++at;
            continue;
        }
        // One encoded character: its lead byte fixes the length and the range of the first
        // continuation byte, which rules out overlong forms, surrogates and values past U+10FFFF.
        m_textAscii = false;
        qsizetype length = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            fail(at, "invalid UTF-8");
        }
        for (qsizetype i = 1; i < length; ++i) {
            if (at + i == m_end)
                fail(at + i, endOfText);
            const uchar next = byteAt(at + i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                fail(at + i, "invalid UTF-8");
        }
        at += length;
    }
    m_textEnd = at;
    m_at = at + 1;
}

void JsonPullReader::scanEscape(const char *&at)
{
    const char *start = at;
    if (++at == m_end)
        fail(at, endOfText);
    switch (*at) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't': ++at; return;
    case 'u': break;
    default: fail(start, "unknown escape");
    }
    const auto unit = [this](const char *&p) {
        // p is at the 'u'.
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            if (++p == m_end)
                fail(p, endOfText);
            const int digit = hexValue(*p);
            if (digit < 0)
                fail(p, "expected four hex digits");
            value = value * 16 + digit;
        }
        ++p;
        return value;
    };
    const int first = unit(at);
    if (first >= 0xDC00 && first <= 0xDFFF)
        fail(start, "lone surrogate");
    if (first < 0xD800 || first > 0xDBFF)
        return;
    // A high surrogate stands only with an escaped low one right after it.
    if (at == m_end || at + 1 == m_end)
        fail(m_end, endOfText);
    if (at[0] != '\\' || at[1] != 'u')
        fail(start, "lone surrogate");
    ++at;
    const int second = unit(at);
    if (second < 0xDC00 || second > 0xDFFF)
        fail(start, "lone surrogate");
}

void JsonPullReader::scanNumber()
{
    const char *start = m_at;
    const char *at = m_at;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    const auto needDigit = [&] {
        if (at == m_end)
            fail(at, endOfText);
        if (!isDigit(*at))
            fail(at, "expected a digit");
    };
    needDigit();
    const char *digits = at;
    bool significant = false; // a digit other than zero before the exponent
    if (*at == '0') {
        ++at;
        if (at != m_end && isDigit(*at))
            fail(at, "leading zero in a number");
    } else {
        while (at != m_end && isDigit(*at))
            ++at;
        significant = true;
    }
    const qsizetype integerDigits = at - digits;
    bool plainInteger = true;
    if (at != m_end && *at == '.') {
        plainInteger = false;
        ++at;
        needDigit();
        for (; at != m_end && isDigit(*at); ++at)
            significant = significant || *at != '0';
    }
    if (at != m_end && (*at == 'e' || *at == 'E')) {
        plainInteger = false;
        ++at;
        if (at != m_end && (*at == '+' || *at == '-'))
            ++at;
        needDigit();
        while (at != m_end && isDigit(*at))
            ++at;
    }
    m_at = at;

    // Integers of up to 18 digits cannot overflow; longer ones are tried, and kept exact when they fit.
    if (plainInteger) {
        qint64 value = 0;
        bool fits = true;
        if (integerDigits <= 18) {
            for (const char *p = digits; p != at; ++p)
                value = value * 10 + (*p - '0');
            if (negative)
                value = -value;
        } else {
            for (const char *p = digits; p != at && fits; ++p) {
                const int digit = *p - '0';
                fits = !__builtin_mul_overflow(value, 10, &value)
                    && !(negative ? __builtin_sub_overflow(value, digit, &value)
                                  : __builtin_add_overflow(value, digit, &value));
            }
        }
        if (fits) {
            m_exactInteger = true;
            m_integer = value;
            m_double = double(value);
            return;
        }
    }
    m_exactInteger = false;
    const std::from_chars_result result = std::from_chars(start, at, m_double);
    if (result.ec == std::errc::result_out_of_range || std::isinf(m_double) || (m_double == 0 && significant))
        fail(start, "number out of range");
    if (result.ec != std::errc() || result.ptr != at)
        fail(start, "expected a digit");
}

QString JsonPullReader::text() const
{
    const qsizetype size = m_textEnd - m_textBegin;
    if (!m_textEscaped)
        return m_textAscii ? QString::fromLatin1(m_textBegin, size) : QString::fromUtf8(m_textBegin, size);
    QString out;
    out.reserve(size);
    const char *run = m_textBegin;
    for (const char *at = m_textBegin; at != m_textEnd;) {
        if (*at != '\\') {
            ++at;
            continue;
        }
        out += QString::fromUtf8(run, at - run);
        const char kind = at[1];
        at += 2;
        switch (kind) {
        case 'b': out += QChar(u'\b'); break;
        case 'f': out += QChar(u'\f'); break;
        case 'n': out += QChar(u'\n'); break;
        case 'r': out += QChar(u'\r'); break;
        case 't': out += QChar(u'\t'); break;
        case 'u': {
            // Checked while scanning: four hex digits, and a surrogate only as a whole pair.
            int unit = 0;
            for (int i = 0; i < 4; ++i)
                unit = unit * 16 + hexValue(*at++);
            out += QChar(char16_t(unit));
            break;
        }
        default: out += QLatin1Char(kind); break;
        }
        run = at;
    }
    out += QString::fromUtf8(run, m_textEnd - run);
    return out;
}

std::optional<QByteArrayView> JsonPullReader::plainText() const
{
    if (m_textEscaped)
        return std::nullopt;
    return QByteArrayView(m_textBegin, m_textEnd - m_textBegin);
}

bool JsonPullReader::textEquals(QByteArrayView latin1) const
{
    if (!m_textEscaped)
        return QByteArrayView(m_textBegin, m_textEnd - m_textBegin) == latin1;
    return text() == QLatin1StringView(latin1);
}

std::optional<qint64> JsonPullReader::integer() const
{
    if (m_exactInteger)
        return m_integer;
    // A fraction or exponent that is whole after all, within [-2^63, 2^63).
    constexpr double limit = 9223372036854775808.0;
    if (m_double >= -limit && m_double < limit && std::trunc(m_double) == m_double)
        return qint64(m_double);
    return std::nullopt;
}

double JsonPullReader::number() const { return m_double; }
