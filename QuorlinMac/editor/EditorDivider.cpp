#include "QuorlinMac/editor/EditorDivider.h"

#include "Shared/tokens/VisualEnvironment.h"

#include <QPainter>

EditorDivider::EditorDivider(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EditorDivider::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), VisualEnvironment::instance().palette().line());
}
