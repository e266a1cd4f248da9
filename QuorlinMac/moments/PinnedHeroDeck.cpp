#include "QuorlinMac/moments/PinnedHeroDeck.h"

#include "Shared/components/Accessibility.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/FocusRing.h"
#include "Shared/components/FrostedCircleButton.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "QuorlinMac/moments/PinnedSwitcherPill.h"
#include "QuorlinMac/moments/TrackpadSwipeFilter.h"
#include "QuorlinMac/moments/UpNextHeroCard.h"
#include "Shared/motion/Motion.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double dragMinimumDistance = 18;

// The face that leaves during a change of the active moment.
class GhostFace : public QWidget
{
public:
    explicit GhostFace(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPixmap pixmap;
    double offset = 0;
    double opacity = 1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (pixmap.isNull() || opacity <= 0)
            return;
        QPainter p(this);
        p.setOpacity(opacity);
        p.drawPixmap(QPointF(offset, 0), pixmap);
    }
};

} // namespace

// ---- rules ----

int PinnedHeroDeck::activeIndex(const QList<Moment> &moments, const std::optional<QString> &activePinnedId)
{
    if (!activePinnedId)
        return 0;
    for (int i = 0; i < moments.size(); ++i)
        if (moments[i].id == *activePinnedId)
            return i;
    return 0;
}

std::optional<PinnedHeroDeck::Move> PinnedHeroDeck::stepMove(int activeIndex, int count, int step)
{
    if (count < 2)
        return std::nullopt;
    return Move{((activeIndex + step) % count + count) % count, step < 0 ? -1 : 1};
}

std::optional<PinnedHeroDeck::Move> PinnedHeroDeck::selectMove(int activeIndex, int index, int count)
{
    if (index < 0 || index >= count || index == activeIndex)
        return std::nullopt;
    return Move{index, activeIndex < index ? 1 : -1};
}

std::optional<double> PinnedHeroDeck::dragOffsetOnChange(int count, QPointF translation)
{
    if (count < 2 || !(std::abs(translation.x()) > std::abs(translation.y()) * 1.2))
        return std::nullopt;
    return std::clamp(translation.x(), -dragLimit, dragLimit);
}

int PinnedHeroDeck::dragEndStep(int count, QPointF translation, double predictedEndWidth)
{
    if (count < 2 || !(std::abs(translation.x()) > std::abs(translation.y()) * 1.1))
        return 0;
    if (predictedEndWidth < -55)
        return 1;
    if (predictedEndWidth > 55)
        return -1;
    return 0;
}

QString PinnedHeroDeck::badgeText(int count, int activeIndex)
{
    if (count < 2)
        return Text::key(u"Pinned");
    return Text::format(u"Pinned · %lld / %lld", activeIndex + 1, count);
}

// ---- widget ----

PinnedHeroDeck::PinnedHeroDeck(const QList<Moment> &moments, DesktopModel *model, SurfacePalette palette,
                               std::optional<QDateTime> renderDate, Callbacks callbacks, QWidget *parent)
    : QWidget(parent), m_moments(moments), m_model(model), m_palette(palette), m_renderDate(std::move(renderDate)),
      m_callbacks(std::move(callbacks))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);

    m_block = new QWidget(this);
    m_block->setFixedHeight(MomentHero::normalHeight);
    m_block->installEventFilter(this);
    m_block->setGraphicsEffect(MomentHero::makeShadow(m_block));
    column->addWidget(m_block);
    Accessibility::setRole(m_block, QAccessible::Grouping);
    FocusRing::track(m_block);
    FocusKeys::setKey(m_block, QStringLiteral("deck"));

    const QString style = model ? model->settings().artwork : QStringLiteral("clay");
    MomentHero::Options options;
    options.renderDate = m_renderDate;
    options.shadow = false;
    const Moment first = moments.value(0);
    m_hero = new MomentHero(first, model ? model->displayTitle(first) : first.title, style, palette, options, m_block);
    m_hero->setFocusPolicy(Qt::NoFocus);
    m_hero->setFocusRingSource(m_block); // the block takes the keys; its face shows the focus
    m_hero->installEventFilter(this);
    connect(m_hero, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(m_suppressClick, false))
            return;
        run(MomentAction::edit);
    });
    auto *ghost = new GhostFace(m_block);
    ghost->hide();
    m_ghost = ghost;

    m_share = new QuickShareButton(RoundButtonSurface::hero(), 34, m_block);
    m_pin = new QuickPinButton(true, RoundButtonSurface::hero(), 34, m_block);
    m_edit = new FrostedCircleButton(QStringLiteral("pencil"), QStringLiteral("Edit Moment"), 34, m_block);
    connect(m_share, &QAbstractButton::clicked, this, [this] { run(MomentAction::share); });
    connect(m_pin, &QAbstractButton::clicked, this, [this] { run(MomentAction::togglePin); });
    connect(m_edit, &QAbstractButton::clicked, this, [this] { run(MomentAction::edit); });

    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    connect(&m_transition, &QVariantAnimation::valueChanged, this, [this] { layoutBlock(); });
    connect(&m_transition, &QVariantAnimation::finished, this, [this] {
        m_ghost->hide();
        static_cast<GhostFace *>(m_ghost)->pixmap = QPixmap();
        layoutBlock();
    });
    connect(&m_dragReturn, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_dragOffset = v.toDouble();
        layoutBlock();
    });
    connect(&m_scrollAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (m_scroll)
            m_scroll->horizontalScrollBar()->setValue(int(std::lround(v.toDouble())));
    });

    if (model) {
        connect(model, &DesktopModel::activePinnedIdChanged, this, [this] { refreshActive(true); });
        // The artwork style and the sample titles follow the settings.
        connect(model, &DesktopModel::settingsChanged, this, &PinnedHeroDeck::applySettings);
    }
    // The badge, the titles and the pills' day counts are texts of the interface language.
    connect(&Localization::instance(), &Localization::languageChanged, this, &PinnedHeroDeck::applySettings);
    m_clock.start();
    rebuild();
}

PinnedHeroDeck::~PinnedHeroDeck() = default;

bool PinnedHeroDeck::reduceMotion() const
{
    return VisualEnvironment::instance().reduceMotion();
}

void PinnedHeroDeck::setMoments(const QList<Moment> &moments)
{
    m_moments = moments;
    rebuild();
}

void PinnedHeroDeck::applySettings()
{
    if (m_model)
        m_hero->setStyle(m_model->settings().artwork);
    // The pills carry their title, art and locale from when they were made: made anew.
    rebuild();
}

void PinnedHeroDeck::setSurfacePalette(SurfacePalette palette)
{
    m_palette = palette;
    m_hero->setSurfacePalette(palette);
    for (PinnedSwitcherPill *pill : std::as_const(m_pills))
        pill->setSurfacePalette(palette);
}

int PinnedHeroDeck::activeIndex() const
{
    return activeIndex(m_moments, m_model ? m_model->activePinnedId() : std::nullopt);
}

std::optional<Moment> PinnedHeroDeck::activeMoment() const
{
    if (m_moments.isEmpty())
        return std::nullopt;
    return m_moments.at(activeIndex());
}

double PinnedHeroDeck::arrowOpacity() const
{
    return m_hovered || m_renderDate ? 0.96 : 0.72;
}

void PinnedHeroDeck::rebuild()
{
    // Focus on an arrow or a pill goes to its replacement (parked meanwhile, see MomentsStage).
    const std::optional<FocusKeys::Memo> focus = FocusKeys::remember(this);
    if (focus)
        QApplication::focusWidget()->clearFocus();
    rebuildParts();
    if (focus && isVisible()) {
        if (m_strip)
            m_strip->show(); // at once: a hidden widget cannot take focus
        FocusKeys::restore(this, *focus);
    }
}

void PinnedHeroDeck::rebuildParts()
{
    const int count = int(m_moments.size());
    const bool several = count >= 2;

    delete m_previous;
    delete m_next;
    m_previous = m_next = nullptr;
    if (several) {
        m_previous = new FrostedCircleButton(QStringLiteral("chevron.left"), QStringLiteral("Previous Pinned Moment"),
                                             32, m_block);
        m_next = new FrostedCircleButton(QStringLiteral("chevron.right"), QStringLiteral("Next Pinned Moment"), 32,
                                         m_block);
        for (FrostedCircleButton *arrow : {m_previous, m_next}) {
            auto *opacity = new QGraphicsOpacityEffect(arrow);
            opacity->setOpacity(arrowOpacity());
            arrow->setGraphicsEffect(opacity);
            arrow->show();
        }
        connect(m_previous, &QAbstractButton::clicked, this, [this] { stepSelection(-1); });
        connect(m_next, &QAbstractButton::clicked, this, [this] { stepSelection(1); });
        FocusKeys::setKey(m_previous, QStringLiteral("deck-previous"));
        FocusKeys::setKey(m_next, QStringLiteral("deck-next"));
    }
    m_block->setFocusPolicy(several ? Qt::StrongFocus : Qt::NoFocus);

    delete m_swipe;
    m_swipe = nullptr;
    if (several && !m_renderDate) {
        m_swipe = new TrackpadSwipeFilter(m_block, [this](int step) { stepSelection(step); }, this);
        m_swipe->setActive(m_hovered);
    }

    // The strip: a plain row in static renders, a scrolling one in the live window.
    delete m_strip;
    m_strip = nullptr;
    m_scroll = nullptr;
    m_pills.clear();
    if (several) {
        m_row = new QWidget;
        m_rowLayout = new QHBoxLayout(m_row);
        m_rowLayout->setContentsMargins(0, 1, 0, 1);
        m_rowLayout->setSpacing(8 - 4); // pills keep 2 points each side for their hover growth
        const QDateTime now = m_renderDate.value_or(QDateTime::currentDateTimeUtc());
        const QString style = m_model ? m_model->settings().artwork : QStringLiteral("clay");
        const int active = activeIndex();
        for (int i = 0; i < count; ++i) {
            const Moment moment = m_moments.at(i);
            PinnedSwitcherPill::Callbacks callbacks;
            callbacks.onSelect = [this, i] { selectIndex(i); };
            callbacks.onUnpin = [this, moment] { if (m_callbacks.onTogglePin) m_callbacks.onTogglePin(moment); };
            callbacks.onEdit = [this, moment] { if (m_callbacks.onEdit) m_callbacks.onEdit(moment); };
            callbacks.onCopyLink = [this, moment] { if (m_callbacks.onCopyLink) m_callbacks.onCopyLink(moment); };
            auto *pill = new PinnedSwitcherPill(moment, m_model ? m_model->displayTitle(moment) : moment.title, style,
                                                now, i == active, m_palette, callbacks, m_row);
            pill->setObjectName(moment.id);
            pill->installEventFilter(this); // scrolled into view when it takes focus
            m_rowLayout->addWidget(pill);
            m_pills << pill;
        }
        m_rowLayout->addStretch(1);
        if (m_renderDate) {
            m_row->setParent(this);
            m_strip = m_row;
        } else {
            m_scroll = new QScrollArea(this);
            m_scroll->setFrameShape(QFrame::NoFrame);
            m_scroll->setFocusPolicy(Qt::NoFocus); // the pills are the stops
            m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_scroll->setWidgetResizable(true);
            m_scroll->setWidget(m_row);
            m_scroll->viewport()->setAutoFillBackground(false);
            m_row->setAutoFillBackground(false);
            m_scroll->setFixedHeight(m_row->sizeHint().height());
            m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            m_strip = m_scroll;
        }
        static_cast<QVBoxLayout *>(layout())->addWidget(m_strip);
    }
    m_shownId.clear();
    refreshActive(false);
    updateGeometry();
}

void PinnedHeroDeck::refreshActive(bool animate)
{
    const std::optional<Moment> active = activeMoment();
    if (!active)
        return;
    const int count = int(m_moments.size());
    const int index = activeIndex();
    const bool changed = active->id != m_shownId;
    if (changed && animate && !m_shownId.isEmpty() && m_hero->width() > 0)
        startTransition();
    m_shownId = active->id;
    m_hero->setMoment(*active, m_model ? m_model->displayTitle(*active) : active->title);
    m_hero->setBadgeText(badgeText(count, index));
    m_hero->setLeadingArrowInset(count > 1);
    m_pin->setPinned(active->pinned);
    updateKeyboardAccess(*active, badgeText(count, index));
    for (int i = 0; i < m_pills.size(); ++i)
        m_pills[i]->setSelected(i == index);
    if (changed && animate)
        centreActivePill(true);
    layoutBlock();
}

void PinnedHeroDeck::startTransition()
{
    auto *ghost = static_cast<GhostFace *>(m_ghost);
    // Drawn without the window background, so the face's rounded corners stay see-through.
    const qreal dpr = m_hero->devicePixelRatioF();
    QPixmap face(m_hero->size() * dpr);
    face.setDevicePixelRatio(dpr);
    face.fill(Qt::transparent);
    m_hero->render(&face, QPoint(), QRegion(), QWidget::DrawChildren);
    ghost->pixmap = face;
    ghost->setGeometry(m_block->rect());
    ghost->show();
    ghost->raise();
    for (QWidget *w : {static_cast<QWidget *>(m_share), static_cast<QWidget *>(m_pin),
                       static_cast<QWidget *>(m_edit), static_cast<QWidget *>(m_previous),
                       static_cast<QWidget *>(m_next)})
        if (w)
            w->raise();
    const Motion::Animation timing = Motion::page(reduceMotion());
    m_transition.stop();
    m_transition.setEasingCurve(timing.curve);
    m_transition.setDuration(std::max(1, timing.durationMs));
    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    m_transition.start();
}

void PinnedHeroDeck::layoutBlock()
{
    const QRect area = m_block->rect();
    const double width = area.width();
    const bool running = m_transition.state() != QAbstractAnimation::Stopped;
    const double t = running ? m_transition.currentValue().toDouble() : 1.0;
    double heroX = reduceMotion() ? 0 : m_dragOffset * 0.25;
    auto *ghost = static_cast<GhostFace *>(m_ghost);
    if (running) {
        if (reduceMotion()) {
            ghost->offset = 0;
        } else {
            heroX += m_slideDirection * width * (1 - t);
            ghost->offset = -m_slideDirection * width * t;
        }
        ghost->opacity = 1 - t;
        ghost->setGeometry(area);
        ghost->update();
    }
    m_hero->setGeometry(QRect(int(std::lround(heroX)), 0, area.width(), area.height()));
    placeCornerButtons({m_share, m_pin, m_edit}, area, 18, 8);
    if (m_previous && m_next) {
        const double extra = (m_previous->width() - m_previous->diameter()) / 2;
        const int y = int(std::lround(area.height() / 2.0 - m_previous->height() / 2.0));
        m_previous->move(int(std::lround(12 - extra)), y);
        m_next->move(int(std::lround(area.width() - 12 - m_next->diameter() - extra)), y);
        m_previous->raise();
        m_next->raise();
    }
}

void PinnedHeroDeck::focus(const Moment &moment)
{
    if (m_model && moment.pinned)
        m_model->focusPinned(moment);
}

void PinnedHeroDeck::stepSelection(int step)
{
    const auto move = stepMove(activeIndex(), int(m_moments.size()), step);
    if (!move)
        return;
    m_slideDirection = move->slideDirection;
    focus(m_moments.at(move->index));
}

void PinnedHeroDeck::selectIndex(int index)
{
    const auto move = selectMove(activeIndex(), index, int(m_moments.size()));
    if (!move)
        return;
    m_slideDirection = move->slideDirection;
    focus(m_moments.at(move->index));
}

void PinnedHeroDeck::run(MomentAction action)
{
    const std::optional<Moment> active = activeMoment();
    if (!active)
        return;
    const auto *callback = MomentMenu::callbackFor(m_callbacks, action);
    if (callback && *callback)
        (*callback)(*active);
}

void PinnedHeroDeck::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (m_swipe)
        m_swipe->setActive(hovered);
    for (FrostedCircleButton *arrow : {m_previous, m_next})
        if (arrow)
            if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(arrow->graphicsEffect()))
                effect->setOpacity(arrowOpacity());
}

void PinnedHeroDeck::finishAnimations()
{
    for (QVariantAnimation *a : {&m_transition, &m_dragReturn, &m_scrollAnimation})
        if (a->state() != QAbstractAnimation::Stopped)
            a->setCurrentTime(a->duration());
    layoutBlock();
}

void PinnedHeroDeck::seekTransition(double fraction)
{
    if (m_transition.state() != QAbstractAnimation::Running)
        return;
    m_transition.pause();
    m_transition.setCurrentTime(int(std::lround(m_transition.duration() * std::clamp(fraction, 0.0, 1.0))));
    layoutBlock();
}

bool PinnedHeroDeck::isChangingFace() const
{
    return m_transition.state() != QAbstractAnimation::Stopped;
}

void PinnedHeroDeck::centreActivePill(bool animate)
{
    if (!m_scroll)
        return;
    const int index = activeIndex();
    if (index < 0 || index >= m_pills.size())
        return;
    PinnedSwitcherPill *pill = m_pills.at(index);
    QScrollBar *bar = m_scroll->horizontalScrollBar();
    const double target = std::clamp(pill->geometry().center().x() - m_scroll->viewport()->width() / 2.0, 0.0,
                                     double(bar->maximum()));
    if (!animate) {
        bar->setValue(int(std::lround(target)));
        return;
    }
    Motion::animateTo(m_scrollAnimation, target, Motion::page(reduceMotion()));
    m_scrollAnimation.setStartValue(double(bar->value()));
    m_scrollAnimation.setEndValue(target);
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

void PinnedHeroDeck::updateKeyboardAccess(const Moment &active, const QString &badge)
{
    const QString title = m_model ? m_model->displayTitle(active) : active.title;
    Accessibility::setName(m_block, title);
    Accessibility::setDescription(m_block, badge);
    // The round buttons act on the shown moment; a card whose moment moves into the hero hands
    // its focus to them.
    FocusKeys::setKey(m_share, QStringLiteral("hero-share:") + active.id);
    FocusKeys::setAlias(m_share, QStringLiteral("share:") + active.id);
    FocusKeys::setKey(m_pin, QStringLiteral("hero-pin:") + active.id);
    FocusKeys::setAlias(m_pin, QStringLiteral("pin:") + active.id);
    FocusKeys::setKey(m_edit, QStringLiteral("hero-edit"));
}

bool PinnedHeroDeck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && m_scroll && m_pills.contains(qobject_cast<PinnedSwitcherPill *>(watched)))
        m_scroll->ensureWidgetVisible(static_cast<QWidget *>(watched), 8, 0);
    if (watched == m_block) {
        switch (event->type()) {
        case QEvent::Resize: layoutBlock(); break;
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
            QMenu *menu = MomentMenu::build(menuEntries(), [this](MomentAction a) { run(a); }, m_palette.ink(), this);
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
