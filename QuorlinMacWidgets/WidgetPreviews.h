#pragma once

#include "QuorlinMacWidgets/WidgetFamily.h"

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

// Offscreen pictures of the widget face, for previews and tests.
namespace WidgetPreviews {

// The face of one size as of `date`, at a device-pixel ratio.
QImage render(WidgetFamily family, const std::optional<WidgetSnapshot> &snapshot, const QDateTime &date,
              const CivilCalendar &calendar, qreal devicePixelRatio = 2.0);

// Writes "<size>.png" for every size into `folder` (created when missing). False with a message
// when the folder or a picture cannot be written.
bool renderAll(const QString &folder, const std::optional<WidgetSnapshot> &snapshot, const QDateTime &date,
               const CivilCalendar &calendar, QString *error = nullptr);

}
