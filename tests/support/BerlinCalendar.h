#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"

#include <QTimeZone>

// The viewer zone and calendar the date-tool tests count in.
namespace TestSupport {

inline const QTimeZone berlinZone("Europe/Berlin");

// Built on first use: the zone tables behind a calendar are not ready during static initialisation.
inline const CivilCalendar &berlin()
{
    static const CivilCalendar calendar(berlinZone);
    return calendar;
}

} // namespace TestSupport
