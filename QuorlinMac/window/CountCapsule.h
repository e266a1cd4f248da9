#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QLabel>

// The grid's count capsule: ink at 6 % behind muted digits.
class CountCapsule : public QLabel
{
public:
    CountCapsule(const QString &text, const SurfacePalette &palette, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SurfacePalette m_palette;
};
