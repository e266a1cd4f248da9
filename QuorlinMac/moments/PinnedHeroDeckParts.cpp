// The parts of the deck that depend on how many moments it lists: the arrows, the swipe filter and
// the strip of pills.
#include "QuorlinMac/moments/PinnedHeroDeck.h"

#include "QuorlinMac/moments/PinnedSwitcherPill.h"
#include "QuorlinMac/moments/TrackpadSwipeFilter.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/FrostedCircleButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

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
        m_next =
            new FrostedCircleButton(QStringLiteral("chevron.right"), QStringLiteral("Next Pinned Moment"), 32, m_block);
        for (FrostedCircleButton *arrow : {m_previous, m_next}) {
            arrow->setLayerOpacity(arrowOpacity());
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
        m_swipe = new TrackpadSwipeFilter(
            m_block, [this](int step) { stepSelection(step); }, this);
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
        m_rowLayout->addStretch(1);
        // A still render shows every pill; the live strip starts with those its width shows.
        if (m_renderDate || m_painted)
            addPills(count);
        else
            addPillsThatFit();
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

void PinnedHeroDeck::addPills(int upTo)
{
    const int active = activeIndex();
    const int end = std::min<int>(upTo, int(m_moments.size()));
    const int from = int(m_pills.size());
    for (int i = from; i < end; ++i) {
        PinnedSwitcherPill *pill = makePill(i, i == active);
        m_rowLayout->insertWidget(i, pill); // before the trailing stretch; Tab follows the tree order
        m_pills << pill;
        if (m_row->isVisible())
            pill->show();
    }
    // A shown strip widens its row at once: left to a later turn, a frame could squeeze the pills
    // into the old width.
    if (end > from && m_scroll && m_row->isVisible()) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_scroll, &request);
    }
}

void PinnedHeroDeck::addPillsThatFit()
{
    // Before the deck is laid out a narrow window's strip stands in; its first resize adds what
    // its own strip shows.
    constexpr int unlaidWidth = 640;
    const int width = testAttribute(Qt::WA_Resized) ? this->width() : unlaidWidth;
    int right = m_rowLayout->contentsMargins().left();
    for (const PinnedSwitcherPill *pill : std::as_const(m_pills))
        right += pill->sizeHint().width() + m_rowLayout->spacing();
    // The first pill gives the strip its height.
    while (m_pills.size() < m_moments.size() && (m_pills.isEmpty() || right < width)) {
        addPills(int(m_pills.size()) + 1);
        right += m_pills.last()->sizeHint().width() + m_rowLayout->spacing();
    }
}

PinnedSwitcherPill *PinnedHeroDeck::makePill(int index, bool selected)
{
    const Moment moment = m_moments.at(index);
    PinnedSwitcherPill::Callbacks callbacks;
    callbacks.onSelect = [this, index] { selectIndex(index); };
    callbacks.onUnpin = [this, moment] {
        if (m_callbacks.onTogglePin)
            m_callbacks.onTogglePin(moment);
    };
    callbacks.onEdit = [this, moment] {
        if (m_callbacks.onEdit)
            m_callbacks.onEdit(moment);
    };
    callbacks.onCopyLink = [this, moment] {
        if (m_callbacks.onCopyLink)
            m_callbacks.onCopyLink(moment);
    };
    const QString style = m_model ? m_model->settings().artwork : QStringLiteral("clay");
    const QString title = m_model ? m_model->displayTitle(moment) : moment.title;
    auto *pill = m_model ? new PinnedSwitcherPill(moment, title, style, now(), selected, m_palette, callbacks,
                                                  m_model->calendar(), m_row)
                         : new PinnedSwitcherPill(moment, title, style, now(), selected, m_palette, callbacks, m_row);
    pill->setObjectName(moment.id);
    pill->installEventFilter(this); // scrolled into view when it takes focus
    return pill;
}

void PinnedHeroDeck::replacePill(int index)
{
    PinnedSwitcherPill *old = m_pills.at(index);
    const bool focused = old->hasFocus();
    PinnedSwitcherPill *pill = makePill(index, old->isSelected());
    delete m_rowLayout->replaceWidget(old, pill);
    pill->stackUnder(old); // the strip's keys and Tab follow the tree order
    m_pills[index] = pill;
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
    pill->show();
    if (focused)
        pill->setFocus(Qt::OtherFocusReason);
}
