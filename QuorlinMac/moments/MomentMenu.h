#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

// The actions that context menus of moment views offer.
enum class MomentAction { togglePin, focusHero, edit, share, copyLink, remove };

struct MomentMenuEntry {
    bool divider = false;
    QString key;    // localisation key of the text
    QString symbol; // system symbol name
    MomentAction action = MomentAction::edit;
    bool destructive = false;

    bool operator==(const MomentMenuEntry &) const = default;
};

namespace MomentMenu {

MomentMenuEntry item(const QString &key, const QString &symbol, MomentAction action, bool destructive = false);
MomentMenuEntry divider();

// Pin or unpin; focus (when offered); edit; share; copy link; divider; delete.
QList<MomentMenuEntry> cardEntries(bool pinned, bool offersFocus);
// The same without focus, for the hero of an unpinned moment ("Pin to Top") or of the deck ("Unpin").
QList<MomentMenuEntry> heroEntries(bool pinned);
// Focus, unpin, edit, copy link; no divider.
QList<MomentMenuEntry> pillEntries();

// A menu of the entries whose items run `run` with their action; texts in the interface language,
// symbols drawn in `ink`.
QMenu *build(const QList<MomentMenuEntry> &entries, const std::function<void(MomentAction)> &run, const QColor &ink,
             QWidget *parent);

// The callback a view's `Callbacks` (onTogglePin, onEdit, onShare, onCopyLink, onDelete) holds for an
// action; null for focusHero, which each view routes itself.
template<typename Callbacks>
auto callbackFor(const Callbacks &callbacks, MomentAction action) -> const decltype(callbacks.onEdit) *
{
    switch (action) {
    case MomentAction::togglePin: return &callbacks.onTogglePin;
    case MomentAction::edit: return &callbacks.onEdit;
    case MomentAction::share: return &callbacks.onShare;
    case MomentAction::copyLink: return &callbacks.onCopyLink;
    case MomentAction::remove: return &callbacks.onDelete;
    case MomentAction::focusHero: break;
    }
    return nullptr;
}

} // namespace MomentMenu
