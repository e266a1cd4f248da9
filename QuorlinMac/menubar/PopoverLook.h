#pragma once

#include "Shared/components/CapsuleButton.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QColor>

class PaintedButton;

// The menu-bar panel's measures, colours and small buttons, shared by its sections.
namespace PopoverLook {

constexpr int padding = 14;
constexpr int panelWidth = 340;
constexpr int contentWidth = panelWidth - 2 * padding;
QColor accent();

// The palette of the current colour scheme (the panel follows it live).
SurfacePalette currentPalette();

CapsuleButton::Metrics footerMetrics();
CapsuleButton::Metrics artworkMetrics();
// A small round arrow of the pinned switcher.
PaintedButton *arrowButton(const QString &symbol);

} // namespace PopoverLook
