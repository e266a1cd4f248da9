#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QDialog>

class DesktopModel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

// The editor sheet in its least form: title, day, direction, pin and notes of the edited copy;
// "Save" stores it through the model, "Delete" removes a stored moment. Closing it in any way
// clears the model's draft.
class MomentEditorDialog : public QDialog
{
    Q_OBJECT
public:
    MomentEditorDialog(const Moment &moment, DesktopModel &model, QWidget *parent = nullptr);

    const Moment &original() const { return m_original; }
    // The edited copy as the controls hold it now.
    Moment edited() const;
    QLineEdit *titleField() const { return m_title; }

    void save();

private:
    Moment m_original;
    DesktopModel &m_model;
    QLineEdit *m_title;
    QDateEdit *m_date;
    QComboBox *m_direction;
    QCheckBox *m_pinned;
    QPlainTextEdit *m_notes;
};
