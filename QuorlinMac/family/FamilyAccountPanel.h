#pragma once

#include "QuorlinMacCore/cloud/FamilySpace.h"

#include <QWidget>

#include <optional>

class DesktopModel;
class CapsuleButton;
class FamilyPageState;
class FieldBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The signed-in face of the Family Space card: the account with its provider badge, Refresh and
// Sign Out, the family's roster with its invite code, or the row that joins a family by code.
class FamilyAccountPanel : public QWidget
{
    Q_OBJECT
public:
    FamilyAccountPanel(DesktopModel &model, FamilyPageState &state, QWidget *parent = nullptr);

    CapsuleButton *refreshButton() const { return m_refresh; }
    CapsuleButton *signOutButton() const { return m_signOut; }
    QLineEdit *inviteField() const;
    CapsuleButton *joinButton() const { return m_join; }
    CapsuleButton *copyInviteButton() const { return m_copyInvite; }
    QLabel *accountTitle() const { return m_accountTitle; }
    QLabel *accountCaption() const { return m_accountCaption; }
    QLabel *memberCount() const { return m_memberCount; }
    QStringList rosterNames() const;

    void refresh();
    void retranslate();
    void recolour();
    // The roster is drawn again at the next refresh (new language or colours).
    void forgetRoster() { m_shownFamily.reset(); }

private:
    QWidget *buildRoster();
    QWidget *buildJoinRow();
    void refreshAccount();
    void rebuildRoster();

    DesktopModel &m_model;
    FamilyPageState &m_state;

    QLabel *m_planNote = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_accountTitle = nullptr;
    QLabel *m_accountCaption = nullptr;
    CapsuleButton *m_refresh = nullptr;
    CapsuleButton *m_signOut = nullptr;
    QWidget *m_roster = nullptr;
    QVBoxLayout *m_rosterRows = nullptr;
    QLabel *m_rosterHeading = nullptr;
    QLabel *m_memberCount = nullptr;
    CapsuleButton *m_copyInvite = nullptr;
    QWidget *m_joinRow = nullptr;
    FieldBox *m_inviteBox = nullptr;
    CapsuleButton *m_join = nullptr;
    QLabel *m_busy = nullptr;

    std::optional<FamilySpace> m_shownFamily;
};
