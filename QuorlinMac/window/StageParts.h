#pragma once

#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacState/Destination.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class DesktopModel;

// The actions a hero or card offers for one moment, already bound to it.
struct MomentActions {
    std::function<void()> onEdit, onShare, onTogglePin, onCopyLink, onDelete;
    std::function<void()> onFocusHero; // empty: not offered
};

// Builds the moments page's components with what the stage passes them. Each maker returns a
// widget owned by the caller.
namespace StageParts {

QWidget *card(const DesktopModel &model, const Moment &moment, const QDateTime &now, bool heroFocused,
              SurfacePalette palette, MomentActions actions);
QWidget *upNextHero(const DesktopModel &model, const Moment &moment, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, MomentActions actions);
QWidget *pinnedDeck(const QList<Moment> &moments, DesktopModel &model, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, std::function<MomentActions(const Moment &)> actions);
QWidget *shortcut(Destination destination, SurfacePalette palette, std::function<void()> action);

} // namespace StageParts
