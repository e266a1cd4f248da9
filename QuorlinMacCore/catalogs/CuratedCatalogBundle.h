#pragma once

#include "catalogs/FeaturedCatalog.h"
#include "catalogs/HolidayCatalog.h"

// The holiday and featured catalogues in force.
struct CuratedCatalogBundle {
    HolidayCatalog holidays;
    FeaturedCatalog featured;
};
