#include "main/PinnedHeroDeck.h"
