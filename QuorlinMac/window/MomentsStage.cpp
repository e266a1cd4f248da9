#include "QuorlinMac/window/MomentsStage.h"

#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/PinnedHeroDeck.h"
#include "QuorlinMac/moments/QuickAddBar.h"
#include "QuorlinMac/window/CapsuleButton.h"
#include "QuorlinMac/window/StageSections.h"
#include "QuorlinMac/window/StageToast.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int padH = 26;

QLocale languageLocale(const DesktopModel &model)
{
    return model.chosenLocale();
}

} // namespace

MomentsStage::MomentsStage(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent)
    : QWidget(parent), m_model(model), m_renderDate(renderDate)
{
    setObjectName(QStringLiteral("momentsStage"));
    const bool still = renderDate.has_value();
    const SurfacePalette palette = VisualEnvironment::instance().palette();

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("stageContent"));
    m_column = new QVBoxLayout(m_content);
    m_column->setSpacing(still ? 11 : 16);

    auto *header = new QHBoxLayout;
    m_title = new HeadingLabel;
    m_title->setObjectName(QStringLiteral("stageTitle"));
    m_title->setFont(Typography::system(32, QFont::Black, FontDesign::rounded));
    header->addWidget(m_title, 0, Qt::AlignBottom);
    header->addStretch(1);
    m_newButton = new CapsuleButton(QStringLiteral("New Moment"), QStringLiteral("plus"));
    m_newButton->setObjectName(QStringLiteral("stageNewMoment"));
    connect(m_newButton, &QAbstractButton::clicked, this, &MomentsStage::newMoment);
    header->addWidget(m_newButton, 0, Qt::AlignVCenter);
    m_column->addLayout(header);

    m_quickAdd = new QuickAddBar(palette, languageLocale(model), renderDate, [this] { submitQuickAdd(); });
    m_quickAdd->setObjectName(QStringLiteral("quickAddBar"));
    m_quickAdd->setCalendar(model.calendar());
    m_quickAdd->setClock([this] { return m_model.now(); });
    m_quickAdd->setDate(model.calendar().date(model.now()));
    m_column->addWidget(m_quickAdd);
    m_column->addStretch(1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (still) {
        outer->addWidget(m_content);
    } else {
        m_scroll = new QScrollArea;
        m_scroll->setObjectName(QStringLiteral("stageScroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus); // its content holds the stops
        m_scroll->setWidgetResizable(true);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        m_scroll->setWidget(m_content);
        m_content->setAutoFillBackground(false); // the stage paints the page background behind it
        outer->addWidget(m_scroll);
        // The grid grows in batches as the page nears its end.
        connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            if (m_cards.size() < m_grid.size() && value > m_scroll->verticalScrollBar()->maximum() - 800)
                buildMoreCards(int(m_cards.size()) + cardBatch);
        });
    }

    m_toast = new StageToast(this);

    for (auto signal : {&DesktopModel::momentsChanged, &DesktopModel::searchChanged, &DesktopModel::destinationChanged,
                        &DesktopModel::activePinnedIdChanged, &DesktopModel::settingsChanged,
                        &DesktopModel::sampleIdsChanged})
        connect(&model, signal, this, &MomentsStage::scheduleRefresh);
    // Day counts move on when the menu-bar clock passes midnight, not with every minute's tick.
    connect(&model, &DesktopModel::menuBarNowChanged, this, [this] {
        if (!m_renderDate && m_model.calendar().date(m_model.now()) != m_shownDay)
            scheduleRefresh();
    });
    connect(&model, &DesktopModel::highlightedMomentIdChanged, this, [this] {
        scheduleRefresh();
        QTimer::singleShot(0, this, &MomentsStage::revealHighlighted);
    });
    connect(&model, &DesktopModel::toastMessageChanged, this,
            [this] { m_toast->setMessage(m_model.toastMessage().value_or(QString())); });
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] {
        m_quickAdd->setSurfacePalette(VisualEnvironment::instance().palette());
        scheduleRefresh();
    });
    connect(&model, &DesktopModel::settingsChanged, this, [this] { m_quickAdd->setLocale(languageLocale(m_model)); });
    connect(&Localization::instance(), &Localization::languageChanged, this, &MomentsStage::scheduleRefresh);

    updateMargins();
    rebuild();
    if (const auto toast = model.toastMessage())
        m_toast->setMessage(*toast, false);
}

int MomentsStage::minimumPageWidth() const
{
    // The card grid is the widest part: header, quick add and hero all fit beside it.
    const int grid = 3 * MomentCard::minimumWidth + 2 * gridSpacing;
    const int bar = m_scroll ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    return grid + 2 * padH + bar;
}

QDateTime MomentsStage::now() const
{
    return m_renderDate.value_or(m_model.now());
}

void MomentsStage::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending)
            rebuild();
    });
}

void MomentsStage::refreshNow()
{
    if (m_refreshPending)
        rebuild();
}

void MomentsStage::updateChrome()
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    m_title->setText(Text::key(StageRules::pageTitle(m_model.destination())));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(palette.ink().name()));
    m_newButton->setPalette(palette);
    m_quickAdd->setVisible(m_model.search().isEmpty() && StageRules::isMomentDestination(m_model.destination()));
}

void MomentsStage::rebuild()
{
    m_refreshPending = false;
    // Focus on a control of the rebuilt part is parked while its widgets are replaced (hiding them
    // would hand it to whatever comes next) and given back to the same control afterwards.
    const std::optional<FocusKeys::Memo> focus = m_dynamic ? FocusKeys::remember(m_dynamic) : std::nullopt;
    if (focus)
        QApplication::focusWidget()->clearFocus();
    updateChrome();
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    m_shownDay = m_model.calendar().date(now());
    m_layout = StageRules::layout(m_model, now());

    auto *dynamic = new QWidget;
    dynamic->setObjectName(QStringLiteral("stageDynamic"));
    auto *box = new QVBoxLayout(dynamic);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(m_column->spacing());

    if (m_layout.hero) {
        QWidget *hero = nullptr;
        if (!m_layout.pinned.isEmpty()) {
            if (m_deck) {
                if (m_deckMoments != m_layout.pinned)
                    m_deck->setMoments(m_layout.pinned);
                m_deck->setSurfacePalette(palette);
            } else {
                m_deck = static_cast<PinnedHeroDeck *>(
                    StageParts::pinnedDeck(m_layout.pinned, m_model, palette, m_renderDate,
                                           [this](const Moment &moment) { return actionsFor(moment); }));
            }
            m_deckMoments = m_layout.pinned;
            hero = m_deck;
        } else {
            MomentActions actions = actionsFor(*m_layout.hero);
            actions.onFocusHero = nullptr;
            hero = StageParts::upNextHero(m_model, *m_layout.hero, palette, m_renderDate, actions);
        }
        box->addWidget(hero);
    }

    if (m_deck && (m_layout.pinned.isEmpty() || !m_layout.hero)) {
        m_deck->hide();
        m_deck->setParent(nullptr);
        m_deck->deleteLater();
        m_deck = nullptr;
    }

    // A rebuild keeps as many cards as were built, so the page does not jump back while scrolled.
    const int built = std::max<int>(cardBatch, int(m_cards.size()));
    m_keptCards.clear();
    for (int index = 0; index < m_cards.size(); ++index) {
        const Moment &shown = m_grid.at(index);
        m_keptCards.insert(shown.id, KeptCard{m_cards.at(index), shown, m_cards.at(index)->property("look").toString()});
    }
    m_grid = m_layout.grid;
    m_cards.clear();
    m_gridLayout = nullptr;
    if (!m_grid.isEmpty()) {
        box->addWidget(StageSections::sectionHeader(m_layout.sectionTitle, m_layout.grid.size(), palette));
        auto *gridHost = new QWidget;
        gridHost->setObjectName(QStringLiteral("momentGrid"));
        m_gridLayout = new QGridLayout(gridHost);
        m_gridLayout->setContentsMargins(0, 0, 0, 0);
        m_gridLayout->setHorizontalSpacing(gridSpacing);
        m_gridLayout->setVerticalSpacing(14);
        for (int column = 0; column < 3; ++column) {
            m_gridLayout->setColumnStretch(column, 1);
            m_gridLayout->setColumnMinimumWidth(column, 200);
        }
        box->addWidget(gridHost);
    } else if (m_layout.filtered.isEmpty()) {
        box->addWidget(StageSections::emptyState(
            m_model.destination(), !m_model.search().isEmpty(), palette,
            {[this] { m_model.setDestination(Destination::all); }, [this] { newMoment(); }}));
    }

    if (m_model.destination() == Destination::all && m_model.search().isEmpty() && !m_layout.filtered.isEmpty())
        box->addWidget(
            StageSections::shortcuts(palette, [this](Destination destination) { m_model.setDestination(destination); }),
            0, Qt::AlignLeft);

    // The scroll area fits the page to its minimum height at every layout request: the new part
    // and its cards are shown at once (not on a later turn), so that no request sees the page
    // without them and scrolls back.
    const int scrolled = m_scroll ? m_scroll->verticalScrollBar()->value() : 0;
    if (m_dynamic) {
        delete m_column->replaceWidget(m_dynamic, dynamic);
        // Detached at once so that nothing finds the old page; deleted once its events are done.
        m_dynamic->hide();
        m_dynamic->setParent(nullptr);
        m_dynamic->deleteLater();
    } else {
        m_column->insertWidget(m_column->count() - 1, dynamic);
    }
    m_dynamic = dynamic;
    // A still render draws every card; the live page starts with a screenful and grows on scroll.
    buildMoreCards(m_renderDate ? int(m_grid.size()) : built);
    dynamic->show();
    if (m_scroll && m_scroll->verticalScrollBar()->value() != scrolled) {
        m_content->layout()->activate();
        m_scroll->verticalScrollBar()->setValue(scrolled);
    }
    if (focus)
        restoreFocus(*focus);
    update();
}

void MomentsStage::restoreFocus(const FocusKeys::Memo &memo)
{
    if (!isVisible())
        return;
    m_dynamic->show(); // at once: a hidden widget cannot take focus
    if (!FocusKeys::restore(m_dynamic, memo))
        m_newButton->setFocus(memo.byPointer ? Qt::MouseFocusReason : Qt::OtherFocusReason);
    // Once laid out, the control is scrolled into view: a pinned card's replacement sits at the top.
    QTimer::singleShot(0, this, [this] {
        QWidget *focused = QApplication::focusWidget();
        if (m_scroll && focused && m_content->isAncestorOf(focused))
            m_scroll->ensureWidgetVisible(focused);
    });
}

void MomentsStage::finishAnimations()
{
    refreshNow();
    m_toast->finishAnimations();
}

void MomentsStage::updateMargins()
{
    const int available = width();
    const int side = std::max(0, (available - maxWidth) / 2) + padH;
    const int vertical = m_renderDate ? 16 : 22;
    m_column->setContentsMargins(side, vertical, side, vertical);
}

void MomentsStage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMargins();
    m_toast->place();
}

void MomentsStage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VisualEnvironment::instance().palette().bg());
}
