#pragma once

#include <QString>

#include <array>
#include <optional>

// The main window's page selector; never persisted.
enum class Destination { all, pinned, countdowns, countups, holidays, tools, family, themes };

namespace Destinations {
inline constexpr std::array<Destination, 8> allCases{
    Destination::all,      Destination::pinned, Destination::countdowns, Destination::countups,
    Destination::holidays, Destination::tools,  Destination::family,     Destination::themes};

QString rawValue(Destination destination);
std::optional<Destination> fromRawValue(const QString &raw); // exact, case-sensitive
// The localisation key of the page title ("All Moments", …).
QString title(Destination destination);
}
