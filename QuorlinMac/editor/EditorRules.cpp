#include "QuorlinMac/editor/EditorRules.h"

#include "QuorlinMacCore/model/WallTime.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "QuorlinMacState/DesktopSettings.h"
#include "QuorlinMacState/MomentEdits.h"

#include <algorithm>

namespace EditorRules {

QString trimmedTitle(const Moment &moment) { return moment.title.trimmed(); }

bool isBlankTitle(const Moment &moment) { return trimmedTitle(moment).isEmpty(); }

QString displayPreviewTitle(const Moment &moment, const QString &untitled)
{
    return isBlankTitle(moment) ? untitled : moment.title;
}

bool hasNotes(const Moment &moment) { return !moment.notes.trimmed().isEmpty(); }

bool exists(const Moment &moment, const QList<Moment> &moments)
{
    return std::any_of(moments.begin(), moments.end(), [&](const Moment &m) { return m.id == moment.id; });
}

Moment preparedMoment(const Moment &moment)
{
    // One rule for every editor, kept with the application state.
    return MomentEdits::prepared(moment);
}

QString previewStyle(const ShareCardConfig &shareConfig, const DesktopSettings &settings)
{
    return shareConfig.resolvedArtworkStyle(settings.artwork);
}

std::optional<RecurrenceFrequency> repeatFrequency(const Moment &moment)
{
    if (!moment.recurrence)
        return std::nullopt;
    return moment.recurrence->freq;
}

void setRepeatFrequency(Moment &moment, std::optional<RecurrenceFrequency> frequency)
{
    if (!frequency) {
        moment.recurrence.reset();
        return;
    }
    moment.recurrence = Recurrence{*frequency, 1};
}

qint64 steppedInterval(qint64 interval, int step)
{
    if (step < 0 && interval > maximumInterval)
        return maximumInterval;
    if (step > 0 && interval < minimumInterval)
        return minimumInterval;
    const qint64 next = interval + step;
    if (next < minimumInterval || next > maximumInterval)
        return interval;
    return next;
}

StatusPill statusPill(const Moment &moment)
{
    if (moment.pinned)
        return {QStringLiteral("Pinned"), QStringLiteral("pin.fill"), true};
    if (moment.direction == Direction::countup)
        return {QStringLiteral("Count-up"), QStringLiteral("clock.arrow.circlepath"), false};
    return {QStringLiteral("Countdown"), QStringLiteral("hourglass"), false};
}

QString typeKey(EventType type) { return QStringLiteral("type.") + rawValue(type); }

QString themeKey(const QString &themeId) { return QStringLiteral("theme.") + themeId; }

QString repeatKey(RecurrenceFrequency frequency) { return QStringLiteral("repeat.") + rawValue(frequency); }

QStringList stripThemeIds(bool stillImage)
{
    const QStringList &ids = ThemeRegistry::ids();
    return stillImage ? ids.mid(0, 5) : ids;
}

std::optional<QString> selectedTile(const Moment &moment)
{
    if (!moment.themeId)
        return QString();
    if (ThemeRegistry::ids().contains(*moment.themeId))
        return *moment.themeId;
    return std::nullopt;
}

QDateTime onDay(const QDateTime &instant, QDate day, const CivilCalendar &calendar)
{
    const QTime clock = instant.toTimeZone(calendar.timeZone()).time();
    return atWallTime(day, clock, calendar);
}

QDateTime atWallTime(QDate day, QTime time, const CivilCalendar &calendar)
{
    if (const auto resolved = wallTime(day, time, calendar))
        return *resolved;
    return calendar.startOfDay(day);
}

} // namespace EditorRules
