#pragma once

#include "QuorlinMacCore/snapshot/AppGroup.h"

#include <QString>

// Asks the widget program to reload the timelines of a widget kind. The request is a small file
// "<kind>.reload" in the shared folder, rewritten with a fresh token; the widget program watches
// the folder (WidgetReloadWatcher). Nothing but the kind passes this way: the data travels in
// the snapshot.
namespace WidgetCenter {

inline constexpr char desktopKind[] = "QuorlinDesktop";

// False when the kind is not a plain name or the request file could not be written.
bool reloadTimelines(const QString &kind, const AppGroup::Paths &paths = AppGroup::paths());

// The request file of `kind` in `folder`, or empty when the kind is not a plain name.
QString requestFile(const QString &folder, const QString &kind);

}
