#pragma once

#include "QuorlinMacCore/snapshot/AppGroup.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include "QuorlinBuildSettings.h"

#include <QStringList>

#include <optional>
#include <stdexcept>

// A snapshot that could not be stored; `what()` is a sentence for the user.
class SnapshotStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Keeps the widget snapshot where both programs reach it: under the key "snapshot" of the
// app-group defaults, or without an app group in the fallback file and the development defaults,
// the newer of the two winning on load. Keeps no state: every call reads or writes afresh.
namespace SnapshotStore {

// The plain app-group identifier: the name of the shared folder.
inline constexpr const char *appGroup = BuildSettings::appGroup;

inline constexpr char snapshotKey[] = "snapshot";
inline constexpr char configuredIdsKey[] = "configuredIds";

// Throws SnapshotStoreError when the snapshot reached no store at all.
void save(const WidgetSnapshot &snapshot, const AppGroup::Paths &paths = AppGroup::paths());
// The stored snapshot, or nothing when none is stored or it does not decode. Never throws.
std::optional<WidgetSnapshot> load(const AppGroup::Paths &paths = AppGroup::paths());
// The moment ids the snapshot keeps beyond the first 20: a JSON array of strings under
// "configuredIds" of the app-group defaults. Empty without an app group or for any other value.
QStringList configuredIDs(const AppGroup::Paths &paths = AppGroup::paths());

}
