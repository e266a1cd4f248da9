#pragma once

#include "QuorlinMacCore/snapshot/AppGroup.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include <optional>

// The widget program speaks the app's language: the labels the app last published say which.
namespace WidgetLanguage {

// "english" or "simplifiedChinese" by the snapshot's labels; "system" without a snapshot or for
// labels of neither language.
QString settingOf(const std::optional<WidgetSnapshot> &snapshot);

// Sets the interface language from the published snapshot now and after every publish.
void followApp(const AppGroup::Paths &paths);

}
