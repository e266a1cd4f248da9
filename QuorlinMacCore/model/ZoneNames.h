#pragma once

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// The one gate between a zone name from outside (stored and synced moments, share links, kept tool
// inputs) and the system's zone reader. Qt opens "<zoneinfo>/<name>" for whatever it is given, so a
// path-like name reads any file and a FIFO blocks the caller; Qt's own list of available ids both
// misses real zones (Etc/UTC, US/Eastern, CET) and holds synthetic offset names (UTC+05:00).
// A name is a zone when it is plain and the tz database holds a TZif file of that name.
namespace ZoneNames {

// ASCII letters, digits, "_", "+" and "-" in non-empty segments joined by "/", at most 64 units.
bool isPlainName(QStringView name);

// A plain name for which the first zone folder holding a file of that name (in the order Qt's reader
// tries them) holds a regular file that starts with the TZif magic. Never opens anything but a
// regular file, and reads only its first four bytes. Cached per name.
bool isKnown(const QString &name);

// The zone of a known name; none for every other name. Cached per name.
std::optional<QTimeZone> zone(const QString &name);

// The zone folders Qt's reader looks in, in its order.
QStringList zoneInfoFolders();
// Checks names against other folders instead (a scratch copy of the database in tests) and forgets
// every cached answer; an empty list restores the system's folders.
void setZoneInfoFolders(const QStringList &folders);

}
