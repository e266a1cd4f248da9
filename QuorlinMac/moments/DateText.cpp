#include "QuorlinMac/moments/DateText.h"

#include "QuorlinMacCore/common/CivilDateFormat.h"

#include <QHash>

#include <future>

#include <memory>

namespace {

// Views run on the main thread only, so caches without locking serve them all; formatters made
// ahead on a thread are handed over whole when first asked for.

constexpr const char *skeletons[] = {"yMMMMEEEEd", "yMMMMEEEd", "yMMMMd", "yMMMd", "MMMd"};

using Generator = std::shared_ptr<icu::DateTimePatternGenerator>;
using Formats = QHash<QString, std::shared_ptr<icu::SimpleDateFormat>>; // by skeleton

struct Prepared {
    Generator generator;
    Formats formats;
};

QHash<QString, Generator> &generators()
{
    static QHash<QString, Generator> byLocale;
    return byLocale;
}

QHash<QString, std::shared_future<Prepared>> &pending()
{
    static QHash<QString, std::shared_future<Prepared>> byLocale;
    return byLocale;
}

QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> &cache()
{
    static QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> byKey; // locale|skeleton
    return byKey;
}

QString cacheKey(const QString &locale, QLatin1StringView skeleton) { return locale + u'|' + skeleton; }

// Takes over what a thread made for the locale, waiting for it if need be.
void collect(const QString &name)
{
    const auto found = pending().constFind(name);
    if (found == pending().constEnd())
        return;
    const Prepared prepared = found->get();
    pending().remove(name);
    generators().insert(name, prepared.generator);
    for (auto it = prepared.formats.cbegin(); it != prepared.formats.cend(); ++it)
        cache().insert(cacheKey(name, QLatin1StringView(it.key().toLatin1())), it.value());
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QLocale &qlocale, const char *skeleton)
{
    // Making a pattern generator reads the locale's data: one per locale serves every skeleton.
    const icu::Locale locale = CivilDateFormat::icuLocale(qlocale);
    auto generator = generators().find(qlocale.bcp47Name());
    if (generator == generators().end())
        generator = generators().insert(qlocale.bcp47Name(), Generator(CivilDateFormat::patternGenerator(locale)));
    return CivilDateFormat::create(locale, skeleton, generator->get());
}

QString format(QDate day, const QLocale &locale, const char *skeleton)
{
    if (!day.isValid())
        return {};
    const QString name = locale.bcp47Name();
    const QString key = cacheKey(name, QLatin1StringView(skeleton));
    auto found = cache().find(key);
    if (found == cache().end()) {
        collect(name);
        found = cache().find(key);
    }
    if (found == cache().end())
        found = cache().insert(key, std::shared_ptr<icu::SimpleDateFormat>(makeFormat(locale, skeleton)));
    if (!*found)
        return locale.toString(day, QLocale::LongFormat);
    return CivilDateFormat::format(**found, day);
}

} // namespace

void DateText::prepare(const QLocale &locale)
{
    const QString name = locale.bcp47Name();
    if (generators().contains(name) || pending().contains(name))
        return;
    pending().insert(name, std::async(std::launch::async, [locale] {
                               const icu::Locale icu = CivilDateFormat::icuLocale(locale);
                               Prepared prepared{Generator(CivilDateFormat::patternGenerator(icu)), {}};
                               for (const char *skeleton : skeletons)
                                   prepared.formats.insert(
                                       QString::fromLatin1(skeleton),
                                       std::shared_ptr<icu::SimpleDateFormat>(
                                           CivilDateFormat::create(icu, skeleton, prepared.generator.get())));
                               return prepared;
                           }).share());
}

QString DateText::weekdayLong(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMEEEEd"); }
QString DateText::shortWeekdayLong(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMEEEd"); }
QString DateText::monthDayYear(QDate day, const QLocale &locale) { return format(day, locale, "yMMMMd"); }
QString DateText::abbreviated(QDate day, const QLocale &locale) { return format(day, locale, "yMMMd"); }
QString DateText::monthDay(QDate day, const QLocale &locale) { return format(day, locale, "MMMd"); }
