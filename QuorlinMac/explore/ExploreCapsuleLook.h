#pragma once

#include "Shared/components/CapsuleLook.h"

class CapsuleButton;
class QWidget;

// The capsule controls of the Explore screens (chips, segments, the region button, "Add Region",
// the follow button): a symbol, a title and an optional count, from the leading padding, on a
// filled capsule with an inner border. The owner sets the colours for the state.
namespace ExploreCapsuleLook {

// Caption text, symbols of 11 points, padded 11 by 6, titles cut short rather than overflowing.
CapsuleLook base();
// A pointing-hand capsule that keyboard and pointer both focus.
CapsuleButton *make(double pressedScale, QWidget *parent = nullptr);

} // namespace ExploreCapsuleLook
