#pragma once

#include <QWidget>

#include <functional>

class DesktopModel;
class LinkModePill;
class QLabel;
class CapsuleButton;
class WarmSwitchToggle;

// The share options: the card's artwork style, whether it shows the exact date and the notes,
// and which link "Copy Link" makes. Every choice is written into the model's share options at
// once (which stores them), so they hold everywhere a moment is shared and across restarts.
class ShareConfigControls : public QWidget
{
    Q_OBJECT
public:
    // `openFamily` shows "Sign in for Short Links" while signed out; without it the link is never
    // offered.
    ShareConfigControls(DesktopModel &model, bool hasNotes, std::function<void()> openFamily = {},
                        QWidget *parent = nullptr);

    void setHasNotes(bool hasNotes);

    CapsuleButton *clayButton() const { return m_clay; }
    CapsuleButton *islandButton() const { return m_island; }
    WarmSwitchToggle *exactDateToggle() const { return m_exactDate; }
    WarmSwitchToggle *notesToggle() const { return m_notes; }
    QLabel *notesCaption() const { return m_notesCaption; }
    CapsuleButton *signInButton() const { return m_signIn; }
    LinkModePill *offlinePill() const { return m_offline; }
    LinkModePill *cloudPill() const { return m_cloud; }

    // The short-link site's host and path stem shown under the cloud choice.
    static QString shortLinkStem();

private:
    void refresh();
    void updateColours();
    QLabel *sectionLabel(const QString &key, QFont::Weight weight);

    DesktopModel &m_model;
    bool m_hasNotes;
    std::function<void()> m_openFamily;
    QList<std::pair<QLabel *, QString>> m_labels;
    CapsuleButton *m_clay;
    CapsuleButton *m_island;
    WarmSwitchToggle *m_exactDate;
    WarmSwitchToggle *m_notes;
    QLabel *m_notesCaption;
    CapsuleButton *m_signIn;
    LinkModePill *m_offline;
    LinkModePill *m_cloud;
    QWidget *m_divider;
    QWidget *m_picker;
};
