#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QDialog>

class DesktopModel;
class QLineEdit;

// The share sheet in its least form: the moment's offline link with a button that copies it.
// Closing it clears the model's share target.
class ShareMomentDialog : public QDialog
{
    Q_OBJECT
public:
    ShareMomentDialog(const Moment &moment, DesktopModel &model, QWidget *parent = nullptr);

    const Moment &moment() const { return m_moment; }
    QLineEdit *linkField() const { return m_link; }

private:
    Moment m_moment;
    QLineEdit *m_link;
};
