#pragma once

#include <QByteArray>
#include <QString>

// Appends compact JSON text with keys in the order they are written (QJsonObject would sort
// them). Escaping and number forms follow QJsonDocument's compact output, so either reader
// accepts the result.
class CompactJsonWriter
{
public:
    explicit CompactJsonWriter(qsizetype reserve = 0) { m_out.reserve(reserve); }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const char *name);

    void value(const QString &text);
    void value(const char *latin1Text);
    void value(double number);
    void value(qint64 number);
    void value(bool flag);
    void null();

    const QByteArray &bytes() const { return m_out; }
    QByteArray take() { return std::move(m_out); }

private:
    void separate();
    void appendString(QStringView text);

    QByteArray m_out;
    bool m_needComma = false;
};
