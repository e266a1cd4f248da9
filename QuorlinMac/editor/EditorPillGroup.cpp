#include "QuorlinMac/editor/EditorPillGroup.h"

#include "Shared/tokens/VisualEnvironment.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

EditorPillGroup::EditorPillGroup(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(4);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void EditorPillGroup::addPill(QAbstractButton *pill) { layout()->addWidget(pill); }

void EditorPillGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(VisualEnvironment::instance().palette().sunken());
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
}
