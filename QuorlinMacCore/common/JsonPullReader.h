#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <optional>
#include <stdexcept>

// JSON text that is not well formed: what is wrong, and the byte offset in the text where it was found
// (the text's size when it ends too early).
class JsonSyntaxError : public std::runtime_error
{
public:
    JsonSyntaxError(qsizetype offset, const char *problem);
    qsizetype offset() const { return m_offset; }
    QString problem() const { return QString::fromLatin1(m_problem); }

private:
    qsizetype m_offset;
    const char *m_problem;
};

// Strict pull reading of JSON text in UTF-8, one token at a time and without building a document, so a
// decoder reads the values straight into its own types and skips what it does not know.
//
// Strict: no comments, no trailing commas, no leading zeros or "+", no control characters in strings,
// no unknown escapes, no lone surrogates (escaped or encoded), UTF-8 checked byte by byte, numbers that
// overflow or underflow a double refused, nothing but white space after the value. One leading byte
// order mark is skipped. Every fault throws JsonSyntaxError; the reader is then spent.
class JsonPullReader
{
public:
    enum class Token : quint8 { objectBegin, objectEnd, arrayBegin, arrayEnd, key, string, number, boolean, null, end };
    // As deep as a parsed document may nest.
    static constexpr int defaultDepthLimit = 1024;

    explicit JsonPullReader(QByteArrayView utf8, int depthLimit = defaultDepthLimit);

    // The next token. Inside an object a member comes as `key` (its ':' read too), then its value's
    // tokens; `end` once the value and the white space after it are read.
    Token next();
    // Reads tokens until `depth` containers are open, finishing the value being read at that depth.
    void skipTo(int depth);
    // Reads every token left, so that a fault anywhere in the text is found.
    void skipToEnd();
    // Open containers.
    int depth() const { return int(m_open.size()); }

    // The last `key` or `string` token.
    QString text() const;
    // Its bytes between the quotes when it has no escapes (nothing else needs decoding), else nothing.
    std::optional<QByteArrayView> plainText() const;
    bool textEquals(QByteArrayView latin1) const;

    // The last `number` token: a whole number in 64 bits (1.0 and 1e2 count; 1.5 and 2^63 do not),
    // or the number as a double.
    std::optional<qint64> integer() const;
    double number() const;
    // The last `boolean` token.
    bool boolean() const { return m_boolean; }

private:
    enum class Expect : quint8 { value, firstInArray, firstInObject, afterValue, done };

    [[noreturn]] void fail(const char *at, const char *problem) const;
    void skipSpace();
    Token value();
    Token key();
    Token open(bool object);
    Token close();
    void scanString();
    void scanEscape(const char *&at);
    void scanNumber();
    void scanLiteral(const char *literal, qsizetype size);
    // After a whole value: what may follow it.
    void valueDone() { m_expect = m_open.isEmpty() ? Expect::done : Expect::afterValue; }

    const char *m_begin;
    const char *m_at;
    const char *m_end;
    int m_depthLimit;
    Expect m_expect = Expect::value;
    QVarLengthArray<bool, 32> m_open; // true for an object

    // The last string token: bytes between the quotes.
    const char *m_textBegin = nullptr;
    const char *m_textEnd = nullptr;
    bool m_textEscaped = false;
    bool m_textAscii = true;
    // The last number token.
    bool m_exactInteger = false;
    qint64 m_integer = 0;
    double m_double = 0;
    bool m_boolean = false;
};
