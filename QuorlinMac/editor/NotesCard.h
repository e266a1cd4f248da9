#pragma once

#include "QuorlinMac/editor/EditorCard.h"

#include <optional>

class EditorCopy;
class QLabel;
class QPlainTextEdit;

// "Notes": the moment's free text, as typed. The field opens two lines high and grows to four,
// scrolling beyond; Tab leaves it.
class NotesCard : public EditorCard
{
    Q_OBJECT
public:
    // `stillImage`: the trimmed notes (or the placeholder) as a text without a line limit.
    explicit NotesCard(EditorCopy &copy, bool stillImage = false, QWidget *parent = nullptr);

    QPlainTextEdit *notesField() const { return m_notes; }
    void refresh();

private:
    void fitHeight();

    EditorCopy &m_copy;
    QPlainTextEdit *m_notes;
    QLabel *m_still = nullptr;
    std::optional<ColorScheme> m_styledScheme;
};
