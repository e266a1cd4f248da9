#pragma once

class DesktopModel;
struct SurfacePalette;
class QPalette;

// Applies the model's language and appearance settings to every window: the interface language
// of the localisation table, the colour scheme of the visual environment and the widget palette
// of the standard controls. Follows later changes of the settings.
namespace DesktopEnvironment {

void apply(DesktopModel &model);
// The standard controls' palette for a surface palette.
QPalette widgetPalette(const SurfacePalette &palette);

} // namespace DesktopEnvironment
