#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/ShareCardConfig.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct DesktopSettings;

// What the editor derives from its working copy. Plain functions, so every rule of the sheet can be
// checked without building a widget.
namespace EditorRules {

// The title without whitespace and line breaks at either end.
QString trimmedTitle(const Moment &moment);
// A blank title disables "Save Moment" and "Share…".
bool isBlankTitle(const Moment &moment);
// The title as typed, or `untitled` when it holds nothing but white space.
QString displayPreviewTitle(const Moment &moment, const QString &untitled);
// Notes that are more than white space.
bool hasNotes(const Moment &moment);
// Whether the list holds a moment of this id (the sheet edits it rather than creating one).
bool exists(const Moment &moment, const QList<Moment> &moments);

// What is saved and shared: the trimmed title (a blank one stays as typed) and no repeat for a
// count-up. Nothing else changes.
Moment preparedMoment(const Moment &moment);

// The artwork style the editor draws in: the share card's own style, else the app's.
QString previewStyle(const ShareCardConfig &shareConfig, const DesktopSettings &settings);

// The repeat pills: the chosen frequency, or nothing for "Never".
std::optional<RecurrenceFrequency> repeatFrequency(const Moment &moment);
// Choosing a pill always starts its frequency again at interval 1.
void setRepeatFrequency(Moment &moment, std::optional<RecurrenceFrequency> frequency);

inline constexpr qint64 minimumInterval = 1;
inline constexpr qint64 maximumInterval = 99;
// One step of the interval stepper. An interval stored above the range (from another device) is
// kept until the user steps down, which brings it into range.
qint64 steppedInterval(qint64 interval, int step);

// The status pill of the live preview: pinned wins over the direction.
struct StatusPill {
    QString key;
    QString symbol;
    bool pinned = false; // the accent capsule instead of the dark translucent one
    friend bool operator==(const StatusPill &, const StatusPill &) = default;
};
StatusPill statusPill(const Moment &moment);

// Localisation keys composed from raw values ("type.birthday", "theme.lunar-new-year", "repeat.weekly").
QString typeKey(EventType type);
QString themeKey(const QString &themeId);
QString repeatKey(RecurrenceFrequency frequency);

// The theme tiles of the strip: the registry's ids, the first five in a still image.
QStringList stripThemeIds(bool stillImage);
// The tile that carries the selected mark: "" for "Automatic", a registry id, or nothing when the
// moment's theme is no tile (a holiday or category theme).
std::optional<QString> selectedTile(const Moment &moment);

// The instant on another civil day at the same wall-clock time (the date picker of an all-day
// moment changes the day only).
QDateTime onDay(const QDateTime &instant, QDate day, const CivilCalendar &calendar);
// The instant at a wall-clock day and time.
QDateTime atWallTime(QDate day, QTime time, const CivilCalendar &calendar);

} // namespace EditorRules
