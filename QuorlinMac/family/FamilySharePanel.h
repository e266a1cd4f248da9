#pragma once

#include <QStringList>
#include <QWidget>

class DesktopModel;
class CapsuleButton;
class FamilyPageState;
class FieldBox;
class QComboBox;
class QLineEdit;

// The "Share a moment" card's content: a pasted link to import, and a chosen moment to copy as
// an offline link or, signed in, as a short link.
class FamilySharePanel : public QWidget
{
    Q_OBJECT
public:
    FamilySharePanel(DesktopModel &model, FamilyPageState &state, QWidget *parent = nullptr);

    QLineEdit *linkField() const;
    CapsuleButton *importButton() const { return m_import; }
    QComboBox *momentPicker() const { return m_picker; }
    CapsuleButton *copyLinkButton() const { return m_copyLink; }
    CapsuleButton *shortLinkButton() const { return m_shortLink; }

    void refresh();
    void retranslate();
    void recolour();
    // Lists the model's moments in the picker when they changed.
    void rebuildPicker();

private:
    QWidget *buildMomentRow();

    DesktopModel &m_model;
    FamilyPageState &m_state;
    FieldBox *m_linkBox = nullptr;
    CapsuleButton *m_import = nullptr;
    QWidget *m_momentRow = nullptr;
    QComboBox *m_picker = nullptr;
    CapsuleButton *m_copyLink = nullptr;
    CapsuleButton *m_shortLink = nullptr;
    QStringList m_pickerIds;
};
