#pragma once

#include <QLocale>
#include <QWidget>

// One deluxe theme previewed in the gallery: its scene art in the chosen artwork style over its
// name, on the theme's own tint. A preview only: no action.
class DeluxeThemeTile : public QWidget
{
    Q_OBJECT
public:
    DeluxeThemeTile(const QString &id, const QString &style, const QLocale &locale, QWidget *parent = nullptr);

    QString id() const { return m_id; }
    QString style() const { return m_style; }
    QString name() const;
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {152, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_id;
    QString m_style;
    QLocale m_locale;
    bool m_hovered = false;
};
