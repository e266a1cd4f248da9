#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// The theme colours the artwork is painted from.
struct ArtColours {
    QColor soft;
    QColor deep;
    QColor darkSoft;
    QColor darkText;
    QColor primary;
};

namespace ArtThemes {

// Every theme id that has artwork (the registry's visual ids).
const QStringList &themeIds();
bool isTheme(const QString &themeId);
ArtColours colours(const QString &themeId);
// The first theme (in registry order) whose art name is art.
std::optional<QString> themeForArt(const QString &art);
// The date-tool art ids and the theme each borrows its colours from.
const QStringList &toolIds();
std::optional<QString> themeForTool(const QString &toolId);

} // namespace ArtThemes
