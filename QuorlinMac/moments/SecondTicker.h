#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Calls back just after every whole second while a widget is visible and live; never otherwise, so a
// hidden or statically rendered counter costs nothing.
class SecondTicker : public QObject
{
    Q_OBJECT
public:
    SecondTicker(QWidget *widget, std::function<void()> onTick);

    // Static renders turn the ticker off for good.
    void setLive(bool live);
    bool isLive() const { return m_live; }
    bool isTicking() const { return m_timer.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reschedule();

    QPointer<QWidget> m_widget;
    std::function<void()> m_onTick;
    bool m_live = true;
    QTimer m_timer;
};
