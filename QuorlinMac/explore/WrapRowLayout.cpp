#include "QuorlinMac/explore/WrapRowLayout.h"

#include <QWidget>

#include <algorithm>

WrapRowLayout::WrapRowLayout(int horizontalSpacing, int verticalSpacing, bool trailingLast, QWidget *parent)
    : QLayout(parent), m_hSpacing(horizontalSpacing), m_vSpacing(verticalSpacing), m_trailingLast(trailingLast)
{
    setContentsMargins(0, 0, 0, 0);
}

WrapRowLayout::~WrapRowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrapRowLayout::addItem(QLayoutItem *item) { m_items.append(item); }

QLayoutItem *WrapRowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QSize WrapRowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        width += item->sizeHint().width() + (width ? m_hSpacing : 0);
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

QSize WrapRowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void WrapRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapRowLayout::lineCount(int width) const
{
    int lines = 0;
    arrange(QRect(0, 0, width, 0), false, &lines);
    return lines;
}

int WrapRowLayout::arrange(const QRect &rect, bool apply, int *lines) const
{
    struct Line {
        QList<QLayoutItem *> items;
        int height = 0;
    };
    QList<Line> rows;
    int x = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        if (rows.isEmpty() || (x > 0 && x + m_hSpacing + hint.width() > rect.width())) {
            rows.append(Line{});
            x = 0;
        } else if (x > 0) {
            x += m_hSpacing;
        }
        rows.last().items.append(item);
        rows.last().height = std::max(rows.last().height, hint.height());
        x += hint.width();
    }
    if (lines)
        *lines = int(rows.size());
    int y = rect.top();
    for (const Line &row : std::as_const(rows)) {
        if (apply) {
            int left = rect.left();
            for (QLayoutItem *item : row.items) {
                const QSize hint = item->sizeHint();
                int itemX = left;
                if (m_trailingLast && item == m_items.last() && row.items.size() > 1)
                    itemX = std::max(left, rect.right() + 1 - hint.width());
                item->setGeometry(QRect(itemX, y + (row.height - hint.height()) / 2,
                                        std::min(hint.width(), rect.width()), hint.height()));
                left = itemX + hint.width() + m_hSpacing;
            }
        }
        y += row.height + m_vSpacing;
    }
    return rows.isEmpty() ? 0 : y - m_vSpacing - rect.top();
}
