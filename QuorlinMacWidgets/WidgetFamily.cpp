#include "QuorlinMacWidgets/WidgetFamily.h"

namespace WidgetFamilies {

QString name(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall: return QStringLiteral("small");
    case WidgetFamily::systemMedium: return QStringLiteral("medium");
    case WidgetFamily::systemLarge: return QStringLiteral("large");
    }
    return QStringLiteral("medium");
}

std::optional<WidgetFamily> fromName(QStringView text)
{
    for (WidgetFamily family : all) {
        if (text == name(family))
            return family;
    }
    return std::nullopt;
}

QSize size(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall: return {170, 170};
    case WidgetFamily::systemMedium: return {364, 170};
    case WidgetFamily::systemLarge: return {364, 382};
    }
    return {364, 170};
}

}
