#pragma once

#include <QLayout>
#include <QList>

// A grid of adaptive columns: as many columns of at least `minimumColumnWidth` as fit with
// `spacing` between them (one when narrower), sharing the width equally; each row is as high as
// its tallest item at the column width. Items keep their insertion order, row by row.
class AdaptiveGridLayout : public QLayout
{
    Q_OBJECT
public:
    explicit AdaptiveGridLayout(int minimumColumnWidth, int spacing = 14, QWidget *parent = nullptr);
    ~AdaptiveGridLayout() override;

    static int columnsFor(int width, int minimumColumnWidth, int spacing);
    int columnCount() const { return columnsFor(m_lastWidth, m_minimum, spacing()); }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_minimum;
    int m_lastWidth = 0;
};
