#include "QuorlinMac/explore/AdaptiveGridLayout.h"

#include <QWidget>

#include <algorithm>

AdaptiveGridLayout::AdaptiveGridLayout(int minimumColumnWidth, int spacing, QWidget *parent)
    : QLayout(parent), m_minimum(minimumColumnWidth)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGridLayout::~AdaptiveGridLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

int AdaptiveGridLayout::columnsFor(int width, int minimumColumnWidth, int spacing)
{
    return std::max(1, (width + spacing) / (minimumColumnWidth + spacing));
}

void AdaptiveGridLayout::addItem(QLayoutItem *item) { m_items.append(item); }

QLayoutItem *AdaptiveGridLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int AdaptiveGridLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize AdaptiveGridLayout::sizeHint() const
{
    const int width = std::max(m_lastWidth, m_minimum);
    return {width, heightForWidth(width)};
}

QSize AdaptiveGridLayout::minimumSize() const { return {std::min(m_minimum, 200), 0}; }

void AdaptiveGridLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    m_lastWidth = rect.width();
    arrange(rect, true);
}

int AdaptiveGridLayout::arrange(const QRect &rect, bool apply) const
{
    const int gap = spacing();
    const int columns = columnsFor(rect.width(), m_minimum, gap);
    const int columnWidth = std::max(1, (rect.width() - (columns - 1) * gap) / columns);
    int y = rect.top();
    for (qsizetype start = 0; start < m_items.size(); start += columns) {
        int rowHeight = 0;
        for (qsizetype i = start; i < std::min<qsizetype>(start + columns, m_items.size()); ++i) {
            QLayoutItem *item = m_items[i];
            const int h = item->hasHeightForWidth() ? item->heightForWidth(columnWidth) : item->sizeHint().height();
            rowHeight = std::max({rowHeight, h, item->minimumSize().height()});
        }
        if (apply) {
            for (qsizetype i = start; i < std::min<qsizetype>(start + columns, m_items.size()); ++i) {
                const int column = int(i - start);
                m_items[i]->setGeometry(QRect(rect.left() + column * (columnWidth + gap), y, columnWidth, rowHeight));
            }
        }
        y += rowHeight + gap;
    }
    return m_items.isEmpty() ? 0 : y - gap - rect.top();
}
