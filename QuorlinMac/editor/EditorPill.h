#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QAbstractButton>
#include <QVariantAnimation>

// A choice pill of the editor (direction, calendar, repeat, artwork style). It is a checkable
// button whose checked state is set by its owner from the working copy, never by a click, so
// pressing the selected pill chooses the same value again. A change of choice while the pill is
// shown fades its capsule in or out (the interaction spring, or 0.12 s with reduce motion).
// Tab focus only: a click does not move the keyboard focus.
class EditorPill : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Kind {
        accent,   // selected: white on the accent; else ink on clear (direction, artwork)
        soft,     // selected: onAccentSoft on accentSoft; else ink on clear (calendar)
        outlined, // as soft, but sunken when not selected and an accent border when selected (repeat)
    };

    EditorPill(Kind kind, QString symbol, double paddingH, double paddingV, QWidget *parent = nullptr);

    // The text shown (already localised); also the accessible name.
    void setTitle(const QString &title);
    void setSelected(bool selected) { setChecked(selected); }
    bool isSelected() const { return isChecked(); }
    void setSurfacePalette(SurfacePalette palette);

    // 0 unselected .. 1 selected, following a choice through its animation.
    double selection() const;
    void finishAnimations();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override {}

private:
    QFont labelFont() const;

    Kind m_kind;
    QString m_symbol;
    double m_padH;
    double m_padV;
    SurfacePalette m_palette;
    QVariantAnimation m_selection;
};
