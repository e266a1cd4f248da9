#pragma once

#include "QuorlinMacCore/cloud/sync/CloudJSON.h"

#include <QString>

#include <optional>

struct Moment;

// The 21-key cloud record of a moment and the way back.
namespace MomentRecord {

// The record of a moment created at `createdAt` (ms since 1970). Throws
// PersonalSyncError invalidMoment for an id outside 1...64 UTF-16 units, an empty
// title or a date that does not give a day.
CloudRecordData projection(const Moment &moment, qint64 createdAt);

// A moment from a record's fields; nothing without a title or a readable date. Values of the
// wrong JSON type count as missing.
std::optional<Moment> moment(const QString &id, const CloudRecordData &data);

// The first `units` UTF-16 code units; a surrogate pair cut in two becomes U+FFFD.
QString prefixUnits(const QString &text, qsizetype units);

// A whole number of milliseconds within 0 ... 8.64e15, or nothing.
std::optional<qint64> wholeMilliseconds(const CloudJSON &value);
}
