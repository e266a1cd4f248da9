#include "QuorlinMacCore/model/CivilDay.h"

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"

std::optional<QDateTime> validCivilDate(qint64 year, qint64 month, qint64 day, const CivilCalendar &calendar)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (day > GregorianMath::daysInMonth(int(year), int(month)))
        return std::nullopt;
    const qint64 n = GregorianMath::daysFromCivil(int(year), int(month), int(day));
    const qint64 start = calendar.startOfDayMSecs(n);
    // A day the zone skipped entirely starts on the next day: it does not exist there.
    if (calendar.dayNumber(start) != n)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(start, Qt::UTC);
}

qint64 dayDistance(const QDateTime &from, const QDateTime &to, const CivilCalendar &calendar)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return calendar.dayNumber(to.toMSecsSinceEpoch()) - calendar.dayNumber(from.toMSecsSinceEpoch());
}

void Moment::captureCivilDate(const CivilCalendar &calendar)
{
    if (!allDay || !date.isValid()) {
        civilDate.reset();
        return;
    }
    const GregorianMath::Ymd d = calendar.ymd(date);
    civilDate = QString::asprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

namespace {
// A decimal integer with an optional "+", as a stored civil date may carry; nothing otherwise.
std::optional<qint64> decimal(QStringView piece)
{
    if (piece.startsWith(QLatin1Char('+')))
        piece = piece.mid(1);
    if (piece.isEmpty() || piece.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : piece) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
}

QDateTime Moment::dateIn(const CivilCalendar &calendar) const
{
    if (!allDay || !civilDate)
        return date;
    // Pieces between "-" characters, empty ones dropped; those that read as decimal integers count.
    qint64 parts[3] = {0, 0, 0};
    int count = 0;
    const QString &text = *civilDate;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('-'))
            continue;
        if (i > start) {
            if (std::optional<qint64> n = decimal(QStringView(text).mid(start, i - start))) {
                if (count == 3)
                    return date;
                parts[count++] = *n;
            }
        }
        start = i + 1;
    }
    if (count != 3)
        return date;
    return validCivilDate(parts[0], parts[1], parts[2], calendar).value_or(date);
}
