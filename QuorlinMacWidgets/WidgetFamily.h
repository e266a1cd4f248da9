#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// The three sizes the desktop widget comes in, in the order they are offered.
enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

namespace WidgetFamilies {

inline const QList<WidgetFamily> all{WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge};

// "small", "medium", "large".
QString name(WidgetFamily family);
// The family of a command-line name; nothing for any other text.
std::optional<WidgetFamily> fromName(QStringView name);
// The window size of a family, in logical pixels.
QSize size(WidgetFamily family);

}
