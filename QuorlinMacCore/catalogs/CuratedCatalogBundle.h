#pragma once

#include "QuorlinMacCore/catalogs/FeaturedCatalog.h"
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"

// The holiday and featured catalogues in force.
struct CuratedCatalogBundle {
    HolidayCatalog holidays;
    FeaturedCatalog featured;
};
