// Curated catalogues and followed holidays of the desktop model.
#include "QuorlinMacState/DesktopModel.h"

#include "QuorlinMacCore/catalogs/CuratedDataSync.h"
#include "QuorlinMacCore/catalogs/CuratedDataTransport.h"

#include <QPointer>

namespace {
const QString holidayPrefix = QStringLiteral("holiday:");
}

void DesktopModel::setCuratedCatalog(const CuratedCatalogBundle &bundle)
{
    m_curatedCatalog = bundle;
    m_curatedCatalogLoaded = true;
    emit curatedCatalogChanged();
}

const std::optional<CuratedCatalogBundle> &DesktopModel::curatedCatalog() const
{
    if (!m_curatedCatalogLoaded)
        loadCuratedCatalog();
    return m_curatedCatalog;
}

void DesktopModel::loadCuratedCatalog() const
{
    m_curatedCatalogLoaded = true;
    const QTimeZone zone = m_env.calendar.timeZone();
    try {
        if (!m_defaults) // a preview model reads the shipped files only
            m_curatedCatalog = CuratedCatalogBundle{HolidayCatalog::loadBundled(), FeaturedCatalog::loadBundled(zone)};
        else
            m_curatedCatalog = CuratedDataSync::loadCachedOrBundled(m_env.curatedCacheDirectory, zone);
    } catch (...) {
        m_curatedCatalog.reset();
    }
}

QCoro::Task<void> DesktopModel::refreshCuratedCatalog(bool force)
{
    QPointer<DesktopModel> self(this);
    const CloudRegion region = m_cloudSession ? m_cloudSession->region : CloudRegion::recommended(chosenLocaleIdentifier());
    std::shared_ptr<CuratedDataTransport> transport = std::make_shared<URLSessionCuratedTransport>(&m_network);
    const QString directory = m_env.curatedCacheDirectory;
    const QDateTime now = m_env.now();
    const QTimeZone zone = m_env.calendar.timeZone();
    // Named task: temporaries inside co_await are destroyed twice by g++ 12.
    QCoro::Task<CuratedDataSync::RefreshResult> refresh =
        CuratedDataSync::refreshIfNeeded(region, force, transport, directory, now, zone);
    CuratedDataSync::RefreshResult result = co_await std::move(refresh);
    if (!self)
        co_return;
    setCuratedCatalog(result.bundle);
    refreshFollowedHolidays(result.bundle.holidays, m_env.now());
}

void DesktopModel::refreshFollowedHolidays(const HolidayCatalog &catalog, const QDateTime &now)
{
    const QDateTime today = m_env.calendar.startOfDay(now);
    QList<qsizetype> stale;
    QSet<QString> countries;
    for (qsizetype i = 0; i < m_moments.size(); ++i) {
        const Moment &moment = m_moments.at(i);
        if (!moment.id.startsWith(holidayPrefix))
            continue;
        if (moment.holidayKey && moment.holidayKey->startsWith(QLatin1String("featured:")))
            continue;
        if (moment.dateIn(m_env.calendar) >= today)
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
    const QLocale locale = chosenLocale();
    for (const QString &country : std::as_const(countries)) {
        for (const HolidayOccurrence &occurrence : catalog.upcoming(country, now, locale, m_env.calendar.timeZone())) {
            const QString id = holidayPrefix + occurrence.id();
            if (!dates.contains(id))
                dates.insert(id, occurrence.date);
        }
    }
    QList<Moment> list = m_moments;
    QList<Moment> changed;
    for (qsizetype index : std::as_const(stale)) {
        Moment &moment = list[index];
        const auto date = dates.constFind(moment.id);
        if (date == dates.constEnd())
            continue;
        moment.date = *date;
        moment.captureCivilDate(m_env.calendar);
        changed.append(moment);
    }
    if (!changed.isEmpty())
        saveLocalEdit(list, changed, std::nullopt);
}
