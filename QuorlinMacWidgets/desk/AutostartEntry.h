#pragma once

#include <QString>

// The freedesktop autostart entry that starts the widget program at login, which then brings back
// the kept widgets: "quorlin-widgets.desktop" in $XDG_CONFIG_HOME/autostart.
namespace AutostartEntry {

QString defaultPath();

bool isEnabled(const QString &path = defaultPath());
// Writes (atomically) or removes the entry; false with `error` when that failed.
bool setEnabled(bool enabled, const QString &program, const QString &path = defaultPath(), QString *error = nullptr);

// The entry's text for a program path.
QString contents(const QString &program);
// A program path quoted as a desktop entry's Exec key wants it.
QString quotedExec(const QString &program);

}
