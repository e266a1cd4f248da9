#pragma once

#include "QuorlinMacCore/common/JsonPullReader.h"
#include "QuorlinMacCore/model/InstantCoding.h"
#include "QuorlinMacCore/model/Moment.h"

// Moments read straight from a pull reader, so a long stored list decodes without a document in
// between. The rules and errors are those of Moment::fromJson (JsonDecodeError below the value), and of
// equal keys the last counts, as in a parsed document.
namespace MomentPull {

// `first` is the value's first token, already read.
Moment moment(JsonPullReader &reader, JsonPullReader::Token first,
              InstantCoding coding = InstantCoding::secondsSinceReferenceDate);
Recurrence recurrence(JsonPullReader &reader, JsonPullReader::Token first);

} // namespace MomentPull
