#pragma once

#include <QHash>
#include <QString>

namespace FeaturedArt {
// The art theme that comes with each featured event shipped in the resources, keyed by the
// event's holiday key ("featured:" + id). Process-wide, built once.
// The featured catalogue builds it (FeaturedCatalog::bundledArtByKey).
const QHash<QString, QString> &bundledArtByKey();
}
