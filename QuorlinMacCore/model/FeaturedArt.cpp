#include "model/FeaturedArt.h"

const QHash<QString, QString> &FeaturedArt::bundledArtByKey()
{
    // Placeholder until the featured catalogue lands: no featured event has bundled art yet.
    static const QHash<QString, QString> empty;
    return empty;
}
