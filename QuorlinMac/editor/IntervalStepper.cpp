#include "QuorlinMac/editor/IntervalStepper.h"

#include "QuorlinMac/editor/EditorLook.h"
#include "QuorlinMac/editor/EditorRules.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/components/FocusRing.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

CapsuleLook stepLook(const QString &glyph, bool enabled)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    CapsuleLook look;
    look.text = glyph;
    look.font = EditorLook::subheadline(QFont::Bold);
    look.ink = palette.ink();
    look.fill = palette.sunken();
    look.fixedSize = QSizeF(30, 24);
    look.opacity = enabled ? 1 : 0.4;
    return look;
}

} // namespace

IntervalStepper::IntervalStepper(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setObjectName(QStringLiteral("intervalStepper"));
    FocusRing::track(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(FocusRing::reach, FocusRing::reach, FocusRing::reach, FocusRing::reach);
    row->setSpacing(6);
    m_label = new QLabel(this);
    m_label->setFont(EditorLook::subheadline(QFont::Medium));
    m_minus = new CapsuleButton(
        0.9,
        [this] { return stepLook(QStringLiteral("−"), EditorRules::steppedInterval(m_interval, -1) != m_interval); },
        this);
    m_plus = new CapsuleButton(
        0.9,
        [this] { return stepLook(QStringLiteral("+"), EditorRules::steppedInterval(m_interval, 1) != m_interval); },
        this);
    // The stepper takes the focus as a whole; its buttons are for the pointer.
    m_minus->setFocusPolicy(Qt::NoFocus);
    m_plus->setFocusPolicy(Qt::NoFocus);
    connect(m_minus, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(m_plus, &QAbstractButton::clicked, this, [this] { step(1); });
    row->addWidget(m_label);
    row->addSpacing(6);
    row->addWidget(m_minus);
    row->addWidget(m_plus);
    row->addStretch(1);
    updateTexts();
}

void IntervalStepper::setInterval(qint64 interval)
{
    m_interval = interval;
    updateTexts();
}

void IntervalStepper::updateTexts()
{
    const QString text = Text::format(u"Interval: %lld", m_interval);
    m_label->setText(text);
    setAccessibleName(text);
    m_minus->setEnabled(EditorRules::steppedInterval(m_interval, -1) != m_interval);
    m_plus->setEnabled(EditorRules::steppedInterval(m_interval, 1) != m_interval);
    m_minus->refresh();
    m_plus->refresh();
    m_minus->setAccessibleName(Text::key(u"Decrease"));
    m_plus->setAccessibleName(Text::key(u"Increase"));
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, VisualEnvironment::instance().palette().ink());
    m_label->setPalette(colours);
    update();
}

void IntervalStepper::step(int delta)
{
    const qint64 next = EditorRules::steppedInterval(m_interval, delta);
    if (next != m_interval)
        emit stepped(next);
}

void IntervalStepper::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus: step(1); return;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus: step(-1); return;
    default: QWidget::keyPressEvent(event);
    }
}

void IntervalStepper::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    FocusRing::paint(p, this,
                     QRectF(rect()).adjusted(FocusRing::reach, FocusRing::reach, -FocusRing::reach, -FocusRing::reach),
                     8, VisualEnvironment::instance().palette());
}
