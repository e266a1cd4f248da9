#pragma once

#include <QWidget>

class DesktopModel;
class CapsuleButton;
class FamilyPageState;
class QLabel;

// The Personal Moments card's content: what syncing does, "Sync Moments", and the last sync
// failure while the banner does not already say it.
class FamilySyncPanel : public QWidget
{
    Q_OBJECT
public:
    FamilySyncPanel(DesktopModel &model, FamilyPageState &state, QWidget *parent = nullptr);

    CapsuleButton *syncButton() const { return m_sync; }
    QLabel *syncErrorLabel() const { return m_syncError; }

    void refresh();
    void retranslate();
    void recolour();

private:
    DesktopModel &m_model;
    FamilyPageState &m_state;
    QLabel *m_syncNote = nullptr;
    QLabel *m_syncBusy = nullptr;
    CapsuleButton *m_sync = nullptr;
    QLabel *m_syncError = nullptr;
};
