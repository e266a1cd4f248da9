#include "main/UpNextHeroCard.h"
