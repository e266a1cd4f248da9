#include "QuorlinMac/window/MomentsStage.h"

#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/PinnedHeroDeck.h"
#include "QuorlinMac/moments/QuickAddBar.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/HeadingLabel.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/symbols/SystemSymbols.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"
#include "Shared/components/CapsuleButton.h"
#include "QuorlinMac/window/StageToast.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int padH = 26;
constexpr int gridSpacing = 16;

QLocale languageLocale(const DesktopModel &model)
{
    return model.chosenLocale();
}

// A plain container that paints a rounded fill (empty state, shortcut row).
class RoundedPanel : public QWidget
{
public:
    RoundedPanel(double radius, QColor fill, QColor stroke = {}) : m_radius(radius), m_fill(fill), m_stroke(stroke) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(m_fill);
        painter.setPen(m_stroke.isValid() ? QPen(m_stroke, 1) : Qt::NoPen);
        const QRectF area = m_stroke.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
        painter.drawRoundedRect(area, m_radius, m_radius);
    }

private:
    double m_radius;
    QColor m_fill;
    QColor m_stroke;
};

// The grid's count capsule: ink at 6 % behind muted digits.
class CountCapsule : public QLabel
{
public:
    CountCapsule(const QString &text, const SurfacePalette &palette) : QLabel(text), m_palette(palette)
    {
        setFont(Typography::font(TextStyle::caption, QFont::Bold, FontDesign::rounded));
        setContentsMargins(8, 2, 8, 2);
        setStyleSheet(QStringLiteral("color: %1;").arg(palette.muted().name()));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Color::withOpacity(m_palette.ink(), 0.06));
            painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        }
        QLabel::paintEvent(event);
    }

private:
    SurfacePalette m_palette;
};

// A headline with its symbol in front, as a label of the empty state.
QWidget *symbolHeadline(const QString &symbol, const QString &text, const QFont &font, const QColor &color)
{
    auto *row = new QWidget;
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(7);
    auto *icon = new QLabel;
    const double side = SystemSymbols::boxSide(font.pixelSize());
    icon->setPixmap(QPixmap::fromImage(SystemSymbols::tinted(SystemSymbols::resourcePath(symbol, QFont::DemiBold),
                                                             QSizeF(side, side), color, 2.0)));
    box->addWidget(icon);
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    box->addWidget(label, 1);
    return row;
}

QLabel *symbolLabel(const QString &text, const QFont &font, const QColor &color, QLabel *label = nullptr)
{
    if (!label)
        label = new QLabel;
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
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
        box->addWidget(buildSectionHeader(m_layout));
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
        box->addWidget(buildEmptyState(m_layout));
    }

    if (m_model.destination() == Destination::all && m_model.search().isEmpty() && !m_layout.filtered.isEmpty())
        box->addWidget(buildShortcuts(), 0, Qt::AlignLeft);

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

void MomentsStage::buildMoreCards(int upTo)
{
    if (!m_gridLayout)
        return;
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const QDateTime at = now();
    const int end = std::min<int>(upTo, int(m_grid.size()));
    const bool deckShowsMany = m_layout.pinned.size() >= 2;
    for (int index = int(m_cards.size()); index < end; ++index) {
        const Moment &moment = m_grid.at(index);
        MomentActions actions = actionsFor(moment);
        const bool isHero = m_layout.hero && m_layout.hero->id == moment.id;
        if (!(moment.pinned && !isHero))
            actions.onFocusHero = nullptr;
        const QString look = cardLook(moment, isHero, deckShowsMany);
        QWidget *card = nullptr;
        if (const auto kept = m_keptCards.constFind(moment.id);
            kept != m_keptCards.constEnd() && kept->card && kept->moment == moment && kept->look == look) {
            card = kept->card;
            if (auto *momentCard = qobject_cast<MomentCard *>(card))
                momentCard->setHovered(false, false); // it may have moved out from under the pointer
            m_keptCards.remove(moment.id);
        } else {
            card = StageParts::card(m_model, moment, at, deckShowsMany && isHero, palette, actions);
            card->setProperty("momentId", moment.id);
            card->setProperty("look", look);
        }
        m_gridLayout->addWidget(card, index / 3, index % 3);
        card->show(); // counted by the page's height at once (see rebuild)
        m_cards.append(card);
    }
}

// Everything besides the moment that a card draws or does.
QString MomentsStage::cardLook(const Moment &moment, bool isHero, bool deckShowsMany) const
{
    return QStringList{QString::number(int(VisualEnvironment::instance().colorScheme())),
                       m_model.displayTitle(moment), m_model.settings().artwork, m_model.chosenLocale().name(),
                       m_shownDay.toString(Qt::ISODate),
                       QString::number(MomentOrdering::sortKey(moment, now(), m_model.calendar()).when),
                       QString::number(isHero), QString::number(deckShowsMany)}
        .join(u'\x1f');
}

QWidget *MomentsStage::buildSectionHeader(const StageRules::Layout &layout)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    auto *row = new QWidget;
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    auto *title = symbolLabel(Text::key(layout.sectionTitle), Typography::system(20, QFont::Bold, FontDesign::rounded),
                              palette.ink(), new HeadingLabel);
    title->setObjectName(QStringLiteral("sectionTitle"));
    title->setWordWrap(false);
    box->addWidget(title, 0, Qt::AlignBottom);
    auto *count = new CountCapsule(QLocale::system().toString(layout.grid.size()), palette);
    count->setObjectName(QStringLiteral("sectionCount"));
    box->addWidget(count, 0, Qt::AlignVCenter);
    box->addStretch(1);
    return row;
}

QWidget *MomentsStage::buildEmptyState(const StageRules::Layout &)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    auto *panel = new RoundedPanel(24, palette.card());
    panel->setObjectName(QStringLiteral("emptyState"));
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(24, 24, 24, 24);
    box->setSpacing(10);
    const QFont headline = Typography::font(TextStyle::headline, QFont::DemiBold);
    const bool searching = !m_model.search().isEmpty();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    // The same soft capsules as the header's "New Moment".
    const auto addButton = [&](const QString &key, const QString &symbol, const QString &name, auto action) {
        auto *button = new CapsuleButton(key, symbol);
        button->setObjectName(name);
        button->setPalette(palette);
        connect(button, &QAbstractButton::clicked, this, action);
        buttons->addWidget(button);
    };
    if (m_model.destination() == Destination::pinned && !searching) {
        box->addWidget(symbolHeadline(QStringLiteral("pin"), Text::key(u"No pinned moments yet"), headline, palette.ink()));
        box->addWidget(symbolLabel(Text::key(u"Click the pin icon on any moment card to keep it pinned at the top."),
                                   Typography::font(TextStyle::subheadline), palette.muted()));
        buttons->setContentsMargins(0, 2, 0, 0);
        addButton(QStringLiteral("Browse All Moments"), QStringLiteral("calendar"), QStringLiteral("emptyBrowseAll"),
                  [this] { m_model.setDestination(Destination::all); });
        addButton(QStringLiteral("New Moment"), QStringLiteral("plus"), QStringLiteral("emptyNewMoment"),
                  [this] { newMoment(); });
    } else {
        box->addWidget(symbolHeadline(QStringLiteral("calendar"),
                                      searching ? Text::key(u"No matching moments") : Text::key(u"No moments here yet"),
                                      headline, palette.ink()));
        if (!searching)
            addButton(QStringLiteral("New Moment"), QStringLiteral("plus"), QStringLiteral("emptyNewMoment"),
                      [this] { newMoment(); });
    }
    buttons->addStretch(1);
    box->addLayout(buttons);
    return panel;
}

QWidget *MomentsStage::buildShortcuts()
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    auto *panel = new RoundedPanel(17, palette.card(), palette.line());
    panel->setObjectName(QStringLiteral("dateShortcuts"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(12, 7, 12, 7);
    row->setSpacing(16);
    row->addWidget(StageParts::shortcut(Destination::holidays, palette,
                                        [this] { m_model.setDestination(Destination::holidays); }));
    auto *divider = new QFrame;
    divider->setFixedSize(1, 22);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(palette.line().name()));
    row->addWidget(divider);
    // The tools page has no open calculator to clear yet: it always opens on its home.
    row->addWidget(StageParts::shortcut(Destination::tools, palette,
                                        [this] { m_model.setDestination(Destination::tools); }));
    return panel;
}

MomentActions MomentsStage::actionsFor(const Moment &moment)
{
    MomentActions actions;
    actions.onEdit = [this, moment] { m_model.edit(moment); };
    actions.onShare = [this, moment] { m_model.setShareTarget(StageRules::shareCopy(moment, m_model.calendar())); };
    actions.onTogglePin = [this, moment] { togglePin(moment); };
    actions.onCopyLink = [this, moment] { m_model.copyShareLink(moment); };
    actions.onDelete = [this, moment] { askToDelete(moment); };
    actions.onFocusHero = [this, moment] { m_model.focusPinned(moment); };
    return actions;
}

void MomentsStage::newMoment()
{
    m_model.edit(StageRules::newMoment(m_model.now()));
}

void MomentsStage::submitQuickAdd()
{
    const QString text = m_quickAdd->title().trimmed();
    if (text.isEmpty())
        return;
    const bool pin = m_quickAdd->pinOnAdd() || m_model.destination() == Destination::pinned;
    const QDateTime picked = m_model.calendar().startOfDay(m_quickAdd->date());
    const std::optional<Moment> moment =
        StageRules::quickAddMoment(text, m_quickAdd->currentPreview().parsed, picked, pin);
    if (!moment)
        return;
    m_model.upsert(*moment);
    m_quickAdd->setTitle(QString());
    m_quickAdd->setPinOnAdd(false);
    m_model.showToast(Text::format(u"Added “%@”", moment->title));
}

void MomentsStage::togglePin(const Moment &moment)
{
    bool wasPinned = moment.pinned;
    for (const Moment &stored : m_model.moments()) {
        if (stored.id == moment.id) {
            wasPinned = stored.pinned;
            break;
        }
    }
    m_model.togglePin(moment);
    m_model.showToast(wasPinned ? Text::key(u"Unpinned") : Text::key(u"Pinned to Top"));
}

void MomentsStage::askToDelete(const Moment &moment)
{
    if (m_confirm)
        m_confirm->close();
    m_pendingDelete = moment;
    auto *box = new QMessageBox(QMessageBox::Warning, Text::key(u"Delete this moment?"),
                                Text::key(u"Delete this moment?"), QMessageBox::NoButton, window());
    box->setObjectName(QStringLiteral("deleteConfirmation"));
    box->setInformativeText(m_model.displayTitle(moment));
    QPushButton *remove = box->addButton(Text::key(u"Delete Moment"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmDelete"));
    box->addButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this, box, remove] {
        if (box->clickedButton() == remove && m_pendingDelete)
            m_model.deleteMoment(m_pendingDelete->id);
        m_pendingDelete.reset();
    });
    m_confirm = box;
    box->open();
}

void MomentsStage::revealHighlighted()
{
    const auto id = m_model.highlightedMomentId();
    if (!id || !m_scroll)
        return;
    refreshNow();
    const auto at = std::find_if(m_grid.begin(), m_grid.end(), [&](const Moment &m) { return m.id == *id; });
    if (at == m_grid.end())
        return;
    const int index = int(at - m_grid.begin());
    if (index >= m_cards.size())
        buildMoreCards(index + 1);
    m_scroll->ensureWidgetVisible(m_cards.at(index));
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
