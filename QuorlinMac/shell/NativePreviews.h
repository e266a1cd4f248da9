#pragma once

#include <QString>

// Renders the fixed set of preview pictures into a directory without touching stored data.
namespace NativePreviews {

// Returns an empty text on success, otherwise the description of what failed.
QString render(const QString &directory);

} // namespace NativePreviews
