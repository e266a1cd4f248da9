#include "QuorlinMacCore/snapshot/DateLabelFormatter.h"

#include "QuorlinMacCore/common/CivilDateFormat.h"

#include <mutex>

struct DateLabelFormatter::Patterns {
    std::unique_ptr<icu::SimpleDateFormat> nearFormat;
    std::unique_ptr<icu::SimpleDateFormat> farFormat;
    // ICU formatters keep a working calendar and are not safe to share between threads.
    std::mutex mutex;

    QString format(icu::SimpleDateFormat *fmt, QDate day)
    {
        if (!fmt)
            return {};
        std::lock_guard lock(mutex);
        return CivilDateFormat::format(*fmt, day);
    }
};

namespace {
// Building a pattern generator and two formatters costs milliseconds; they are kept per locale.
std::shared_ptr<DateLabelFormatter::Patterns> patternsFor(const QLocale &locale)
{
    static std::mutex cacheMutex;
    static QHash<QString, std::shared_ptr<DateLabelFormatter::Patterns>> cache;
    const icu::Locale icu = CivilDateFormat::icuLocale(locale);
    const QString key = QString::fromLatin1(icu.getName());
    std::lock_guard lock(cacheMutex);
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    auto patterns = std::make_shared<DateLabelFormatter::Patterns>();
    const auto generator = CivilDateFormat::patternGenerator(icu);
    patterns->nearFormat = CivilDateFormat::create(icu, "EEEMMMd", generator.get());
    patterns->farFormat = CivilDateFormat::create(icu, "yEEEMMMd", generator.get());
    cache.insert(key, patterns);
    return patterns;
}
}

DateLabelFormatter::DateLabelFormatter(const QLocale &locale) : m_patterns(patternsFor(locale)) {}

DateLabelFormatter::~DateLabelFormatter() = default;

QString DateLabelFormatter::nearLabel(QDate day) const { return m_patterns->format(m_patterns->nearFormat.get(), day); }

QString DateLabelFormatter::farLabel(QDate day) const { return m_patterns->format(m_patterns->farFormat.get(), day); }

QString DateLabelFormatter::label(QDate day, int currentYear) const
{
    if (currentYear != m_memoYear) {
        m_memo.clear();
        m_memoYear = currentYear;
    }
    const qint64 key = day.toJulianDay();
    if (auto found = m_memo.constFind(key); found != m_memo.constEnd())
        return *found;
    QString text = day.year() == currentYear ? nearLabel(day) : farLabel(day);
    m_memo.insert(key, text);
    return text;
}
