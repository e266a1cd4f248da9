#pragma once

#include <QWidget>

// A section's heading row on the Explore page: a symbol and the title, then the count on a soft
// accent capsule. Read by screen readers as a heading that says its count.
class ExploreSectionHeader : public QWidget
{
    Q_OBJECT
public:
    ExploreSectionHeader(const QString &titleKey, const QString &symbol, int count, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    int count() const { return m_count; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QString m_symbol;
    int m_count;
};
