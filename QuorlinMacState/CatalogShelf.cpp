#include "QuorlinMacState/CatalogShelf.h"

#include "QuorlinMacCore/catalogs/CuratedDataSync.h"
#include "QuorlinMacCore/catalogs/CuratedDataTransport.h"
#include "QuorlinMacState/DesktopModel.h"

#include <QPointer>

namespace {
const QString holidayPrefix = QStringLiteral("holiday:");
}

const std::optional<CuratedCatalogBundle> &CatalogShelf::curatedCatalog() const
{
    if (!m_loaded)
        load();
    return m_curatedCatalog;
}

void CatalogShelf::load() const
{
    m_loaded = true;
    const QTimeZone zone = m_model.calendar().timeZone();
    try {
        if (m_model.isPreview()) // a preview model reads the shipped files only
            m_curatedCatalog = CuratedCatalogBundle{HolidayCatalog::loadBundled(), FeaturedCatalog::loadBundled(zone)};
        else
            m_curatedCatalog = CuratedDataSync::loadCachedOrBundled(m_model.environment().curatedCacheDirectory, zone);
    } catch (...) {
        m_curatedCatalog.reset();
    }
}

QCoro::Task<void> CatalogShelf::refreshCuratedCatalog(bool force)
{
    QPointer<DesktopModel> self(&m_model); // this owner lives exactly as long as the model
    const auto &session = m_model.cloudSession();
    const CloudRegion region = session ? session->region : CloudRegion::recommended(m_model.chosenLocaleIdentifier());
    std::shared_ptr<CuratedDataTransport> transport =
        std::make_shared<URLSessionCuratedTransport>(m_model.urlSession());
    const QString directory = m_model.environment().curatedCacheDirectory;
    const QDateTime now = m_model.now();
    const QTimeZone zone = m_model.calendar().timeZone();
    // Named task: temporaries inside co_await are destroyed twice by g++ 12.
    QCoro::Task<CuratedDataSync::RefreshResult> refresh =
        CuratedDataSync::refreshIfNeeded(region, force, transport, directory, now, zone);
    CuratedDataSync::RefreshResult result = co_await std::move(refresh);
    if (!self)
        co_return;
    m_curatedCatalog = result.bundle;
    m_loaded = true;
    emit m_model.curatedCatalogChanged();
    refreshFollowedHolidays(result.bundle.holidays, m_model.now());
}

void CatalogShelf::refreshFollowedHolidays(const HolidayCatalog &catalog, const QDateTime &now)
{
    const CivilCalendar &calendar = m_model.calendar();
    const QList<Moment> &moments = m_model.moments();
    const QDateTime today = calendar.startOfDay(now);
    QList<qsizetype> stale;
    QSet<QString> countries;
    for (qsizetype i = 0; i < moments.size(); ++i) {
        const Moment &moment = moments.at(i);
        if (!moment.id.startsWith(holidayPrefix))
            continue;
        if (moment.holidayKey && moment.holidayKey->startsWith(QLatin1String("featured:")))
            continue;
        if (moment.dateIn(calendar) >= today)
            continue;
        stale.append(i);
        const QString rest = moment.id.mid(holidayPrefix.size());
        const QString country = rest.section(QLatin1Char('|'), 0, 0);
        if (!country.isEmpty())
            countries.insert(country);
    }
    if (stale.isEmpty())
        return;

    QHash<QString, QDateTime> dates;
    const QLocale locale = m_model.chosenLocale();
    for (const QString &country : std::as_const(countries)) {
        for (const HolidayOccurrence &occurrence : catalog.upcoming(country, now, locale, calendar.timeZone())) {
            const QString id = holidayPrefix + occurrence.id();
            if (!dates.contains(id))
                dates.insert(id, occurrence.date);
        }
    }
    QList<Moment> list = moments;
    QList<Moment> changed;
    for (qsizetype index : std::as_const(stale)) {
        Moment &moment = list[index];
        const auto date = dates.constFind(moment.id);
        if (date == dates.constEnd())
            continue;
        moment.date = *date;
        moment.captureCivilDate(calendar);
        changed.append(moment);
    }
    if (!changed.isEmpty())
        m_model.book().saveLocalEdit(list, changed, std::nullopt);
}

FollowedCountries::Context CatalogShelf::followedContext() const
{
    FollowedCountries::Context context;
    context.isChinese = m_model.isChinese();
    if (const auto &bundle = curatedCatalog()) {
        const QStringList codes = bundle->holidays.countryCodes();
        context.known = QSet<QString>(codes.begin(), codes.end());
        const HolidayCatalog *catalog = &bundle->holidays;
        const QString locale = m_model.chosenLocaleIdentifier();
        context.defaultCountry = [catalog, locale] { return catalog->defaultCountry(locale); };
    }
    return context;
}

QStringList CatalogShelf::effectiveFollowedCountries() const
{
    return FollowedCountries::effective(m_model.settings(), followedContext());
}

void CatalogShelf::toggleFollowedCountry(const QString &code)
{
    setFollowedCountries(FollowedCountries::toggled(effectiveFollowedCountries(), code));
}

void CatalogShelf::setFollowedCountries(const QStringList &codes)
{
    m_model.setSettings(FollowedCountries::withFollowed(m_model.settings(), codes));
}
