#include "QuorlinMac/menubar/MenuPopover.h"

#include "QuorlinMac/menubar/LabelKit.h"
#include "QuorlinMac/menubar/MenuMomentRow.h"
#include "QuorlinMac/menubar/PaintedButton.h"
#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/UpNextHeroCard.h"
#include "Shared/components/CapsuleButton.h"
#include "QuorlinMac/window/StageRules.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/FocusRing.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "Shared/motion/Motion.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QDateEdit>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int padding = 14;
constexpr int contentWidth = MenuPopover::panelWidth - 2 * padding;
const QColor accent(0xFF, 0x6A, 0x45);

SurfacePalette currentPalette() { return VisualEnvironment::instance().palette(); }

CapsuleButton::Metrics footerMetrics()
{
    CapsuleButton::Metrics m;
    m.style = TextStyle::caption;
    m.weight = QFont::DemiBold;
    m.design = FontDesign::standard;
    m.padH = 4;
    m.padV = 3;
    m.filled = false;
    m.pressedScale = 0.96;
    return m;
}

CapsuleButton::Metrics artworkMetrics()
{
    CapsuleButton::Metrics m;
    m.style = TextStyle::caption;
    m.weight = QFont::DemiBold;
    m.design = FontDesign::standard;
    m.padH = 9;
    m.padV = 5;
    m.gap = 4;
    m.pressedScale = 0.95;
    return m;
}

PaintedButton *arrowButton(const QString &symbol)
{
    // The ring sits outside the small circle; the row's spacing gives that room back.
    return new PaintedButton(QSize(22, 22), 0.9, [symbol](QPainter &painter, const QRectF &face) {
        const SurfacePalette palette = currentPalette();
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.card());
        painter.drawEllipse(face);
        SystemSymbols::paintGlyph(painter, face.center(), 10, symbol, palette.ink(), QFont::Bold);
    }, FocusRing::reach);
}

} // namespace

MenuPopover::MenuPopover(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent)
    : QWidget(parent), m_model(model), m_renderDate(renderDate)
{
    setObjectName(QStringLiteral("menuPopover"));
    setAccessibleName(Text::key(u"Quorlin"));
    setFixedWidth(panelWidth);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(padding, padding, padding, padding);
    m_body->setSpacing(12);
    m_body->setSizeConstraint(QLayout::SetFixedSize);

    if (!m_renderDate)
        m_body->addWidget(buildLiveQuickAdd());

    auto *divider = new QWidget;
    divider->setObjectName(QStringLiteral("popoverDivider"));
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    m_body->addWidget(divider);

    auto *footer = new QHBoxLayout;
    m_openButton = new CapsuleButton(QStringLiteral("Open Main Window"), QStringLiteral("macwindow"), footerMetrics());
    m_openButton->setObjectName(QStringLiteral("openMainWindow"));
    m_quitButton = new CapsuleButton(QStringLiteral("Quit Quorlin"), QStringLiteral("power"), footerMetrics());
    m_quitButton->setObjectName(QStringLiteral("quitQuorlin"));
    footer->addWidget(m_openButton);
    footer->addStretch(1);
    footer->addWidget(m_quitButton);
    m_body->addLayout(footer);
    connect(m_openButton, &QAbstractButton::clicked, this, &MenuPopover::openMainWindow);
    connect(m_quitButton, &QAbstractButton::clicked, qApp, &QApplication::quit, Qt::QueuedConnection);

    const auto retranslate = [this] {
        if (m_quickTitle) {
            m_quickTitle->setPlaceholderText(Text::key(u"Quick Add"));
            m_quickTitle->setAccessibleName(Text::key(u"Quick Add"));
            m_quickDate->setAccessibleName(Text::key(u"Moment date"));
            m_quickDate->setLocale(m_model.chosenLocale());
            m_quickDate->setDisplayFormat(m_model.chosenLocale().dateFormat(QLocale::ShortFormat));
            m_addButton->setToolTip(Text::key(u"Quick Add"));
            m_addButton->setAccessibleName(Text::key(u"Add"));
        }
    };
    connect(&Localization::instance(), &Localization::languageChanged, this, [this, retranslate] {
        retranslate();
        scheduleRebuild();
    });
    for (auto signal : {&DesktopModel::momentsChanged, &DesktopModel::activePinnedIdChanged,
                        &DesktopModel::settingsChanged})
        connect(&model, signal, this, &MenuPopover::scheduleRebuild);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this,
            &MenuPopover::scheduleRebuild);
    retranslate();
    rebuild();
}

QWidget *MenuPopover::buildLiveQuickAdd()
{
    auto *row = new QWidget;
    auto *quick = new QHBoxLayout(row);
    quick->setContentsMargins(0, 0, 0, 0);
    quick->setSpacing(7);
    m_quickTitle = new QLineEdit;
    m_quickTitle->setObjectName(QStringLiteral("popoverQuickAdd"));
    m_quickTitle->setClearButtonEnabled(false);
    const QDateTime created = m_model.now().toTimeZone(m_model.calendar().timeZone());
    m_quickDate = new QDateEdit(created.date());
    m_quickDate->setObjectName(QStringLiteral("popoverQuickDate"));
    m_quickDate->setCalendarPopup(true);
    m_quickTime = created.time();
    m_addButton = new QToolButton;
    m_addButton->setObjectName(QStringLiteral("popoverAdd"));
    m_addButton->setAutoRaise(true);
    m_addButton->setEnabled(false);
    m_addButton->setFocusPolicy(Qt::StrongFocus);
    quick->addWidget(m_quickTitle, 1);
    quick->addWidget(m_quickDate);
    quick->addWidget(m_addButton);
    connect(m_quickTitle, &QLineEdit::returnPressed, this, &MenuPopover::add);
    connect(m_addButton, &QToolButton::clicked, this, &MenuPopover::add);
    connect(m_quickTitle, &QLineEdit::textChanged, m_addButton,
            [this](const QString &value) { m_addButton->setEnabled(PopoverRules::canAdd(value)); });
    return row;
}

QDateTime MenuPopover::now() const
{
    return m_renderDate.value_or(m_model.now());
}

void MenuPopover::scheduleRebuild()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            rebuild();
    });
}

void MenuPopover::refreshNow()
{
    if (m_pending)
        rebuild();
}

void MenuPopover::reload()
{
    rebuild();
}

QWidget *MenuPopover::buildHeader()
{
    const SurfacePalette palette = currentPalette();
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *title = LabelKit::heading(Text::key(u"Quorlin"), Typography::system(19, QFont::Black, FontDesign::rounded),
                                    palette.ink());
    row->addWidget(title);
    row->addStretch(1);
    auto *artwork = new CapsuleButton(PopoverRules::artworkTitleKey(m_model.settings().artwork),
                                      QStringLiteral("arrow.left.arrow.right"), artworkMetrics());
    artwork->setObjectName(QStringLiteral("artworkSwitch"));
    FocusKeys::setKey(artwork, QStringLiteral("artwork"));
    artwork->setPalette(palette);
    artwork->setToolTip(Text::key(u"Change artwork style"));
    artwork->setAccessibleDescription(artwork->toolTip());
    connect(artwork, &QAbstractButton::clicked, this, &MenuPopover::toggleArtwork);
    row->addWidget(artwork);
    m_chain << artwork;
    return header;
}

QWidget *MenuPopover::buildHero(const Moment &featured)
{
    const SurfacePalette palette = currentPalette();
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("popoverHero"));
    box->setFixedSize(contentWidth, MomentHero::compactHeight);
    MomentHero::Options options;
    options.compact = true;
    options.renderDate = m_renderDate;
    options.shadow = false;
    m_hero = new MomentHero(featured, m_model.displayTitle(featured), m_model.settings().artwork, palette, options, box);
    m_hero->setCalendar(m_model.calendar());
    m_hero->setLocale(m_model.chosenLocale());
    m_hero->setFocusPolicy(Qt::NoFocus);
    m_hero->setGeometry(box->rect());
    box->setGraphicsEffect(MomentHero::makeShadow(box));
    auto *share = new QuickShareButton(RoundButtonSurface::hero(), 28, box);
    share->setObjectName(QStringLiteral("heroShare"));
    FocusKeys::setKey(share, QStringLiteral("heroShare"));
    auto *pin = new QuickPinButton(featured.pinned, RoundButtonSurface::hero(), 28, box);
    pin->setObjectName(QStringLiteral("heroPin"));
    FocusKeys::setKey(pin, QStringLiteral("heroPin"));
    placeCornerButtons({share, pin}, box->rect(), 10, 6);
    m_chain << share << pin;
    connect(share, &QAbstractButton::clicked, this, &MenuPopover::shareFeatured);
    connect(pin, &QAbstractButton::clicked, this, &MenuPopover::togglePinFeatured);
    return box;
}

QWidget *MenuPopover::buildSwitcher()
{
    const SurfacePalette palette = currentPalette();
    auto *switcher = new QWidget;
    switcher->setObjectName(QStringLiteral("pinnedSwitcher"));
    auto *row = new QHBoxLayout(switcher);
    row->setContentsMargins(4 - FocusRing::reach, 0, 4 - FocusRing::reach, 0);
    row->setSpacing(8 - FocusRing::reach);
    auto *previous = arrowButton(QStringLiteral("chevron.left"));
    previous->setObjectName(QStringLiteral("previousPinned"));
    FocusKeys::setKey(previous, QStringLiteral("previousPinned"));
    previous->setAccessibleName(Text::key(u"Previous Pinned Moment"));
    connect(previous, &QAbstractButton::clicked, this, [this] { stepPinned(-1); });
    row->addWidget(previous);
    m_chain << previous;

    auto *dots = new QHBoxLayout;
    dots->setSpacing(5);
    dots->addStretch(1);
    for (int i = 0; i < m_content.pinned.size(); ++i) {
        const Moment moment = m_content.pinned.at(i);
        const bool active = i == m_content.activeIndex;
        auto *dot = new PaintedButton(QSize(active ? 16 : 6, 12), 1.0, [active](QPainter &painter, const QRectF &face) {
            const QRectF capsule(face.left(), face.center().y() - 3, face.width(), 6);
            painter.setPen(Qt::NoPen);
            painter.setBrush(active ? accent : Color::withOpacity(currentPalette().ink(), 0.18));
            painter.drawRoundedRect(capsule, 3, 3);
        });
        dot->setObjectName(QStringLiteral("pinnedDot-") + moment.id);
        FocusKeys::setKey(dot, QStringLiteral("dot:") + moment.id);
        dot->setAccessibleName(m_model.displayTitle(moment));
        dot->setCheckable(true);
        dot->setChecked(active);
        connect(dot, &QAbstractButton::clicked, this, [this, moment] { m_model.focusPinned(moment); });
        dots->addWidget(dot);
        m_chain << dot;
    }
    dots->addStretch(1);
    row->addLayout(dots, 1);

    QFont counterFont = Typography::font(TextStyle::caption2, QFont::Bold, FontDesign::rounded);
    auto *counter = LabelKit::text(Text::format(u"%lld / %lld", m_content.activeIndex + 1, m_content.pinned.size()),
                              counterFont, palette.muted());
    counter->setObjectName(QStringLiteral("pinnedCounter"));
    row->addWidget(counter);
    auto *next = arrowButton(QStringLiteral("chevron.right"));
    next->setObjectName(QStringLiteral("nextPinned"));
    FocusKeys::setKey(next, QStringLiteral("nextPinned"));
    next->setAccessibleName(Text::key(u"Next Pinned Moment"));
    connect(next, &QAbstractButton::clicked, this, [this] { stepPinned(1); });
    row->addWidget(next);
    m_chain << next;
    return switcher;
}

QWidget *MenuPopover::buildUpNext()
{
    const SurfacePalette palette = currentPalette();
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("upNext"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    auto *heading = LabelKit::heading(Text::key(u"Up Next"), Typography::font(TextStyle::caption, QFont::Bold),
                                      palette.muted());
    column->addWidget(heading);
    const QDateTime at = now();
    for (const Moment &moment : std::as_const(m_content.upNext)) {
        MenuMomentRow::Callbacks callbacks;
        callbacks.onEdit = [this, moment] {
            openMainWindowFor();
            m_model.edit(moment);
        };
        callbacks.onShare = [this, moment] {
            openMainWindowFor();
            m_model.setShareTarget(StageRules::shareCopy(moment, m_model.calendar()));
        };
        callbacks.onTogglePin = [this, moment] { m_model.togglePin(moment); };
        auto *row = new MenuMomentRow(moment, m_model.displayTitle(moment), m_model.settings().artwork, at, palette,
                                      m_model.calendar(), m_model.chosenLocale(), callbacks);
        row->setObjectName(QStringLiteral("upNextRow-") + moment.id);
        column->addWidget(row);
        FocusKeys::setKey(row->openButton(), QStringLiteral("open:") + moment.id);
        FocusKeys::setKey(row->shareButton(), QStringLiteral("share:") + moment.id);
        FocusKeys::setKey(row->pinButton(), QStringLiteral("pin:") + moment.id);
        m_chain << row->openButton() << row->shareButton() << row->pinButton();
    }
    return section;
}

QWidget *MenuPopover::buildStaticQuickAdd()
{
    const SurfacePalette palette = currentPalette();
    auto *likeness = new QWidget;
    likeness->setObjectName(QStringLiteral("quickAddLikeness"));
    likeness->setAttribute(Qt::WA_StyledBackground);
    likeness->setStyleSheet(QStringLiteral("#quickAddLikeness { background: %1; border-radius: 8px; }")
                                .arg(palette.card().name()));
    auto *row = new QHBoxLayout(likeness);
    row->setContentsMargins(8, 8, 8, 8);
    const QFont font = Typography::font(TextStyle::caption);
    row->addWidget(LabelKit::text(Text::key(u"Quick Add"), font, palette.muted()));
    row->addStretch(1);
    const QDate day = m_model.calendar().date(now());
    row->addWidget(LabelKit::text(DateText::monthDay(day, m_model.chosenLocale()), font, palette.ink()));
    row->addWidget(LabelKit::symbol(QStringLiteral("plus"), SystemSymbols::boxSide(font.pixelSize()), palette.ink()));
    return likeness;
}

void MenuPopover::rebuild()
{
    m_pending = false;
    const SurfacePalette palette = currentPalette();
    m_content = PopoverRules::content(m_model, now());
    m_chain.clear();

    // Keyboard focus stays on the same control across a rebuild (a pin toggle rebuilds the panel).
    const std::optional<FocusKeys::Memo> focused = m_dynamic ? FocusKeys::remember(m_dynamic) : std::nullopt;

    auto *dynamic = new QWidget;
    auto *box = new QVBoxLayout(dynamic);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    box->addWidget(buildHeader());
    const std::optional<QString> shownBefore = m_hero ? std::optional(m_hero->moment().id) : std::nullopt;
    m_hero = nullptr;
    if (m_content.featured) {
        box->addWidget(buildHero(*m_content.featured));
        if (shownBefore && *shownBefore != m_content.featured->id && !m_renderDate)
            fadeIn(m_hero);
        if (m_content.pinned.size() >= 2)
            box->addWidget(buildSwitcher());
    }
    if (!m_content.upNext.isEmpty())
        box->addWidget(buildUpNext());
    if (m_renderDate)
        box->addWidget(buildStaticQuickAdd());

    if (m_dynamic) {
        delete m_body->replaceWidget(m_dynamic, dynamic);
        // Detached at once so that nothing finds the old page; deleted once its events are done.
        m_dynamic->hide();
        m_dynamic->setParent(nullptr);
        m_dynamic->deleteLater();
    } else {
        m_body->insertWidget(0, dynamic);
    }
    m_dynamic = dynamic;
    // Shown now, not when the layout gets to it, so that the focus can move into it below.
    dynamic->show();

    findChild<QWidget *>(QStringLiteral("popoverDivider"))
        ->setStyleSheet(QStringLiteral("background: %1;").arg(palette.line().name()));
    m_openButton->setPalette(palette);
    m_quitButton->setPalette(palette);
    if (m_addButton) {
        const qreal ratio = 2.0;
        m_addButton->setIcon(QIcon(QPixmap::fromImage(SystemSymbols::tinted(
            SystemSymbols::resourcePath(u"plus", QFont::Bold), QSizeF(16, 16), palette.ink(), ratio))));
    }

    // Tab follows the column from top to bottom.
    QList<QWidget *> chain = m_chain;
    if (m_quickTitle)
        chain << m_quickTitle << m_quickDate << m_addButton;
    chain << m_openButton << m_quitButton;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    if (focused)
        FocusKeys::restore(dynamic, *focused);
    update();
}

void MenuPopover::fadeIn(QWidget *widget)
{
    // Another moment took the hero's place (switcher, pin): it cross-fades in with the page timing.
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", widget);
    const Motion::Animation timing = Motion::page(VisualEnvironment::instance().reduceMotion());
    fade->setDuration(timing.durationMs);
    fade->setEasingCurve(timing.curve);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QPropertyAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void MenuPopover::openMainWindow()
{
    if (m_openMainWindow)
        m_openMainWindow();
}

void MenuPopover::openMainWindowFor()
{
    openMainWindow();
    if (m_model.destination() != Destination::all)
        m_model.setDestination(Destination::all);
}

void MenuPopover::toggleArtwork()
{
    DesktopSettings settings = m_model.settings();
    settings.artwork = PopoverRules::toggledArtwork(settings.artwork);
    m_model.setSettings(settings);
}

void MenuPopover::shareFeatured()
{
    if (!m_content.featured)
        return;
    const Moment featured = *m_content.featured;
    openMainWindowFor();
    m_model.setShareTarget(StageRules::shareCopy(featured, m_model.calendar()));
}

void MenuPopover::togglePinFeatured()
{
    if (m_content.featured)
        m_model.togglePin(*m_content.featured);
}

void MenuPopover::stepPinned(int step)
{
    const int count = int(m_content.pinned.size());
    if (count == 0)
        return;
    const int index = step < 0 ? PopoverRules::previousIndex(m_content.activeIndex, count)
                               : PopoverRules::nextIndex(m_content.activeIndex, count);
    m_model.focusPinned(m_content.pinned.at(index));
}

void MenuPopover::add()
{
    // The main window's quick add builds the moment the same way; the panel never pins it and
    // tells nothing (no message).
    if (!m_quickTitle) // the static likeness has no field
        return;
    const QString line = m_quickTitle->text();
    const std::optional<Moment> moment = StageRules::quickAddMoment(
        line, QDateTime(m_quickDate->date(), m_quickTime, m_model.calendar().timeZone()), false, m_model.now(),
        m_model.calendar());
    if (moment)
        m_model.upsert(*moment);
    m_quickTitle->clear();
}

void MenuPopover::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isWindow()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), currentPalette().bg());
}
