#pragma once

#include "QuorlinMacCore/model/Moment.h"

// Rules every moment editor applies to its working copy before the copy leaves it.
namespace MomentEdits {

// The moment an editor saves or shares: the title trimmed when something is left of it (a blank
// title stays as typed), and no repeat for a count-up. A repeat chosen while the moment counted
// down stays in the working copy, so switching back shows it again; only what is stored or
// shared loses it. Nothing else changes.
Moment prepared(const Moment &edited);

} // namespace MomentEdits
