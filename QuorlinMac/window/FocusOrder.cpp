#include "QuorlinMac/window/FocusOrder.h"

#include <QScrollArea>
#include <QWidget>

namespace {

bool isStop(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible()
        && !widget->focusProxy();
}

// Every visible widget of the region in tree order, the region itself first.
void walk(QWidget *node, QList<QWidget *> &out)
{
    out << node;
    for (QObject *child : node->children()) {
        if (!child->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(child);
        if (!widget->isWindow() && widget->isVisible())
            walk(widget, out);
    }
}

QList<QWidget *> visibleWidgets(const QList<QWidget *> &regions)
{
    QList<QWidget *> all;
    for (QWidget *region : regions) {
        if (region && region->isVisible())
            walk(region, all);
    }
    return all;
}

} // namespace

namespace FocusOrder {

QList<QWidget *> stops(const QList<QWidget *> &regions)
{
    QList<QWidget *> result;
    for (QWidget *widget : visibleWidgets(regions)) {
        if (isStop(widget))
            result << widget;
    }
    return result;
}

QWidget *next(const QList<QWidget *> &regions, QWidget *current, bool forward)
{
    const QList<QWidget *> all = visibleWidgets(regions);
    const int count = int(all.size());
    if (count == 0)
        return nullptr;
    int at = current ? int(all.indexOf(current)) : -1;
    if (at < 0 && !forward)
        at = count; // from nowhere, Shift+Tab starts at the end
    for (int step = 1; step <= count; ++step) {
        const int index = ((at + (forward ? step : -step)) % count + count) % count;
        if (isStop(all.at(index)) && all.at(index) != current)
            return all.at(index);
    }
    return nullptr;
}

void reveal(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget()) {
        // The viewport's parent is the scroll area.
        if (auto *scroll = qobject_cast<QScrollArea *>(parent))
            scroll->ensureWidgetVisible(widget, 8, 16);
    }
}

} // namespace FocusOrder
