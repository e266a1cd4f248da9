#pragma once

#include <QHash>
#include <QString>

namespace FeaturedArt {
// The art theme that comes with each featured event shipped in the resources, keyed by the
// event's holiday key ("featured:" + id). Process-wide, built once.
// Empty until the featured catalogue provides it: the catalogue's `bundledArtByKey` replaces this
// table's body.
const QHash<QString, QString> &bundledArtByKey();
}
