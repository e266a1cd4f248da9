#include "QuorlinMac/family/FamilyView.h"

#include "QuorlinMac/family/FamilyBanner.h"
#include "QuorlinMac/family/FamilyButton.h"
#include "QuorlinMac/family/FamilyCard.h"
#include "QuorlinMac/family/FieldBox.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/art/ArtImage.h"
#include "Shared/components/FocusRing.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"
#include "QuorlinBuildSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace {

enum class Ink { ink, muted, coral };

QLabel *textLabel(const QFont &font, bool wraps = false)
{
    auto *label = new QLabel;
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    return label;
}

void colour(QLabel *label, const QColor &color)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
}

QPixmap symbolPixmap(QStringView symbol, double side, const QColor &color, qreal ratio)
{
    return QPixmap::fromImage(SystemSymbols::tinted(SystemSymbols::resourcePath(symbol, QFont::DemiBold),
                                                    QSizeF(side, side), color, ratio));
}

QColor coral()
{
    return Color::quorlinHex(u"#E34C27");
}

// A plain frame painted with a fill and a border (the sign-in panel, the invitation note).
class Plate : public QWidget
{
public:
    std::function<void(QPainter &, const QRectF &)> painter;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (painter)
            painter(p, QRectF(rect()));
    }
};

SurfacePalette surface()
{
    return VisualEnvironment::instance().palette();
}

// The moment picker: the style sheet draws its field, this its up-and-down chevron.
class MomentPicker : public QComboBox
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QComboBox::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        SystemSymbols::paint(p, QRectF(width() - 26, height() / 2.0 - 6, 12, 12), u"chevron.up.chevron.down",
                             surface().muted(), QFont::DemiBold);
    }
};

} // namespace

FamilyView::FamilyView(DesktopModel &model, QWidget *parent)
    : WorkspacePage(QStringLiteral("Family & Share"), true, new QWidget, parent), m_model(model),
      m_state(std::make_unique<FamilyPageState>(model))
{
    setObjectName(QStringLiteral("familyPage"));
    m_content = content();
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(WorkspacePage::spacing);

    m_familyCard = new FamilyCard(QStringLiteral("Family Space"), QStringLiteral("person.2.fill"));
    m_signedOut = buildSignedOut();
    m_signedIn = buildSignedIn();
    m_familyCard->body()->addWidget(m_signedOut);
    m_familyCard->body()->addWidget(m_signedIn);
    layout->addWidget(m_familyCard);

    m_personalCard = new FamilyCard(QStringLiteral("Personal Moments"), QStringLiteral("icloud"));
    m_personalCard->body()->addWidget(buildPersonalSync());
    layout->addWidget(m_personalCard);

    m_shareCard = new FamilyCard(QStringLiteral("Share a moment"), QStringLiteral("link"));
    m_shareCard->body()->addWidget(buildShare());
    layout->addWidget(m_shareCard);

    m_banner = new FamilyBanner;
    m_banner->setObjectName(QStringLiteral("familyBanner"));
    m_banner->hide();
    layout->addWidget(m_banner);
    layout->addStretch(1);

    connect(m_state.get(), &FamilyPageState::changed, this, &FamilyView::refreshView);
    connect(&model, &DesktopModel::momentsChanged, this, &FamilyView::rebuildPicker);
    connect(&model, &DesktopModel::settingsChanged, this, &FamilyView::rebuildPicker);
    connect(&Localization::instance(), &Localization::languageChanged, this, [this] {
        refreshTexts();
        rebuildPicker();
        m_shownFamily.reset();
        refreshView();
    });
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] {
        refreshColours();
        m_shownFamily.reset();
        refreshView();
    });

    refreshTexts();
    refreshColours();
    rebuildPicker();
    refreshView();
    // Each visit re-reads the account once.
    if (model.cloudSession())
        m_state->queue(FamilyPageState::ActionKind::refresh);
}

FamilyView::~FamilyView() = default;

QLineEdit *FamilyView::emailField() const { return m_emailBox->edit(); }
QLineEdit *FamilyView::codeField() const { return m_codeBox->edit(); }
QLineEdit *FamilyView::inviteField() const { return m_inviteBox->edit(); }
QLineEdit *FamilyView::linkField() const { return m_linkBox->edit(); }

QWidget *FamilyView::buildSignedOut()
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto *row = new QHBoxLayout;
    row->setSpacing(26);
    row->setAlignment(Qt::AlignTop);
    column->addLayout(row);

    auto *intro = new QVBoxLayout;
    intro->setSpacing(18);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(14);
    m_mascot = new ArtImage(QStringLiteral("mascot-clay"));
    m_mascot->setFixedSize(58, 58);
    titleRow->addWidget(m_mascot, 0, Qt::AlignVCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    m_signInTitle = textLabel(Typography::system(20, QFont::Bold, FontDesign::rounded));
    m_signInLine = textLabel(Typography::font(TextStyle::callout), true);
    titles->addWidget(m_signInTitle);
    titles->addWidget(m_signInLine);
    titleRow->addLayout(titles, 1);
    intro->addLayout(titleRow);
    auto *benefits = new QVBoxLayout;
    benefits->setSpacing(12);
    for (int i = 0; i < 3; ++i) {
        auto *benefit = new QHBoxLayout;
        benefit->setSpacing(11);
        auto *icon = new QLabel;
        icon->setFixedSize(32, 32);
        icon->setAlignment(Qt::AlignCenter);
        m_benefitIcons.append(icon);
        benefit->addWidget(icon, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel *title = textLabel(Typography::font(TextStyle::subheadline, QFont::DemiBold, FontDesign::rounded));
        QLabel *subtitle = textLabel(Typography::font(TextStyle::caption), true);
        texts->addWidget(title);
        texts->addWidget(subtitle);
        benefit->addLayout(texts, 1);
        benefits->addLayout(benefit);
        m_benefits.append(std::pair<QLabel *, QLabel *>(title, subtitle));
    }
    intro->addLayout(benefits);
    intro->addStretch(1);
    row->addLayout(intro, 1);

    auto *panel = new Plate;
    m_panel = panel;
    panel->setFixedWidth(368);
    panel->painter = [](QPainter &p, const QRectF &r) {
        const SurfacePalette colours = surface();
        p.setPen(QPen(colours.line(), 1));
        p.setBrush(Color::withOpacity(colours.sunken(), colours.isDark() ? 0.65 : 0.72));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    };
    auto *controls = new QVBoxLayout(panel);
    controls->setContentsMargins(16, 16, 16, 16);
    controls->setSpacing(11);
    m_google = new FamilyButton(FamilyButton::Kind::google, QString());
    m_google->setObjectName(QStringLiteral("googleSignIn"));
    connect(m_google, &QAbstractButton::clicked, this,
            [this] { m_state->queue(FamilyPageState::ActionKind::googleSignIn); });
    controls->addWidget(m_google);
    auto *waitingRow = new QHBoxLayout;
    waitingRow->setSpacing(10);
    m_googleWaiting = textLabel(Typography::font(TextStyle::caption), true);
    m_googleCancel = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Cancel"));
    connect(m_googleCancel, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::cancelGoogleSignIn);
    waitingRow->addWidget(m_googleWaiting, 1);
    waitingRow->addWidget(m_googleCancel);
    controls->addLayout(waitingRow);

    auto *separator = new QHBoxLayout;
    separator->setSpacing(12);
    auto rule = [] {
        auto *line = new Plate;
        line->setFixedHeight(1);
        line->painter = [](QPainter &p, const QRectF &r) { p.fillRect(r, surface().line()); };
        return line;
    };
    m_separator = textLabel(Typography::font(TextStyle::caption, QFont::Medium));
    separator->addWidget(rule(), 1, Qt::AlignVCenter);
    separator->addWidget(m_separator);
    separator->addWidget(rule(), 1, Qt::AlignVCenter);
    controls->addLayout(separator);

    m_emailSteps = new QStackedWidget;
    m_emailSteps->addWidget(buildEmailStep());
    m_emailSteps->addWidget(buildCodeStep());
    controls->addWidget(m_emailSteps);
    row->addWidget(panel, 0, Qt::AlignTop);

    auto *note = new Plate;
    m_inviteNotePlate = note;
    note->painter = [](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(Color::withOpacity(Color::quorlinHex(u"#FF754F"), 0.12));
        p.drawRoundedRect(r, 10, 10);
        SystemSymbols::paint(p, QRectF(12, r.center().y() - 8, 16, 16), u"ticket", coral(), QFont::DemiBold);
    };
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(12 + 16 + 8, 8, 12, 8);
    m_inviteNote = textLabel(Typography::font(TextStyle::callout), true);
    m_inviteNote->setObjectName(QStringLiteral("invitationNote"));
    noteRow->addWidget(m_inviteNote, 1);
    column->addWidget(note);
    return view;
}

QWidget *FamilyView::buildEmailStep()
{
    auto *step = new QWidget;
    auto *column = new QVBoxLayout(step);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    FieldBox::Look look;
    look.radius = 12;
    look.height = 44;
    look.onCard = true;
    m_emailBox = new FieldBox(QStringLiteral("envelope"), look);
    QLineEdit *field = m_emailBox->edit();
    field->setObjectName(QStringLiteral("emailField"));
    field->setFont(Typography::font(TextStyle::body, std::nullopt, FontDesign::rounded));
    field->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    connect(field, &QLineEdit::textEdited, m_state.get(), &FamilyPageState::setEmail);
    connect(field, &QLineEdit::returnPressed, m_state.get(), &FamilyPageState::triggerSendOTP);
    column->addWidget(m_emailBox);
    m_send = new FamilyButton(FamilyButton::Kind::coral, QStringLiteral("Send 6-Digit Code"));
    m_send->setObjectName(QStringLiteral("sendCode"));
    connect(m_send, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::triggerSendOTP);
    column->addWidget(m_send);
    return step;
}

QWidget *FamilyView::buildCodeStep()
{
    auto *step = new QWidget;
    auto *column = new QVBoxLayout(step);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *prompt = new QHBoxLayout;
    prompt->setSpacing(8);
    m_codePrompt = textLabel(Typography::font(TextStyle::callout), true);
    prompt->addWidget(m_codePrompt, 1);
    m_changeEmail = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Change email"));
    m_changeEmail->setObjectName(QStringLiteral("changeEmail"));
    connect(m_changeEmail, &QAbstractButton::clicked, this, [this] {
        m_state->changeEmail();
        emailField()->setFocus(Qt::OtherFocusReason);
    });
    prompt->addWidget(m_changeEmail, 0, Qt::AlignTop);
    column->addLayout(prompt);

    FieldBox::Look look;
    look.radius = 12;
    look.height = 46;
    look.onCard = true;
    look.border = Color::withOpacity(Color::quorlinHex(u"#FF754F"), 0.45);
    look.borderWidth = 1.2;
    m_codeBox = new FieldBox(QString(), look);
    QLineEdit *field = m_codeBox->edit();
    field->setObjectName(QStringLiteral("codeField"));
    field->setFont(Typography::system(20, QFont::Bold, FontDesign::monospaced));
    field->setAlignment(Qt::AlignCenter);
    field->setPlaceholderText(QStringLiteral("000000"));
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text != m_state->otpCode())
            m_state->setOtpCode(text);
    });
    connect(field, &QLineEdit::returnPressed, m_state.get(), &FamilyPageState::triggerVerifyOTP);
    column->addWidget(m_codeBox);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_verify = new FamilyButton(FamilyButton::Kind::coral, QStringLiteral("Verify & Sign In"));
    m_verify->setObjectName(QStringLiteral("verifyCode"));
    connect(m_verify, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::triggerVerifyOTP);
    m_resend = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Resend Code"));
    m_resend->setObjectName(QStringLiteral("resendCode"));
    connect(m_resend, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::triggerSendOTP);
    buttons->addWidget(m_verify, 1);
    buttons->addWidget(m_resend);
    column->addLayout(buttons);
    return step;
}

QWidget *FamilyView::buildSignedIn()
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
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
    m_refresh = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Refresh"), QStringLiteral("arrow.clockwise"));
    m_refresh->setObjectName(QStringLiteral("refreshAccount"));
    connect(m_refresh, &QAbstractButton::clicked, this, [this] { m_state->queue(FamilyPageState::ActionKind::refresh); });
    m_signOut = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Sign Out"));
    m_signOut->setObjectName(QStringLiteral("signOut"));
    connect(m_signOut, &QAbstractButton::clicked, this, [this] { m_state->queue(FamilyPageState::ActionKind::signOut); });
    account->addWidget(m_refresh);
    account->addSpacing(8 - account->spacing());
    account->addWidget(m_signOut);
    column->addLayout(account);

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
    m_copyInvite = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Copy Invite Code"),
                                    QStringLiteral("document.on.document"));
    m_copyInvite->setObjectName(QStringLiteral("copyInvite"));
    connect(m_copyInvite, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::copyInviteCode);
    roster->addWidget(m_copyInvite, 0, Qt::AlignLeft);
    column->addWidget(m_roster);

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
    connect(field, &QLineEdit::returnPressed, m_state.get(), &FamilyPageState::joinFamily);
    join->addWidget(m_inviteBox, 1);
    m_join = new FamilyButton(FamilyButton::Kind::warmProminent, QStringLiteral("Join Family Space"));
    m_join->setObjectName(QStringLiteral("joinFamily"));
    connect(m_join, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::joinFamily);
    join->addWidget(m_join);
    join->addStretch(1);
    column->addWidget(m_joinRow);

    m_busy = textLabel(Typography::font(TextStyle::caption));
    m_busy->setObjectName(QStringLiteral("familyBusy"));
    column->addWidget(m_busy);
    return view;
}

QWidget *FamilyView::buildPersonalSync()
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    m_syncNote = textLabel(Typography::font(TextStyle::body), true);
    row->addWidget(m_syncNote, 1);
    m_syncBusy = textLabel(Typography::font(TextStyle::caption));
    row->addWidget(m_syncBusy);
    m_sync = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Sync Moments"), QStringLiteral("arrow.clockwise"));
    m_sync->setObjectName(QStringLiteral("syncMoments"));
    connect(m_sync, &QAbstractButton::clicked, this, [this] { m_state->queue(FamilyPageState::ActionKind::syncMoments); });
    row->addWidget(m_sync);
    column->addLayout(row);
    m_syncError = textLabel(Typography::font(TextStyle::callout), true);
    m_syncError->setObjectName(QStringLiteral("syncError"));
    m_syncError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_syncError);
    return view;
}

QWidget *FamilyView::buildShare()
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto *linkRow = new QHBoxLayout;
    linkRow->setSpacing(10);
    m_linkBox = new FieldBox(QStringLiteral("link"), FieldBox::Look());
    QLineEdit *field = m_linkBox->edit();
    field->setObjectName(QStringLiteral("linkField"));
    field->setFont(Typography::font(TextStyle::body));
    connect(field, &QLineEdit::textEdited, &m_model, &DesktopModel::setInboundLink);
    connect(field, &QLineEdit::returnPressed, m_state.get(), &FamilyPageState::importLink);
    linkRow->addWidget(m_linkBox, 1);
    m_import = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Import Link"),
                                QStringLiteral("square.and.arrow.down"));
    m_import->setObjectName(QStringLiteral("importLink"));
    connect(m_import, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::importLink);
    linkRow->addWidget(m_import);
    column->addLayout(linkRow);

    m_momentRow = new QWidget;
    auto *momentRow = new QHBoxLayout(m_momentRow);
    momentRow->setContentsMargins(0, 0, 0, 0);
    momentRow->setSpacing(10);
    m_picker = new MomentPicker;
    m_picker->setFont(Typography::font(TextStyle::callout, QFont::DemiBold));
    m_picker->setObjectName(QStringLiteral("momentPicker"));
    m_picker->setMinimumWidth(220);
    m_picker->setFocusPolicy(Qt::StrongFocus);
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_pickerIds.size())
            m_state->setSelectedId(m_pickerIds.at(index));
    });
    momentRow->addWidget(m_picker);
    momentRow->addStretch(1);
    m_copyLink = new FamilyButton(FamilyButton::Kind::warm, QStringLiteral("Copy Share Link"),
                                  QStringLiteral("document.on.document"));
    m_copyLink->setObjectName(QStringLiteral("copyShareLink"));
    connect(m_copyLink, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::copyShareLink);
    m_shortLink = new FamilyButton(FamilyButton::Kind::warmProminent, QStringLiteral("Create Short Link"));
    m_shortLink->setObjectName(QStringLiteral("createShortLink"));
    connect(m_shortLink, &QAbstractButton::clicked, m_state.get(), &FamilyPageState::createShortLink);
    momentRow->addWidget(m_copyLink);
    momentRow->addWidget(m_shortLink);
    column->addWidget(m_momentRow);
    return view;
}

void FamilyView::refreshTexts()
{
    for (FamilyCard *card : {m_familyCard, m_personalCard, m_shareCard})
        card->retitle();
    m_signInTitle->setText(Text::key(u"Sign in to Quorlin"));
    m_signInLine->setText(Text::key(u"Keep your countdowns backed up and connected across every device."));
    const std::array<std::pair<QString, QString>, 3> benefits{{
        {Text::key(u"Sync across iPhone & Mac"), Text::key(u"Personal moments and pinned items stay up to date everywhere.")},
        {Text::key(u"Family Space for up to 4"), Text::key(u"Count down together with shared invites and live updates.")},
        {Text::key(u"Cloud Short Links"),
         Text::format(u"Create clean %@/s/ links that anyone on the web can open.",
                      QString::fromUtf8(BuildSettings::shareDomain))},
    }};
    for (int i = 0; i < 3; ++i) {
        m_benefits[i].first->setText(benefits[i].first);
        m_benefits[i].second->setText(benefits[i].second);
    }
    m_googleWaiting->setText(Text::key(u"Finish signing in with Google in your browser."));
    m_separator->setText(Text::key(u"or continue with email"));
    emailField()->setPlaceholderText(Text::key(u"name@example.com"));
    emailField()->setAccessibleName(Text::key(u"Email address"));
    codeField()->setAccessibleName(Text::key(u"Verification code"));
    m_planNote->setText(Text::key(u"Up to 4 family members count down together for free."));
    m_rosterHeading->setText(Text::key(u"Shared Family Space"));
    inviteField()->setPlaceholderText(Text::key(u"Six-digit invite code"));
    inviteField()->setAccessibleName(Text::key(u"Six-digit invite code"));
    m_syncNote->setText(Text::key(u"Keep your personal moments in sync across devices."));
    m_syncBusy->setText(Text::key(u"Syncing…"));
    m_busy->setText(Text::key(u"Working…"));
    linkField()->setPlaceholderText(Text::key(u"Paste a Quorlin link"));
    linkField()->setAccessibleName(Text::key(u"Quorlin link"));
    m_picker->setAccessibleName(Text::key(u"Moment"));
}

void FamilyView::refreshColours()
{
    const SurfacePalette colours = surface();
    const qreal ratio = devicePixelRatioF();
    for (FamilyCard *card : {m_familyCard, m_personalCard, m_shareCard})
        card->setPalette(colours);
    for (QLabel *label : {m_signInTitle, m_accountTitle, m_rosterHeading, m_codePrompt})
        colour(label, colours.ink());
    for (QLabel *label : {m_signInLine, m_separator, m_planNote, m_accountCaption, m_memberCount, m_syncNote,
                          m_syncBusy, m_syncError, m_busy, m_googleWaiting})
        colour(label, colours.muted());
    colour(m_inviteNote, colours.ink());
    for (const auto &[title, subtitle] : m_benefits) {
        colour(title, colours.ink());
        colour(subtitle, colours.muted());
    }
    const std::array<QString, 3> symbols{QStringLiteral("icloud"), QStringLiteral("person.2.fill"), QStringLiteral("link")};
    for (int i = 0; i < 3; ++i) {
        QPixmap tile(QSize(32, 32) * ratio);
        tile.setDevicePixelRatio(ratio);
        tile.fill(Qt::transparent);
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Color::withOpacity(Color::quorlinHex(u"#FF754F"), colours.isDark() ? 0.18 : 0.12));
        p.drawRoundedRect(QRectF(0, 0, 32, 32), 9, 9);
        SystemSymbols::paint(p, QRectF(8, 8, 16, 16), symbols[i], coral(), QFont::DemiBold);
        p.end();
        m_benefitIcons[i]->setPixmap(tile);
    }
    for (FamilyButton *button : findChildren<FamilyButton *>())
        button->setPalette(colours);
    for (FieldBox *box : {m_emailBox, m_codeBox, m_inviteBox, m_linkBox})
        box->setPalette(colours);
    // The picker sits on the same sunken field as the link, with the ring for keyboard focus.
    m_picker->setStyleSheet(QStringLiteral(
        "QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 10px;"
        " padding: 0 12px; min-height: 34px; }"
        "QComboBox:focus { border: 2px solid %4; }"
        "QComboBox::drop-down { border: none; width: 26px; } QComboBox::down-arrow { image: none; }"
        "QComboBox QAbstractItemView { background: %5; color: %2; selection-background-color: %6;"
        " selection-color: %7; }")
                                .arg(colours.sunken().name(), colours.ink().name(), colours.line().name(),
                                     FocusRing::ringColor(colours).name(), colours.card().name(),
                                     colours.accentSoft().name(), colours.onAccentSoft().name()));
    m_panel->update();
}

void FamilyView::rebuildPicker()
{
    QStringList ids;
    QStringList titles;
    for (const Moment &moment : m_model.moments()) {
        ids.append(moment.id);
        titles.append(m_model.displayTitle(moment));
    }
    QStringList shown;
    for (int i = 0; i < m_picker->count(); ++i)
        shown.append(m_picker->itemText(i));
    if (ids != m_pickerIds || titles != shown) {
        m_pickerIds = ids;
        const QSignalBlocker blocker(m_picker);
        m_picker->clear();
        m_picker->addItems(titles);
    }
    refreshView();
}

void FamilyView::rebuildRoster()
{
    const auto &family = m_state->family();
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

QStringList FamilyView::rosterNames() const
{
    QStringList names;
    for (QLabel *label : m_roster->findChildren<QLabel *>(QStringLiteral("memberName")))
        names.append(label->text());
    return names;
}

void FamilyView::refreshView()
{
    const FamilyPageState &state = *m_state;
    const SurfacePalette colours = surface();
    const auto session = m_model.cloudSession();
    const bool busy = state.isBusy();
    using Kind = FamilyPageState::ActionKind;

    m_signedOut->setVisible(!session);
    m_signedIn->setVisible(session.has_value());
    m_personalCard->setVisible(session.has_value());

    // Signed out.
    const bool googleRuns = state.isRunning(Kind::googleSignIn);
    m_google->setEnabled(!busy);
    m_google->setLoading(googleRuns);
    m_google->setDimmed(busy && !googleRuns);
    m_googleWaiting->setVisible(googleRuns);
    m_googleCancel->setVisible(googleRuns);
    const bool codeStep = state.emailStep() == FamilyPageState::EmailStep::enterCode;
    m_emailSteps->setCurrentIndex(codeStep ? 1 : 0);
    if (emailField()->text() != state.email())
        emailField()->setText(state.email());
    emailField()->setEnabled(!busy);
    m_send->setEnabled(!busy && !state.email().trimmed().isEmpty());
    m_send->setLoading(state.isRunning(Kind::sendEmailOTP));
    m_codePrompt->setText(Text::format(u"Enter the 6-digit code sent to %@", FamilyPageState::normalizedEmail(state.email())));
    m_changeEmail->setEnabled(!busy);
    if (codeField()->text() != state.otpCode())
        codeField()->setText(state.otpCode());
    codeField()->setEnabled(!busy);
    m_verify->setEnabled(!busy && state.otpCode().size() >= 6);
    m_verify->setLoading(state.isRunning(Kind::verifyEmailOTP));
    const int cooldown = state.resendCooldown();
    m_resend->setLiteralTitle(cooldown > 0 ? Text::format(u"Resend in %llds", cooldown) : Text::key(u"Resend Code"));
    m_resend->setEnabled(cooldown <= 0 && !busy);
    const QString invite = m_model.inboundInvite().trimmed();
    const bool inviteWaits = FamilyPageState::isInviteCode(invite);
    m_inviteNotePlate->setVisible(inviteWaits && !session);
    if (inviteWaits) {
        m_inviteNote->setText(Text::format(u"Sign in to use invitation %@.", invite));
        m_inviteNote->update();
    }

    // Signed in.
    if (session) {
        const auto provider = session->provider;
        const QString method = provider == u"google" ? Text::key(u"Signed in with Google")
                               : provider == u"email" ? Text::key(u"Signed in with Email")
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
            FamilyButton::paintGoogleMark(p, QRectF(11, 11, 18, 18));
        else if (provider == u"email")
            SystemSymbols::paint(p, QRectF(11, 11, 18, 18), u"envelope.fill", coral(), QFont::DemiBold);
        else
            SystemSymbols::paint(p, QRectF(11, 11, 18, 18), u"apple.logo", colours.ink(), QFont::DemiBold);
        p.end();
        m_badge->setPixmap(badge);
    }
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
    m_join->setEnabled(!busy && inviteWaits);
    m_join->setLoading(state.isRunning(Kind::join));
    m_busy->setVisible(busy);

    // Personal sync.
    const bool syncing = m_model.isSyncingMoments();
    m_syncBusy->setVisible(syncing);
    m_sync->setEnabled(!busy && !syncing);
    m_sync->setLoading(state.isRunning(Kind::syncMoments));
    const auto syncError = m_model.momentSyncError();
    const bool showSyncError = syncError && (!state.status() || *state.status() != *syncError);
    m_syncError->setVisible(showSyncError);
    if (showSyncError)
        m_syncError->setText(*syncError);

    // Share.
    if (linkField()->text() != m_model.inboundLink())
        linkField()->setText(m_model.inboundLink());
    m_import->setEnabled(!busy && !m_model.inboundLink().trimmed().isEmpty());
    m_import->setLoading(state.isRunning(Kind::importLink));
    m_momentRow->setVisible(!m_model.moments().isEmpty());
    if (const auto chosen = state.chosenMoment()) {
        const int index = int(m_pickerIds.indexOf(chosen->id));
        if (index >= 0 && m_picker->currentIndex() != index) {
            const QSignalBlocker blocker(m_picker);
            m_picker->setCurrentIndex(index);
        }
    }
    m_shortLink->setVisible(session.has_value());
    m_shortLink->setEnabled(!busy);
    m_shortLink->setLoading(state.isRunning(Kind::shortLink));

    // Banner.
    if (const auto message = state.bannerMessage())
        m_banner->present(*message, state.bannerIsError(), colours);
    else
        m_banner->hide();
}

bool FamilyView::showsInvitationNote() const
{
    return !m_inviteNotePlate->isHidden();
}
