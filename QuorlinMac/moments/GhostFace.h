#pragma once

#include <QPixmap>
#include <QWidget>

// The face that leaves during a change of the deck's shown moment: a picture of the old face,
// slid and faded by the deck.
class GhostFace : public QWidget
{
public:
    explicit GhostFace(QWidget *parent);

    QPixmap pixmap;
    double offset = 0;
    double opacity = 1;

protected:
    void paintEvent(QPaintEvent *event) override;
};
