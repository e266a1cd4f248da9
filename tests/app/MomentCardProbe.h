#pragma once

#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMac/window/MomentsStage.h"
#include "QuorlinMacState/DesktopModel.h"

#include <QWidget>

// The visible card or hero of the main window that shows the moment of this title, if any.
inline QWidget *visibleCardFor(const MainWindow &window, const QString &title)
{
    QString id;
    for (const Moment &moment : window.model().moments()) {
        if (moment.title == title)
            id = moment.id;
    }
    if (id.isEmpty())
        return nullptr;
    for (QWidget *widget : window.stage()->findChildren<QWidget *>()) {
        if (widget->property("momentId").toString() == id && widget->isVisible())
            return widget;
    }
    return nullptr;
}
