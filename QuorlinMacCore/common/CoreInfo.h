#pragma once

#include <QString>

namespace CoreInfo {
// The version the core library was built as; shown in the settings window and sent nowhere.
QString version();
}
