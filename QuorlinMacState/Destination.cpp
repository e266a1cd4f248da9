#include "QuorlinMacState/Destination.h"

namespace Destinations {

QString rawValue(Destination destination)
{
    switch (destination) {
    case Destination::all: return QStringLiteral("all");
    case Destination::pinned: return QStringLiteral("pinned");
    case Destination::countdowns: return QStringLiteral("countdowns");
    case Destination::countups: return QStringLiteral("countups");
    case Destination::holidays: return QStringLiteral("holidays");
    case Destination::tools: return QStringLiteral("tools");
    case Destination::family: return QStringLiteral("family");
    case Destination::themes: return QStringLiteral("themes");
    }
    return {};
}

std::optional<Destination> fromRawValue(const QString &raw)
{
    for (Destination destination : allCases) {
        if (rawValue(destination) == raw)
            return destination;
    }
    return std::nullopt;
}

QString title(Destination destination)
{
    switch (destination) {
    case Destination::all: return QStringLiteral("All Moments");
    case Destination::pinned: return QStringLiteral("Pinned");
    case Destination::countdowns: return QStringLiteral("Countdowns");
    case Destination::countups: return QStringLiteral("Count-ups");
    case Destination::holidays: return QStringLiteral("Explore Holidays");
    case Destination::tools: return QStringLiteral("Date Tools");
    case Destination::family: return QStringLiteral("Family & Share");
    case Destination::themes: return QStringLiteral("Themes");
    }
    return {};
}

} // namespace Destinations
