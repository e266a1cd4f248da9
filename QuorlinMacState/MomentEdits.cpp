#include "QuorlinMacState/MomentEdits.h"

namespace MomentEdits {

Moment prepared(const Moment &edited)
{
    Moment moment = edited;
    const QString trimmed = edited.title.trimmed();
    if (!trimmed.isEmpty())
        moment.title = trimmed;
    if (moment.direction == Direction::countup)
        moment.recurrence.reset();
    return moment;
}

} // namespace MomentEdits
