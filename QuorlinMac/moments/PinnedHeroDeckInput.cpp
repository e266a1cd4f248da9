// How the deck takes pointer, keyboard and trackpad input: hover, drags with their fling, arrow keys,
// the context menu.
#include "QuorlinMac/moments/PinnedHeroDeck.h"

#include "QuorlinMac/moments/PinnedSwitcherPill.h"
#include "QuorlinMac/moments/TrackpadSwipeFilter.h"
#include "Shared/components/FrostedCircleButton.h"
#include "Shared/motion/Motion.h"

#include <QContextMenuEvent>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>

#include <cmath>

namespace {

constexpr double dragMinimumDistance = 18;

} // namespace

void PinnedHeroDeck::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (m_swipe)
        m_swipe->setActive(hovered);
    for (FrostedCircleButton *arrow : {m_previous, m_next})
        if (arrow)
            arrow->setLayerOpacity(arrowOpacity());
}

void PinnedHeroDeck::dragChanged(QPointF translation)
{
    if (const auto offset = dragOffsetOnChange(int(m_moments.size()), translation)) {
        m_dragReturn.stop();
        m_dragOffset = *offset;
        layoutBlock();
    }
}

void PinnedHeroDeck::dragEnded(QPointF translation, double predictedEndWidth)
{
    const Motion::Animation timing = Motion::page(reduceMotion());
    m_dragReturn.stop();
    m_dragReturn.setEasingCurve(timing.curve);
    m_dragReturn.setDuration(std::max(1, timing.durationMs));
    m_dragReturn.setStartValue(m_dragOffset);
    m_dragReturn.setEndValue(0.0);
    m_dragReturn.start();
    if (const int step = dragEndStep(int(m_moments.size()), translation, predictedEndWidth))
        stepSelection(step);
}

bool PinnedHeroDeck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && m_scroll && m_pills.contains(qobject_cast<PinnedSwitcherPill *>(watched)))
        m_scroll->ensureWidgetVisible(static_cast<QWidget *>(watched), 8, 0);
    // A press eases back after the release: the face is at rest again by one of its repaints.
    if (watched == m_hero && event->type() == QEvent::Paint && m_blockShadow->isEnabled())
        QTimer::singleShot(0, this, &PinnedHeroDeck::updateBlockShadow);
    if (watched == m_block) {
        switch (event->type()) {
        case QEvent::Resize: layoutBlock(); break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: updateBlockShadow(); break;
        case QEvent::Enter: setHovered(true); break;
        case QEvent::Leave: setHovered(false); break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (m_moments.size() < 2)
                return false;
            if (key->key() == Qt::Key_Left) {
                stepSelection(-1);
                return true;
            }
            if (key->key() == Qt::Key_Right) {
                stepSelection(1);
                return true;
            }
            return false;
        }
        case QEvent::ContextMenu: {
            auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            QMenu *menu = MomentMenu::build(
                menuEntries(), [this](MomentAction a) { run(a); }, m_palette.ink(), this);
            menu->popup(menuEvent->globalPos());
            return true;
        }
        default: break;
        }
        return false;
    }
    if (watched == m_hero) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_mouseDown = true;
                m_dragging = false;
                m_suppressClick = false;
                m_pressPos = mouse->globalPosition();
                m_samples = {{m_pressPos, m_clock.elapsed()}};
            }
            break;
        }
        case QEvent::MouseMove: {
            if (!m_mouseDown)
                break;
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPointF translation = mouse->globalPosition() - m_pressPos;
            if (!m_dragging && std::hypot(translation.x(), translation.y()) >= dragMinimumDistance)
                m_dragging = true;
            m_samples << Sample{mouse->globalPosition(), m_clock.elapsed()};
            while (m_samples.size() > 6)
                m_samples.removeFirst();
            if (m_dragging)
                dragChanged(translation);
            break;
        }
        case QEvent::MouseButtonRelease: {
            if (!m_mouseDown)
                break;
            m_mouseDown = false;
            if (!m_dragging)
                break;
            m_dragging = false;
            m_suppressClick = true;
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPointF translation = mouse->globalPosition() - m_pressPos;
            // The width the movement would reach if it coasted on: the recent velocity over a
            // quarter of a second.
            double velocity = 0;
            if (m_samples.size() >= 2) {
                const Sample &a = m_samples.first(), &b = m_samples.last();
                const double seconds = std::max<qint64>(1, b.ms - a.ms) / 1000.0;
                velocity = (b.pos.x() - a.pos.x()) / seconds;
            }
            dragEnded(translation, translation.x() + velocity * 0.25);
            break;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
