#pragma once

#include <QWidget>

class QLabel;
class WarmSwitch;

// A toggle drawn in the warm switch style: its label, then (when fullWidth) a flexible space of at
// least 8, then the switch; 10 apart and centred vertically. `titleKey` is a localisation key.
class WarmSwitchToggle : public QWidget
{
    Q_OBJECT
public:
    explicit WarmSwitchToggle(const QString &titleKey, bool fullWidth = false, QWidget *parent = nullptr);

    bool isOn() const;
    void setOn(bool on);
    bool fullWidth() const { return m_fullWidth; }

    WarmSwitch *switchButton() const { return m_switch; }
    QLabel *label() const { return m_label; }

signals:
    void toggled(bool on);

private:
    void updateTexts();
    void updateColours();

    QString m_titleKey;
    bool m_fullWidth;
    QLabel *m_label;
    WarmSwitch *m_switch;
};
