#pragma once

#include "QuorlinMac/editor/EditorCard.h"

#include <functional>
#include <optional>

class DesktopModel;
class CapsuleButton;
class EditorCopy;
class QLabel;
class WarmSwitchToggle;

// "Share & Export": the share card's options (stored app-wide at once, kept when the sheet is
// cancelled), the share actions on the prepared copy (unsaved edits included), and the last
// result under them. Its trailing "Family & Share" leaves the sheet for the family page.
class ShareExportCard : public EditorCard
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openFamily;
        std::function<void()> copyLink;
    };

    ShareExportCard(EditorCopy &copy, DesktopModel &model, Actions actions, QWidget *parent = nullptr);

    WarmSwitchToggle *exactDateToggle() const { return m_exactDate; }
    WarmSwitchToggle *notesToggle() const { return m_showNotes; }
    QLabel *notesCaption() const { return m_notesCaption; }
    CapsuleButton *copyLinkButton() const { return m_copyLink; }
    QLabel *feedbackLabel() const { return m_feedback; }

    void refresh(const std::optional<QString> &feedback);

private:
    EditorCopy &m_copy;
    DesktopModel &m_model;
    WarmSwitchToggle *m_exactDate;
    WarmSwitchToggle *m_showNotes;
    QLabel *m_notesCaption;
    CapsuleButton *m_copyLink;
    QLabel *m_feedback;
    bool m_showing = false;
};
