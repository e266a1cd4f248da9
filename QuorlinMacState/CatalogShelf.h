#pragma once

#include "QuorlinMacCore/catalogs/CuratedCatalogBundle.h"
#include "QuorlinMacState/FollowedCountries.h"

#include <QDateTime>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class DesktopModel;

// The curated holiday and featured catalogues and the countries whose holidays the user follows.
// The catalogue is decoded on first use: the window's first frame needs none, so the window asks
// for it once it is on screen.
class CatalogShelf
{
public:
    explicit CatalogShelf(DesktopModel &model) : m_model(model) {}

    const std::optional<CuratedCatalogBundle> &curatedCatalog() const;
    // Downloads what changed (or everything, forced), then moves past followed holidays on.
    QCoro::Task<void> refreshCuratedCatalog(bool force);
    // Dates each followed holiday that has passed at its next occurrence in `catalog`.
    void refreshFollowedHolidays(const HolidayCatalog &catalog, const QDateTime &now);

    QStringList effectiveFollowedCountries() const;
    void toggleFollowedCountry(const QString &code);
    void setFollowedCountries(const QStringList &codes);

private:
    void load() const;
    FollowedCountries::Context followedContext() const;

    DesktopModel &m_model;
    mutable std::optional<CuratedCatalogBundle> m_curatedCatalog;
    mutable bool m_loaded = false;
};
