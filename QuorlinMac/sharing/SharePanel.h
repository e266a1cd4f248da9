#pragma once

#include <QWidget>

#include <functional>

struct SurfacePalette;

// A rounded surface behind a group of the share sheet, in colours taken from the palette of the
// environment's colour scheme at each drawing.
class SharePanel : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        double radius = 20;
        std::function<QColor(const SurfacePalette &)> fill;
        std::function<QColor(const SurfacePalette &)> stroke; // none when empty
    };

    explicit SharePanel(Look look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};
