// The menu-bar panel's sections, each built from what the panel shows now; their controls join the
// panel's Tab chain in column order.
#include "QuorlinMac/menubar/MenuPopover.h"

#include "QuorlinMac/menubar/LabelKit.h"
#include "QuorlinMac/menubar/MenuMomentRow.h"
#include "QuorlinMac/menubar/PaintedButton.h"
#include "QuorlinMac/menubar/PopoverLook.h"
#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/UpNextHeroCard.h"
#include "QuorlinMac/window/StageRules.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/FocusRing.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PopoverLook;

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
    options.clock = [this] { return m_model.now(); };
    options.shadow = false;
    m_hero =
        new MomentHero(featured, m_model.displayTitle(featured), m_model.settings().artwork, palette, options, box);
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
            painter.setBrush(active ? accent() : Color::withOpacity(currentPalette().ink(), 0.18));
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
    auto *heading =
        LabelKit::heading(Text::key(u"Up Next"), Typography::font(TextStyle::caption, QFont::Bold), palette.muted());
    column->addWidget(heading);
    for (const Moment &moment : std::as_const(m_content.upNext)) {
        MenuMomentRow *row = makeUpNextRow(moment);
        column->addWidget(row);
        m_chain << row->openButton() << row->shareButton() << row->pinButton();
    }
    return section;
}

MenuMomentRow *MenuPopover::makeUpNextRow(const Moment &moment)
{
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
    auto *row = new MenuMomentRow(moment, m_model.displayTitle(moment), m_model.settings().artwork, now(),
                                  currentPalette(), m_model.calendar(), m_model.chosenLocale(), callbacks);
    row->setObjectName(QStringLiteral("upNextRow-") + moment.id);
    FocusKeys::setKey(row->openButton(), QStringLiteral("open:") + moment.id);
    FocusKeys::setKey(row->shareButton(), QStringLiteral("share:") + moment.id);
    FocusKeys::setKey(row->pinButton(), QStringLiteral("pin:") + moment.id);
    return row;
}

QWidget *MenuPopover::buildStaticQuickAdd()
{
    const SurfacePalette palette = currentPalette();
    auto *likeness = new QWidget;
    likeness->setObjectName(QStringLiteral("quickAddLikeness"));
    likeness->setAttribute(Qt::WA_StyledBackground);
    likeness->setStyleSheet(
        QStringLiteral("#quickAddLikeness { background: %1; border-radius: 8px; }").arg(palette.card().name()));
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
