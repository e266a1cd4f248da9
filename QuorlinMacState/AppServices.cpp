#include "QuorlinMacState/AppServices.h"
