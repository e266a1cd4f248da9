#pragma once

#include <QString>

#include <optional>

// Where the application and the widget program meet: a private per-user folder under the XDG
// data home, named by the app-group build setting, resolved the same way by both programs.
namespace AppGroup {

struct Paths {
    // The group's defaults (an INI file); absent when no app group is available.
    std::optional<QString> defaultsFile;
    // The snapshot file used without an app group; empty when there is no such location.
    QString fallbackFile;
    // Development defaults used without an app group; empty: the program's standard defaults.
    QString developmentSuiteFile;
    // Folder where reload requests are left for the widget program to notice.
    QString reloadFolder;

    friend bool operator==(const Paths &, const Paths &) = default;
};

// The layout of the store under a data folder (the shared folder itself) and a configuration
// folder (for the development defaults). `groupAvailable` decides whether the group's defaults
// are used.
Paths layout(const QString &dataFolder, const QString &configFolder, bool groupAvailable);

// The paths in force: the override when one is set, otherwise worked out anew from the XDG
// folders, creating the shared folder with mode 0700 (no app group when that fails).
Paths paths();

// Test hook: makes paths() answer `paths` until reset with nothing.
void setPathsOverride(std::optional<Paths> paths);

// Creates `folder` (and missing parents) and restricts it to its owner. False when it cannot be
// created, is not a folder, or belongs to someone else.
bool ensurePrivateFolder(const QString &folder);

}
