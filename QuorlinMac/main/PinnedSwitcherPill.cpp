#include "main/PinnedSwitcherPill.h"
