#pragma once

#include "QuorlinMacState/Destination.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QString>

#include <functional>

class QWidget;

// The moments page's fixed sections around the grid, built from what they show; each maker returns
// a widget owned by the caller.
namespace StageSections {

// The grid's heading (a localisation key) with its count capsule.
QWidget *sectionHeader(const QString &titleKey, qsizetype count, const SurfacePalette &palette);

struct EmptyActions {
    std::function<void()> browseAll, newMoment;
};
// The empty state of a destination: the pinned one explains pinning, a search says nothing matched.
QWidget *emptyState(Destination destination, bool searching, const SurfacePalette &palette, EmptyActions actions);

// The row of date shortcuts under the all-moments grid.
QWidget *shortcuts(const SurfacePalette &palette, std::function<void(Destination)> open);

} // namespace StageSections
