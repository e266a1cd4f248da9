#pragma once

#include "QuorlinMacCore/common/JsonPullReader.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

// Texts read from one JSON buffer, each distinct text built once and shared after that: for files that
// repeat a few hundred keys thousands of times. The buffer must outlive the pool.
class JsonTextPool
{
public:
    QString text(const JsonPullReader &reader)
    {
        const std::optional<QByteArrayView> plain = reader.plainText();
        if (!plain)
            return reader.text();
        const auto it = m_texts.constFind(*plain);
        if (it != m_texts.constEnd())
            return *it;
        return *m_texts.insert(*plain, reader.text());
    }

private:
    QHash<QByteArrayView, QString> m_texts;
};
