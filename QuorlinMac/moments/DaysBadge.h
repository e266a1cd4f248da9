#pragma once

#include <QFont>
#include <QLocale>
#include <QWidget>

// A day count as a short text ("5d", "5天") with monospaced digits, in the caller's font and colour.
class DaysBadge : public QWidget
{
    Q_OBJECT
public:
    DaysBadge(qint64 days, const QLocale &locale, QWidget *parent = nullptr);

    // The number in the locale's integer format (grouping included, a minus sign kept) followed by
    // "天" for a Chinese locale and "d" for any other.
    static QString text(qint64 days, const QLocale &locale);

    qint64 days() const { return m_days; }
    void setDays(qint64 days);
    void setLocale(const QLocale &locale);
    void setTextColor(const QColor &color);
    void setTextFont(const QFont &font);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_days;
    QLocale m_locale;
    QColor m_color = Qt::black;
    QFont m_font;
};
