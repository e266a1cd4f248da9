#include "QuorlinMacCore/common/CivilDateFormat.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace {
// ICU's earliest representable instant: a change date this early makes the calendar proleptic
// Gregorian, as QDate is.
constexpr UDate kProlepticChange = -184303902528000000.0;
constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr double kMsPerDay = 86400000.0;
}

icu::Locale CivilDateFormat::icuLocale(const QLocale &locale)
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

std::unique_ptr<icu::DateTimePatternGenerator> CivilDateFormat::patternGenerator(const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        generator.reset();
    return generator;
}

std::unique_ptr<icu::SimpleDateFormat> CivilDateFormat::create(const icu::Locale &locale, const char *skeleton,
                                                               icu::DateTimePatternGenerator *generator)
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

QString CivilDateFormat::format(icu::SimpleDateFormat &formatter, QDate day)
{
    if (!day.isValid())
        return {};
    // Noon UTC in a UTC calendar: the civil day is formatted without any zone data.
    const UDate noon = double(day.toJulianDay() - kUnixEpochJulianDay) * kMsPerDay + kMsPerDay / 2;
    icu::UnicodeString out;
    formatter.format(noon, out);
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}
