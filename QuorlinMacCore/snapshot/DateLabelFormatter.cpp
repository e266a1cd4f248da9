#include "snapshot/DateLabelFormatter.h"

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <mutex>

namespace {
// ICU's earliest representable instant: a change date this early makes the calendar proleptic
// Gregorian, as QDate is.
constexpr UDate kProlepticChange = -184303902528000000.0;
constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr double kMsPerDay = 86400000.0;

icu::Locale icuLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return icu::Locale("en");
    // Language, script and territory only: a calendar keyword must not switch the calendar.
    const QByteArray tag = locale.bcp47Name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale result = icu::Locale::forLanguageTag(tag.constData(), status);
    if (U_FAILURE(status) || result.isBogus())
        return icu::Locale("en");
    return result;
}

QString toQString(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(icu::DateTimePatternGenerator *generator,
                                                  const icu::Locale &locale, const char *skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(skeleton);
    if (generator) {
        icu::UnicodeString best = generator->getBestPattern(pattern, status);
        if (U_SUCCESS(status) && !best.isEmpty())
            pattern = best;
    }
    status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    status = U_ZERO_ERROR;
    auto *calendar = new icu::GregorianCalendar(*icu::TimeZone::getGMT(), locale, status);
    if (U_FAILURE(status)) {
        delete calendar;
        return nullptr;
    }
    calendar->setGregorianChange(kProlepticChange, status);
    format->adoptCalendar(calendar);
    format->setTimeZone(*icu::TimeZone::getGMT());
    return format;
}
}

struct DateLabelFormatter::Patterns {
    std::unique_ptr<icu::SimpleDateFormat> nearFormat;
    std::unique_ptr<icu::SimpleDateFormat> farFormat;
    // ICU formatters keep a working calendar and are not safe to share between threads.
    std::mutex mutex;

    QString format(icu::SimpleDateFormat *fmt, QDate day)
    {
        if (!fmt || !day.isValid())
            return {};
        const UDate noon = double(day.toJulianDay() - kUnixEpochJulianDay) * kMsPerDay + kMsPerDay / 2;
        icu::UnicodeString out;
        std::lock_guard lock(mutex);
        fmt->format(noon, out);
        return toQString(out);
    }
};

namespace {
// Building a pattern generator and two formatters costs milliseconds; they are kept per locale.
std::shared_ptr<DateLabelFormatter::Patterns> patternsFor(const QLocale &locale)
{
    static std::mutex cacheMutex;
    static QHash<QString, std::shared_ptr<DateLabelFormatter::Patterns>> cache;
    const icu::Locale icu = icuLocale(locale);
    const QString key = QString::fromLatin1(icu.getName());
    std::lock_guard lock(cacheMutex);
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    auto patterns = std::make_shared<DateLabelFormatter::Patterns>();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu, status));
    if (U_FAILURE(status))
        generator.reset();
    patterns->nearFormat = makeFormat(generator.get(), icu, "EEEMMMd");
    patterns->farFormat = makeFormat(generator.get(), icu, "yEEEMMMd");
    cache.insert(key, patterns);
    return patterns;
}
}

DateLabelFormatter::DateLabelFormatter(const QLocale &locale)
    : m_patterns(patternsFor(locale))
{
}

DateLabelFormatter::~DateLabelFormatter() = default;

QString DateLabelFormatter::nearLabel(QDate day) const
{
    return m_patterns->format(m_patterns->nearFormat.get(), day);
}

QString DateLabelFormatter::farLabel(QDate day) const
{
    return m_patterns->format(m_patterns->farFormat.get(), day);
}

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
