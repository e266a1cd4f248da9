#pragma once

#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include <QDateTime>
#include <QString>

// Renders the fixed set of preview pictures into a directory from demonstration models at a fixed
// clock, without touching stored data.
namespace NativePreviews {

// Returns an empty text on success, otherwise the description of what failed ("Could not render
// <file>" when a view yields no image). Stops at the first failure.
QString render(const QString &directory);

// The fixed clock of one run: 13:24:17 local time today.
QDateTime fixedNow(const QDateTime &current = QDateTime::currentDateTime());

// A copy of the snapshot that leads with the moment of `id`, the others after it by their current
// occurrence (none last); the snapshot itself when no moment has that id.
WidgetSnapshot featured(const QString &id, const WidgetSnapshot &snapshot, const QDateTime &at);

} // namespace NativePreviews
