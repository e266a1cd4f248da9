#include "QuorlinMacCore/common/CoreInfo.h"

#include "QuorlinBuildSettings.h"

QString CoreInfo::version() { return QString::fromLatin1(BuildSettings::version); }
