#pragma once

#include "QuorlinMac/family/FamilyPageState.h"

#include "Shared/page/WorkspacePage.h"

class ArtImage;
class DesktopModel;
class FamilyBanner;
class FamilyButton;
class FamilyCard;
class FieldBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

// The "Family & Share" page: signing in (Google in the browser, or a code sent by e-mail), the
// account with its Family Space and personal sync, and sharing or importing moment links. Every
// cloud action goes through the page state's single work slot; the widgets only show that state.
class FamilyView : public WorkspacePage
{
    Q_OBJECT
public:
    explicit FamilyView(DesktopModel &model, QWidget *parent = nullptr);
    ~FamilyView() override;

    FamilyPageState &state() const { return *m_state; }

    // The controls, for tests and the focus order.
    QLineEdit *emailField() const;
    QLineEdit *codeField() const;
    FamilyButton *sendButton() const { return m_send; }
    FamilyButton *verifyButton() const { return m_verify; }
    FamilyButton *resendButton() const { return m_resend; }
    FamilyButton *changeEmailButton() const { return m_changeEmail; }
    FamilyButton *googleButton() const { return m_google; }
    FamilyButton *googleCancelButton() const { return m_googleCancel; }
    FamilyButton *refreshButton() const { return m_refresh; }
    FamilyButton *signOutButton() const { return m_signOut; }
    FamilyButton *syncButton() const { return m_sync; }
    QLineEdit *inviteField() const;
    FamilyButton *joinButton() const { return m_join; }
    FamilyButton *copyInviteButton() const { return m_copyInvite; }
    QLineEdit *linkField() const;
    FamilyButton *importButton() const { return m_import; }
    QComboBox *momentPicker() const { return m_picker; }
    FamilyButton *copyLinkButton() const { return m_copyLink; }
    FamilyButton *shortLinkButton() const { return m_shortLink; }
    FamilyBanner *banner() const { return m_banner; }
    QWidget *signedOutView() const { return m_signedOut; }
    QWidget *signedInView() const { return m_signedIn; }
    FamilyCard *personalSyncCard() const { return m_personalCard; }
    QLabel *accountTitle() const { return m_accountTitle; }
    QLabel *accountCaption() const { return m_accountCaption; }
    QLabel *memberCount() const { return m_memberCount; }
    QStringList rosterNames() const;
    QLabel *invitationNote() const { return m_inviteNote; }
    bool showsInvitationNote() const;
    QLabel *syncErrorLabel() const { return m_syncError; }

private:
    QWidget *buildSignedOut();
    QWidget *buildEmailStep();
    QWidget *buildCodeStep();
    QWidget *buildSignedIn();
    QWidget *buildPersonalSync();
    QWidget *buildShare();
    void refreshView();
    void refreshTexts();
    void refreshColours();
    void rebuildRoster();
    void rebuildPicker();

    DesktopModel &m_model;
    std::unique_ptr<FamilyPageState> m_state;
    QWidget *m_content = nullptr;

    FamilyCard *m_familyCard = nullptr;
    FamilyCard *m_personalCard = nullptr;
    FamilyCard *m_shareCard = nullptr;
    FamilyBanner *m_banner = nullptr;

    // Signed out.
    QWidget *m_signedOut = nullptr;
    ArtImage *m_mascot = nullptr;
    QLabel *m_signInTitle = nullptr;
    QLabel *m_signInLine = nullptr;
    QList<std::pair<QLabel *, QLabel *>> m_benefits;
    QList<QLabel *> m_benefitIcons;
    QWidget *m_panel = nullptr;
    FamilyButton *m_google = nullptr;
    FamilyButton *m_googleCancel = nullptr;
    QLabel *m_googleWaiting = nullptr;
    QLabel *m_separator = nullptr;
    QStackedWidget *m_emailSteps = nullptr;
    FieldBox *m_emailBox = nullptr;
    FamilyButton *m_send = nullptr;
    QLabel *m_codePrompt = nullptr;
    FamilyButton *m_changeEmail = nullptr;
    FieldBox *m_codeBox = nullptr;
    FamilyButton *m_verify = nullptr;
    FamilyButton *m_resend = nullptr;
    QLabel *m_inviteNote = nullptr;
    QWidget *m_inviteNotePlate = nullptr;

    // Signed in.
    QWidget *m_signedIn = nullptr;
    QLabel *m_planNote = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_accountTitle = nullptr;
    QLabel *m_accountCaption = nullptr;
    FamilyButton *m_refresh = nullptr;
    FamilyButton *m_signOut = nullptr;
    QWidget *m_roster = nullptr;
    QVBoxLayout *m_rosterRows = nullptr;
    QLabel *m_rosterHeading = nullptr;
    QLabel *m_memberCount = nullptr;
    FamilyButton *m_copyInvite = nullptr;
    QWidget *m_joinRow = nullptr;
    FieldBox *m_inviteBox = nullptr;
    FamilyButton *m_join = nullptr;
    QLabel *m_busy = nullptr;

    // Personal sync.
    QLabel *m_syncNote = nullptr;
    QLabel *m_syncBusy = nullptr;
    FamilyButton *m_sync = nullptr;
    QLabel *m_syncError = nullptr;

    // Share.
    FieldBox *m_linkBox = nullptr;
    FamilyButton *m_import = nullptr;
    QWidget *m_momentRow = nullptr;
    QComboBox *m_picker = nullptr;
    FamilyButton *m_copyLink = nullptr;
    FamilyButton *m_shortLink = nullptr;

    std::optional<FamilySpace> m_shownFamily;
    QStringList m_pickerIds;
};
