#pragma once

#include "QuorlinMacState/Destination.h"

#include <QVariantAnimation>
#include <QWidget>

#include <array>

class DesktopModel;
class QKeyEvent;
class QLabel;
class QScrollArea;
class SidebarRow;
class ArtImage;

// The left column of the main window: the product header and the eight destinations with their
// counts. A click on a row switches the page and clears the search.
class DesktopSidebar : public QWidget
{
    Q_OBJECT
public:
    DesktopSidebar(DesktopModel &model, bool scrolls, QWidget *parent = nullptr);

    bool scrolls() const { return m_scrolls; }
    SidebarRow *row(Destination destination) const;
    // The selection pill as drawn now, in the rows' column coordinates.
    QRectF selectionRect() const;
    void finishAnimations();

    // What a click on a row does.
    static void activate(DesktopModel &model, Destination destination);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool moveFocus(QObject *row, QKeyEvent *event);
    void refresh();
    void updateTexts();
    void moveSelection(bool animated);
    QRectF targetRect() const;

    DesktopModel &m_model;
    bool m_scrolls;
    QWidget *m_column = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_caption = nullptr;
    std::array<SidebarRow *, 8> m_rows{};
    QVariantAnimation m_pill;
    QRectF m_pillFrom;
    QRectF m_pillTo;
};
