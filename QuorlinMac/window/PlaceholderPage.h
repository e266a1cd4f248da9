#pragma once

#include "QuorlinMacState/Destination.h"

#include "Shared/page/WorkspacePage.h"

// The page of a destination whose screen is not part of this build yet (holidays, tools, family,
// themes): the page scaffold with the destination's title and a short note.
class PlaceholderPage : public WorkspacePage
{
    Q_OBJECT
public:
    explicit PlaceholderPage(Destination destination, QWidget *parent = nullptr);
    Destination destination() const { return m_destination; }

private:
    Destination m_destination;
};
