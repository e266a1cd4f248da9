#pragma once

#include "QuorlinMacCore/model/MomentEnums.h"
#include "QuorlinMacCore/themes/WidgetTheme.h"

#include <QString>
#include <QStringList>

#include <optional>

// The fixed catalogue of visual themes and the rules that pick one for a moment. Constant tables
// built once; safe to call from any thread.
namespace ThemeRegistry {

// Exact, case-sensitive lookup; an unknown id gives the "minimal" theme (aliases are not consulted).
WidgetTheme theme(const QString &id);
ThemeFlap flap(const QString &id);

// The automatic theme of an event type and an optional holiday key.
QString resolve(EventType type, const std::optional<QString> &holidayKey);
// The art theme of a featured public event.
QString resolveFeaturedArt(const QString &category, const std::optional<QString> &explicitThemeId);
bool isSolemn(const std::optional<QString> &holidayKey);

const QStringList &ids();            // 32 selectable ids, in display order
const QStringList &deluxeIDs();      // 10, in gallery order
const QStringList &categoryArtIDs(); // featured categories with their own art
const QStringList &allVisualIDs();   // ids, the "category:" ids, then "solemn"
const QStringList &solemnHolidayIDs();

}
