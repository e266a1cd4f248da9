#pragma once

#include <QWidget>

// The widget that holds the moments grid: it paints the shadows of its resting cards (one shared
// picture per card size) beneath them, so that the first frame does not render and blur each card
// on its own.
class MomentGridHost : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
