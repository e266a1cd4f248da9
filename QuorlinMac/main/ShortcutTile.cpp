#include "main/ShortcutTile.h"
