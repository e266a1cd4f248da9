#include "QuorlinMac/moments/DaysBadge.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/text/Typography.h"

#include <QPainter>

DaysBadge::DaysBadge(qint64 days, const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_days(days), m_locale(locale)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString DaysBadge::text(qint64 days, const QLocale &locale)
{
    const bool chinese = locale.language() == QLocale::Chinese;
    const QString key = chinese ? QStringLiteral("%@天") : QStringLiteral("%@d");
    const QString pattern = Localization::lookup(key, Localization::languageOf(locale));
    return Localization::fill(pattern, {locale.toString(days)});
}

void DaysBadge::setDays(qint64 days)
{
    if (days == m_days)
        return;
    m_days = days;
    updateGeometry();
    update();
}

void DaysBadge::setLocale(const QLocale &locale)
{
    m_locale = locale;
    updateGeometry();
    update();
}

void DaysBadge::setTextColor(const QColor &color)
{
    m_color = color;
    update();
}

void DaysBadge::setTextFont(const QFont &font)
{
    m_font = font;
    updateGeometry();
    update();
}

QSize DaysBadge::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return QSize(int(std::ceil(Typography::monospacedDigitsWidth(m_font, text(m_days, m_locale)))),
                 int(std::ceil(metrics.height())));
}

void DaysBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(m_color);
    Typography::drawMonospacedDigits(p, QRectF(rect()), Qt::AlignCenter, m_font, text(m_days, m_locale));
}
