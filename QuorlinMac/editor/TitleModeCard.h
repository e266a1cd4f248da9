#pragma once

#include "QuorlinMac/editor/EditorCard.h"

#include <optional>

class DesktopModel;
class CapsuleButton;
class EditorCopy;
class EditorPill;
class QComboBox;
class QLineEdit;

// "Title & Mode": the title field, the countdown / count-up pills, the pin button and the event
// type. Writes the working copy only; changing the type leaves repeat and theme as they are.
class TitleModeCard : public EditorCard
{
    Q_OBJECT
public:
    // `stillImage`: the title as plain text and the type as a label, for a still picture.
    TitleModeCard(EditorCopy &copy, bool stillImage = false, QWidget *parent = nullptr);

    QLineEdit *titleField() const { return m_title; }
    EditorPill *countdownPill() const { return m_countdown; }
    EditorPill *countupPill() const { return m_countup; }
    CapsuleButton *pinButton() const { return m_pin; }
    QComboBox *typePicker() const { return m_type; }

    void refresh();

private:
    EditorCopy &m_copy;
    QLineEdit *m_title;
    EditorPill *m_countdown;
    EditorPill *m_countup;
    CapsuleButton *m_pin;
    QComboBox *m_type;
    CapsuleButton *m_typeLabel = nullptr;
    bool m_still;
    std::optional<ColorScheme> m_styledScheme;
};
