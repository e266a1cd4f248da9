/*
 * Connects arts and tools to the themes they take their colours from. Theme data comes from the
 * registry on each call, while the tool tables are fixed here. Lookups that fail return no value,
 * which `ArtLibrary::find` uses to reject image names.
 */
#include "Shared/art/ArtThemes.h"

#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/tokens/Color.h"

#include <QHash>

namespace ArtThemes {

const QStringList &themeIds() { return ThemeRegistry::allVisualIDs(); }

bool isTheme(const QString &themeId) { return themeIds().contains(themeId); }

// Converts the registry's hex strings afresh on each call; nothing is cached here.
ArtColours colours(const QString &themeId)
{
    const WidgetTheme theme = ThemeRegistry::theme(themeId);
    return {Color::quorlinHex(theme.soft), Color::quorlinHex(theme.deep), Color::quorlinHex(theme.darkSoft),
            Color::quorlinHex(theme.darkText), Color::quorlinHex(theme.primary)};
}

// Several themes may share an art, so registry order decides whose colours its icon gets.
std::optional<QString> themeForArt(const QString &art)
{
    for (const QString &id : themeIds()) {
        if (ThemeRegistry::theme(id).art == art)
            return id;
    }
    return std::nullopt;
}

// Kept by hand in step with the keys of the map in `themeForTool`; a new tool needs an entry in
// both.
const QStringList &toolIds()
{
    static const QStringList ids{QStringLiteral("between"),  QStringLiteral("addsub"),  QStringLiteral("age"),
                                 QStringLiteral("duedate"),  QStringLiteral("babyage"), QStringLiteral("anniversary"),
                                 QStringLiteral("timezone"), QStringLiteral("timediff")};
    return ids;
}

std::optional<QString> themeForTool(const QString &toolId)
{
    // The values are theme ids that `colours` passes on to the registry; nothing here checks that
    // they exist there.
    static const QHash<QString, QString> themes{
        {QStringLiteral("between"), QStringLiteral("newyear")},
        {QStringLiteral("addsub"), QStringLiteral("payday")},
        {QStringLiteral("age"), QStringLiteral("birthday")},
        {QStringLiteral("duedate"), QStringLiteral("baby")},
        {QStringLiteral("babyage"), QStringLiteral("mothers-day")},
        {QStringLiteral("anniversary"), QStringLiteral("anniversary")},
        {QStringLiteral("timezone"), QStringLiteral("travel")},
        {QStringLiteral("timediff"), QStringLiteral("sports")},
    };
    const auto found = themes.constFind(toolId);
    if (found == themes.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace ArtThemes
