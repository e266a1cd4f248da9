#include "QuorlinMac/moments/DateText.h"

#include "QuorlinMacCore/common/CivilDateFormat.h"

#include <QHash>

#include <memory>

namespace {

// Views run on the main thread only, so caches without locking serve them all.

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QLocale &qlocale, const char *skeleton)
{
    // Making a pattern generator reads the locale's data: one per locale serves every skeleton.
    static QHash<QString, std::shared_ptr<icu::DateTimePatternGenerator>> generators;
    const icu::Locale locale = CivilDateFormat::icuLocale(qlocale);
    auto generator = generators.find(qlocale.bcp47Name());
    if (generator == generators.end())
        generator = generators.insert(
            qlocale.bcp47Name(),
            std::shared_ptr<icu::DateTimePatternGenerator>(CivilDateFormat::patternGenerator(locale)));
    return CivilDateFormat::create(locale, skeleton, generator->get());
}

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
