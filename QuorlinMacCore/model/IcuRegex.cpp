#include "QuorlinMacCore/model/IcuRegex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <atomic>
#include <limits>

namespace {

// A read-only ICU view of the QString's UTF-16 buffer: no copy, indices stay QString positions.
icu::UnicodeString aliasOf(const QString &text)
{
    return icu::UnicodeString(false, reinterpret_cast<const char16_t *>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

bool fitsIcu(const QString &text) { return text.size() < std::numeric_limits<int32_t>::max(); }

// Matchers are cheap to reuse but not to make; one per pattern and thread keeps searches
// allocation-free while the pattern object itself stays shareable.
// In ICU's match-engine steps, on the order of milliseconds; ordinary searches take microseconds.
constexpr int32_t matchTimeLimit = 50;

// Keyed by a serial number rather than the pattern's address, so a pattern freed and another made
// at the same address never meets a stale matcher.
struct MatcherCache {
    quint64 serial = 0;
    std::unique_ptr<icu::RegexMatcher> matcher;
};

icu::RegexMatcher *matcherFor(const icu::RegexPattern *pattern, quint64 serial, const icu::UnicodeString &input)
{
    constexpr quint64 cacheSize = 64;
    thread_local MatcherCache cache[cacheSize];
    MatcherCache &slot = cache[serial % cacheSize];
    UErrorCode status = U_ZERO_ERROR;
    if (slot.serial != serial || !slot.matcher) {
        std::unique_ptr<icu::RegexMatcher> fresh(pattern->matcher(input, status));
        if (U_FAILURE(status) || !fresh)
            return nullptr;
        // Backtracking over pasted pathological text (tens of thousands of numerals) is quadratic;
        // a search that runs away counts as no match instead of freezing the caller.
        fresh->setTimeLimit(matchTimeLimit, status);
        status = U_ZERO_ERROR;
        slot.serial = serial;
        slot.matcher = std::move(fresh);
        return slot.matcher.get();
    }
    slot.matcher->reset(input);
    return slot.matcher.get();
}

} // namespace

IcuRegex::IcuRegex(const QString &pattern, int options)
{
    static std::atomic<quint64> nextSerial{1};
    m_serial = nextSerial.fetch_add(1, std::memory_order_relaxed);
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    uint32_t flags = 0;
    if (options & CaseInsensitive)
        flags |= UREGEX_CASE_INSENSITIVE;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(aliasOf(pattern), flags, parseError, status));
    if (U_SUCCESS(status))
        m_pattern = std::move(compiled);
}

IcuRegex::~IcuRegex() = default;

std::optional<IcuRegex::Match> IcuRegex::firstMatch(const QString &text) const
{
    if (!m_pattern || !fitsIcu(text))
        return std::nullopt;
    const icu::UnicodeString input = aliasOf(text);
    icu::RegexMatcher *matcher = matcherFor(m_pattern.get(), m_serial, input);
    if (!matcher)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    Match match;
    const int32_t start = matcher->start(status);
    const int32_t end = matcher->end(status);
    if (U_FAILURE(status) || start < 0 || end < start)
        return std::nullopt;
    match.start = start;
    match.length = end - start;
    const int32_t count = matcher->groupCount();
    match.groups.reserve(count);
    for (int32_t group = 1; group <= count; ++group) {
        const int32_t groupStart = matcher->start(group, status);
        const int32_t groupEnd = matcher->end(group, status);
        if (U_FAILURE(status))
            return std::nullopt;
        if (groupStart < 0 || groupEnd < groupStart)
            match.groups.append(QString(QLatin1String("")));
        else
            match.groups.append(text.mid(groupStart, groupEnd - groupStart));
    }
    return match;
}

bool IcuRegex::test(const QString &text, bool whole) const
{
    if (!m_pattern || !fitsIcu(text))
        return false;
    const icu::UnicodeString input = aliasOf(text);
    icu::RegexMatcher *matcher = matcherFor(m_pattern.get(), m_serial, input);
    if (!matcher)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const bool matched = whole ? matcher->matches(status) : matcher->find(status);
    return matched && U_SUCCESS(status);
}

bool IcuRegex::containsMatchIn(const QString &text) const { return test(text, false); }

bool IcuRegex::matchesWhole(const QString &text) const { return test(text, true); }

QString IcuRegex::removeAll(const QString &text) const
{
    if (!m_pattern || !fitsIcu(text))
        return text;
    const icu::UnicodeString input = aliasOf(text);
    icu::RegexMatcher *matcher = matcherFor(m_pattern.get(), m_serial, input);
    if (!matcher)
        return text;
    QString result;
    qsizetype kept = 0;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status))
            return text;
        result += QStringView(text).mid(kept, start - kept);
        kept = end;
    }
    if (U_FAILURE(status))
        return text;
    if (kept == 0)
        return text;
    result += QStringView(text).mid(kept);
    return result;
}
