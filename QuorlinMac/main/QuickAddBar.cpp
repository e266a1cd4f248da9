#include "main/QuickAddBar.h"
