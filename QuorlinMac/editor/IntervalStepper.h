#pragma once

#include <QWidget>

class CapsuleButton;
class QLabel;

// The repeat interval: "Interval: N" and a minus / plus pair. Up and Down (or + and -) step it
// from the keyboard. It shows any stored interval as it is and only steps within 1...99.
class IntervalStepper : public QWidget
{
    Q_OBJECT
public:
    explicit IntervalStepper(QWidget *parent = nullptr);

    void setInterval(qint64 interval);
    qint64 interval() const { return m_interval; }
    QLabel *label() const { return m_label; }
    CapsuleButton *decreaseButton() const { return m_minus; }
    CapsuleButton *increaseButton() const { return m_plus; }

    void updateTexts();

signals:
    // The interval one step would give (the owner writes it).
    void stepped(qint64 interval);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void step(int delta);

    qint64 m_interval = 1;
    QLabel *m_label;
    CapsuleButton *m_minus;
    CapsuleButton *m_plus;
};
