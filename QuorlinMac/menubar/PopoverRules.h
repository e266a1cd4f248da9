#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class DesktopModel;

// What the menu-bar panel shows at an instant, and the rules of its small controls, as functions a
// test can call without building the panel.
namespace PopoverRules {

struct Content {
    std::optional<Moment> featured;
    // Pinned moments that still count (every count-up; countdowns with a next occurrence), sorted.
    QList<Moment> pinned;
    // Where the featured moment sits among `pinned`; 0 when it is not there.
    int activeIndex = 0;
    // Further countdowns, unpinned, without the featured one: at most four.
    QList<Moment> upNext;
};
Content content(const DesktopModel &model, const QDateTime &now);
// Whether two contents show the same moments in the same places (the featured one pinned or not
// alike), so that a panel showing one can show the other by redrawing the changed moments alone.
bool sameArrangement(const Content &a, const Content &b);

constexpr int upNextLimit = 4;

// The switcher's arrows wrap around.
int previousIndex(int active, int count);
int nextIndex(int active, int count);

// The artwork switch's title key: "Clay" only while the setting is "clay".
QString artworkTitleKey(const QString &artwork);
// The style the switch changes to: "island" from "clay", "clay" from anything else.
QString toggledArtwork(const QString &artwork);

// The add button is live only for a line with something besides white space.
bool canAdd(const QString &line);

} // namespace PopoverRules
