#include "QuorlinMac/moments/DateText.h"

#include "QuorlinMacCore/common/CivilDateFormat.h"

#include <QHash>

#include <memory>

namespace {

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QLocale &qlocale, const char *skeleton)
{
    const icu::Locale locale = CivilDateFormat::icuLocale(qlocale);
    const auto generator = CivilDateFormat::patternGenerator(locale);
    return CivilDateFormat::create(locale, skeleton, generator.get());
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
    return CivilDateFormat::format(**found, day);
}

} // namespace

QString DateText::weekdayLong(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMEEEEd"); }
QString DateText::shortWeekdayLong(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMEEEd"); }
QString DateText::monthDayYear(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMd"); }
QString DateText::abbreviated(QDate day, const QLocale &locale) { return format(day, locale, "yMMMd"); }
QString DateText::monthDay(QDate day, const QLocale &locale) { return format(day, locale, "MMMd"); }
