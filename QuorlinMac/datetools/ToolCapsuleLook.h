#pragma once

#include "Shared/components/CapsuleLook.h"

class CapsuleButton;

// The capsules of the date tools page (back, calculator chips, Reset, artwork switch): a leading
// system symbol or calculator art, a one-line text, a fill and an optional inner border.
namespace ToolCapsuleLook {

// Leading parts, padded 10 by 6, 6 between symbol and text; the owner adds colours and font.
CapsuleLook base();
// The calculator's art (20 by 20) in front of the text, in the current colour scheme.
void setArt(CapsuleLook &look, const QString &artName);
// A capsule that keyboard and pointer both focus.
CapsuleButton *make(double pressedScale);

} // namespace ToolCapsuleLook
