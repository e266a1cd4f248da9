#pragma once

#include <QColor>
#include <QWidget>

// A plain container that paints a rounded fill, with an optional hairline (empty state, shortcut row).
class RoundedPanel : public QWidget
{
public:
    RoundedPanel(double radius, QColor fill, QColor stroke = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
    QColor m_fill;
    QColor m_stroke;
};
