#include "model/FeaturedArt.h"

#include "catalogs/FeaturedCatalog.h"

const QHash<QString, QString> &FeaturedArt::bundledArtByKey()
{
    return FeaturedCatalog::bundledArtByKey();
}
