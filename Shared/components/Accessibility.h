#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// How the custom-drawn controls present themselves to assistive technology. The interfaces are
// installed once (every helper does it); see the guide in FocusRing.h.
namespace Accessibility {

// Installs the interface factory for the app's own controls (idempotent).
void install();

// The role `widget` reports instead of its class's. Call before anything names the widget, first
// thing in its constructor.
void setRole(QWidget *widget, QAccessible::Role role);
// Makes `widget` selectable and reports whether it is selected; a change is announced.
void setSelected(QWidget *widget, bool selected);
// Name and description, changed (and announced) only when the text differs.
void setName(QWidget *widget, const QString &name);
void setDescription(QWidget *widget, const QString &description);
// Speaks `message` as an alert coming from `source`, which reports the alert role: named, then
// shown (screen readers on this desktop read an alert as it appears; Qt's bridge drops the alert
// event itself). `wasShowing`: the source was already on screen with another text, so its
// appearance is told again.
void announce(QWidget *source, const QString &message, bool wasShowing);

} // namespace Accessibility
