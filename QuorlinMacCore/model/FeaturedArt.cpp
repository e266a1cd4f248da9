#include "QuorlinMacCore/model/FeaturedArt.h"

#include "QuorlinMacCore/catalogs/FeaturedCatalog.h"

const QHash<QString, QString> &FeaturedArt::bundledArtByKey() { return FeaturedCatalog::bundledArtByKey(); }
