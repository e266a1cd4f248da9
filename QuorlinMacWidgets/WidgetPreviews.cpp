#include "QuorlinMacWidgets/WidgetPreviews.h"

#include "QuorlinMacWidgets/DesktopWidgetFace.h"

#include "Shared/render/OffscreenRender.h"

#include <QDir>

namespace WidgetPreviews {

QImage render(WidgetFamily family, const std::optional<WidgetSnapshot> &snapshot, const QDateTime &date,
              const CivilCalendar &calendar, qreal devicePixelRatio)
{
    DesktopWidgetFace face(snapshot, date, family, false);
    face.setCalendar(calendar);
    return OffscreenRender::render(&face, devicePixelRatio, WidgetFamilies::size(family));
}

bool renderAll(const QString &folder, const std::optional<WidgetSnapshot> &snapshot, const QDateTime &date,
               const CivilCalendar &calendar, QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1.").arg(folder);
        return false;
    }
    for (WidgetFamily family : WidgetFamilies::all) {
        const QString path = QDir(folder).filePath(WidgetFamilies::name(family) + QStringLiteral(".png"));
        QString reason;
        if (!OffscreenRender::savePng(render(family, snapshot, date, calendar), path, &reason)) {
            if (error)
                *error = QStringLiteral("Cannot write %1: %2").arg(path, reason);
            return false;
        }
    }
    return true;
}

}
