#pragma once

#include <QLayout>
#include <QList>

// A row of items at their size hints that continues on the next line when the width runs out, so
// chip rows and section headers never clip in a narrow window or a longer language. With
// `trailingLast` the last item keeps to the trailing edge of its line (a selector after a title).
class WrapRowLayout : public QLayout
{
    Q_OBJECT
public:
    explicit WrapRowLayout(int horizontalSpacing, int verticalSpacing, bool trailingLast = false,
                           QWidget *parent = nullptr);
    ~WrapRowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    // Lines the items take at a width (tests).
    int lineCount(int width) const;

private:
    int arrange(const QRect &rect, bool apply, int *lines = nullptr) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
    bool m_trailingLast;
};
