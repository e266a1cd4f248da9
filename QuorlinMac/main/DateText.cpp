#include "main/DateText.h"

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QHash>

#include <memory>

namespace {

constexpr qint64 unixEpochJulianDay = 2440588;
constexpr double msPerDay = 86400000.0;
// Makes the calendar proleptic Gregorian, as QDate is.
constexpr UDate prolepticChange = -184303902528000000.0;

icu::Locale icuLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return icu::Locale("en");
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale result = icu::Locale::forLanguageTag(locale.bcp47Name().toLatin1().constData(), status);
    if (U_FAILURE(status) || result.isBogus())
        return icu::Locale("en");
    return result;
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QLocale &qlocale, const char *skeleton)
{
    const icu::Locale locale = icuLocale(qlocale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(skeleton);
    if (U_SUCCESS(status)) {
        icu::UnicodeString best = generator->getBestPattern(pattern, status);
        if (U_SUCCESS(status) && !best.isEmpty())
            pattern = best;
    }
    status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    auto *calendar = new icu::GregorianCalendar(*icu::TimeZone::getGMT(), locale, status);
    if (U_FAILURE(status)) {
        delete calendar;
        return nullptr;
    }
    calendar->setGregorianChange(prolepticChange, status);
    format->adoptCalendar(calendar);
    format->setTimeZone(*icu::TimeZone::getGMT());
    return format;
}

// Views run on the main thread only, so one cache without locking serves them all.
QString format(QDate day, const QLocale &locale, const char *skeleton)
{
    if (!day.isValid())
        return {};
    static QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> cache;
    const QString key = locale.bcp47Name() + u'|' + QLatin1StringView(skeleton);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.insert(key, std::shared_ptr<icu::SimpleDateFormat>(makeFormat(locale, skeleton)));
    if (!*found)
        return locale.toString(day, QLocale::LongFormat);
    // Noon UTC in a UTC calendar: the civil day is formatted without any zone data.
    const UDate noon = double(day.toJulianDay() - unixEpochJulianDay) * msPerDay + msPerDay / 2;
    icu::UnicodeString out;
    (*found)->format(noon, out);
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

} // namespace

QString DateText::weekdayLong(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMEEEEd"); }
QString DateText::monthDayYear(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMd"); }
QString DateText::abbreviated(QDate day, const QLocale &locale) { return format(day, locale, "yMMMd"); }
