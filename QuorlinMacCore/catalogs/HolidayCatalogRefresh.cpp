#include "QuorlinMacCore/catalogs/HolidayCatalog.h"

#include "QuorlinMacCore/catalogs/CuratedDataTransport.h"
#include "QuorlinMacCore/catalogs/HolidayCatalogData.h"
#include "QuorlinMacCore/cloud/CloudRegion.h"

QCoro::Task<HolidayCatalog> HolidayCatalog::refreshed(std::shared_ptr<CuratedDataTransport> session) const
{
    // Keeps this value alive across the wait, whoever owned it.
    const HolidayCatalog self = *this;
    const CloudRegion region = CloudRegion::recommendedForSystem();
    const QUrl url(region.apiBase() + QStringLiteral("/v1/data/holidays/v1/holidays.json"), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!session || !url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        throw CatalogError(CatalogError::Code::invalidResponse, QStringLiteral("no address"));
    // A named request: g++ 12 destroys brace-initialised temporaries of a co_await expression twice.
    CuratedRequest request{url, {}, 60000};
    const CuratedResponse response = co_await session->data(std::move(request));
    if (!response.status || *response.status < 200 || *response.status > 299 || response.oversized)
        throw CatalogError(CatalogError::Code::invalidResponse,
                           response.status ? QStringLiteral("status %1").arg(*response.status) : QString());
    Payload payload = decodeAndValidateHolidays(response.body);
    if (payload.rev <= self.revision())
        co_return self;
    RegionsPayload regions;
    regions.schema = 1;
    regions.rev = self.d->regionsRev;
    for (const HolidayRegionGroup &group : self.d->groupList)
        regions.groups.insert(group.id, {group.zhHans, group.en});
    regions.regions = self.d->orderedRegionList;
    co_return HolidayCatalog(std::move(payload), self.d->names, regions, self.d->themes);
}
