#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

// A regular expression compiled once by ICU. The quick-add and share-key patterns are written for
// ICU semantics (Unicode \b, \s and \d, look-behind); Qt's PCRE2 \b is ASCII-only next to Chinese
// text. Positions are UTF-16 indices, which are QString positions. The compiled pattern is
// immutable, so one instance may be shared between threads.
class IcuRegex
{
public:
    struct Match {
        qsizetype start = 0;
        qsizetype length = 0;
        QStringList groups; // capture groups 1 ... n; "" for a group that took no part
        QString group(int number) const
        {
            return number >= 1 && number <= groups.size() ? groups[number - 1] : QString();
        }
    };

    enum Option { NoOptions = 0, CaseInsensitive = 1 };

    explicit IcuRegex(const QString &pattern, int options = NoOptions);
    ~IcuRegex();
    IcuRegex(const IcuRegex &) = delete;
    IcuRegex &operator=(const IcuRegex &) = delete;

    // False when the pattern did not compile; such a pattern never matches.
    bool isValid() const { return m_pattern != nullptr; }

    // The leftmost match in the whole text.
    std::optional<Match> firstMatch(const QString &text) const;
    bool containsMatchIn(const QString &text) const;
    bool matchesWhole(const QString &text) const;
    // Every non-overlapping match removed, searched left to right in the original text.
    QString removeAll(const QString &text) const;

private:
    // A find anywhere in the text, or a match of the whole text.
    bool test(const QString &text, bool whole) const;
    std::unique_ptr<icu::RegexPattern> m_pattern;
    quint64 m_serial = 0;
};
