#include "QuorlinMac/family/FamilyAccountPanel.h"

#include "QuorlinMac/family/FamilyButtonLook.h"
#include "QuorlinMac/family/FamilyLook.h"
#include "QuorlinMac/family/FamilyPageState.h"
#include "QuorlinMac/family/FieldBox.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace FamilyLook;

FamilyAccountPanel::FamilyAccountPanel(DesktopModel &model, FamilyPageState &state, QWidget *parent)
    : QWidget(parent), m_model(model), m_state(state)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_planNote = textLabel(Typography::font(TextStyle::body), true);
    column->addWidget(m_planNote);

    auto *account = new QHBoxLayout;
    account->setSpacing(12);
    m_badge = new QLabel;
    m_badge->setFixedSize(40, 40);
    account->addWidget(m_badge);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    m_accountTitle = textLabel(Typography::font(TextStyle::headline, QFont::Bold, FontDesign::rounded));
    m_accountTitle->setObjectName(QStringLiteral("accountTitle"));
    m_accountCaption = textLabel(Typography::font(TextStyle::caption));
    m_accountCaption->setObjectName(QStringLiteral("accountCaption"));
    names->addWidget(m_accountTitle);
    names->addWidget(m_accountCaption);
    account->addLayout(names, 1);
    account->addSpacing(12);
    m_refresh = FamilyButtonLook::make(FamilyButtonLook::Kind::warm, QStringLiteral("Refresh"),
                                       QStringLiteral("arrow.clockwise"));
    m_refresh->setObjectName(QStringLiteral("refreshAccount"));
    connect(m_refresh, &QAbstractButton::clicked, this,
            [this] { m_state.queue(FamilyPageState::ActionKind::refresh); });
    m_signOut = FamilyButtonLook::make(FamilyButtonLook::Kind::warm, QStringLiteral("Sign Out"));
    m_signOut->setObjectName(QStringLiteral("signOut"));
    connect(m_signOut, &QAbstractButton::clicked, this,
            [this] { m_state.queue(FamilyPageState::ActionKind::signOut); });
    account->addWidget(m_refresh);
    account->addSpacing(8 - account->spacing());
    account->addWidget(m_signOut);
    column->addLayout(account);

    column->addWidget(buildRoster());
    column->addWidget(buildJoinRow());

    m_busy = textLabel(Typography::font(TextStyle::caption));
    m_busy->setObjectName(QStringLiteral("familyBusy"));
    column->addWidget(m_busy);
}

QLineEdit *FamilyAccountPanel::inviteField() const { return m_inviteBox->edit(); }

QWidget *FamilyAccountPanel::buildRoster()
{
    m_roster = new QWidget;
    auto *roster = new QVBoxLayout(m_roster);
    roster->setContentsMargins(0, 0, 0, 0);
    roster->setSpacing(12);
    auto *heading = new QHBoxLayout;
    m_rosterHeading = textLabel(Typography::font(TextStyle::callout, QFont::DemiBold));
    m_memberCount = textLabel(Typography::font(TextStyle::caption));
    m_memberCount->setObjectName(QStringLiteral("memberCount"));
    heading->addWidget(m_rosterHeading);
    heading->addStretch(1);
    heading->addWidget(m_memberCount);
    roster->addLayout(heading);
    m_rosterRows = new QVBoxLayout;
    m_rosterRows->setSpacing(8);
    roster->addLayout(m_rosterRows);
    m_copyInvite = FamilyButtonLook::make(FamilyButtonLook::Kind::warm, QStringLiteral("Copy Invite Code"),
                                          QStringLiteral("document.on.document"));
    m_copyInvite->setObjectName(QStringLiteral("copyInvite"));
    connect(m_copyInvite, &QAbstractButton::clicked, &m_state, &FamilyPageState::copyInviteCode);
    roster->addWidget(m_copyInvite, 0, Qt::AlignLeft);
    return m_roster;
}

QWidget *FamilyAccountPanel::buildJoinRow()
{
    m_joinRow = new QWidget;
    auto *join = new QHBoxLayout(m_joinRow);
    join->setContentsMargins(0, 0, 0, 0);
    join->setSpacing(10);
    FieldBox::Look look;
    m_inviteBox = new FieldBox(QString(), look);
    m_inviteBox->setMaximumWidth(235 + 2 * 4);
    QLineEdit *field = m_inviteBox->edit();
    field->setObjectName(QStringLiteral("inviteField"));
    field->setFont(Typography::font(TextStyle::body));
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(field, &QLineEdit::textEdited, &m_model, &DesktopModel::setInboundInvite);
    connect(field, &QLineEdit::returnPressed, &m_state, &FamilyPageState::joinFamily);
    join->addWidget(m_inviteBox, 1);
    m_join = FamilyButtonLook::make(FamilyButtonLook::Kind::warmProminent, QStringLiteral("Join Family Space"));
    m_join->setObjectName(QStringLiteral("joinFamily"));
    connect(m_join, &QAbstractButton::clicked, &m_state, &FamilyPageState::joinFamily);
    join->addWidget(m_join);
    join->addStretch(1);
    return m_joinRow;
}

void FamilyAccountPanel::refresh()
{
    const FamilyPageState &state = m_state;
    const bool busy = state.isBusy();
    using Kind = FamilyPageState::ActionKind;
    refreshAccount();
    m_refresh->setEnabled(!busy);
    m_signOut->setEnabled(!busy);
    m_refresh->setLoading(state.isRunning(Kind::refresh));
    m_signOut->setLoading(state.isRunning(Kind::signOut));
    rebuildRoster();
    const auto &family = state.family();
    m_roster->setVisible(family.has_value());
    m_copyInvite->setVisible(family && family->invite);
    m_joinRow->setVisible(!family);
    if (inviteField()->text() != m_model.inboundInvite())
        inviteField()->setText(m_model.inboundInvite());
    m_join->setEnabled(!busy && FamilyPageState::isInviteCode(m_model.inboundInvite().trimmed()));
    m_join->setLoading(state.isRunning(Kind::join));
    m_busy->setVisible(busy);
}

// The account's name, its caption and the badge of the way it signed in.
void FamilyAccountPanel::refreshAccount()
{
    const auto session = m_model.cloudSession();
    if (!session)
        return;
    const SurfacePalette colours = surface();
    const auto provider = session->provider;
    const QString method = provider == u"google" ? Text::key(u"Signed in with Google")
        : provider == u"email"                   ? Text::key(u"Signed in with Email")
                                                 : Text::key(u"Signed in with Apple");
    const QString region = session->region == CloudRegion::us ? Text::key(u"US Cloud") : Text::key(u"EU Cloud");
    m_accountTitle->setText(session->displayName ? *session->displayName : session->email ? *session->email : method);
    QStringList caption;
    if (session->email && session->displayName)
        caption.append(*session->email);
    caption << method << region;
    m_accountCaption->setText(caption.join(QStringLiteral(" · ")));
    const qreal ratio = devicePixelRatioF();
    QPixmap badge(QSize(40, 40) * ratio);
    badge.setDevicePixelRatio(ratio);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours.line(), 1));
    p.setBrush(colours.sunken());
    p.drawEllipse(QRectF(0.5, 0.5, 39, 39));
    if (provider == u"google")
        FamilyButtonLook::paintGoogleMark(p, QRectF(11, 11, 18, 18));
    else if (provider == u"email")
        SystemSymbols::paint(p, QRectF(11, 11, 18, 18), u"envelope.fill", coral(), QFont::DemiBold);
    else
        SystemSymbols::paint(p, QRectF(11, 11, 18, 18), u"apple.logo", colours.ink(), QFont::DemiBold);
    p.end();
    m_badge->setPixmap(badge);
}

void FamilyAccountPanel::rebuildRoster()
{
    const auto &family = m_state.family();
    if (family == m_shownFamily)
        return;
    m_shownFamily = family;
    while (QLayoutItem *item = m_rosterRows->takeAt(0)) {
        if (QLayout *row = item->layout()) {
            while (QLayoutItem *inner = row->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item;
    }
    if (!family)
        return;
    const SurfacePalette colours = surface();
    m_memberCount->setText(Text::format(u"%lld / %lld", qint64(family->members.size()), family->cap));
    for (const FamilySpace::Member &member : family->members) {
        const bool organizer = member.accountId == family->ownerId;
        auto *row = new QHBoxLayout;
        auto *icon = new QLabel;
        icon->setFixedSize(20, 20);
        icon->setPixmap(symbolPixmap(organizer ? u"person.crop.circle.badge.checkmark" : u"person.crop.circle", 18,
                                     colours.muted(), devicePixelRatioF()));
        row->addWidget(icon);
        QLabel *name = textLabel(Typography::font(TextStyle::body));
        name->setObjectName(QStringLiteral("memberName"));
        name->setText(member.displayName);
        colour(name, colours.ink());
        row->addWidget(name);
        if (organizer) {
            QLabel *role = textLabel(Typography::font(TextStyle::caption));
            role->setText(Text::key(u"Organizer"));
            colour(role, colours.muted());
            row->addWidget(role);
        }
        row->addStretch(1);
        m_rosterRows->addLayout(row);
    }
}

QStringList FamilyAccountPanel::rosterNames() const
{
    QStringList names;
    for (QLabel *label : m_roster->findChildren<QLabel *>(QStringLiteral("memberName")))
        names.append(label->text());
    return names;
}

void FamilyAccountPanel::retranslate()
{
    m_planNote->setText(Text::key(u"Up to 4 family members count down together for free."));
    m_rosterHeading->setText(Text::key(u"Shared Family Space"));
    inviteField()->setPlaceholderText(Text::key(u"Six-digit invite code"));
    inviteField()->setAccessibleName(Text::key(u"Six-digit invite code"));
    m_busy->setText(Text::key(u"Working…"));
}

void FamilyAccountPanel::recolour()
{
    const SurfacePalette colours = surface();
    for (QLabel *label : {m_accountTitle, m_rosterHeading})
        colour(label, colours.ink());
    for (QLabel *label : {m_planNote, m_accountCaption, m_memberCount, m_busy})
        colour(label, colours.muted());
    m_inviteBox->setPalette(colours);
}
