#pragma once

#include "QuorlinMacCore/model/MomentEnums.h"

// The artwork style; every artwork image name ends in "-" and the style's raw text.
enum class ArtStyle { clay, island };

QString rawValue(ArtStyle value);
template<> std::optional<ArtStyle> fromRawValue<ArtStyle>(QStringView raw);
template<> const QList<ArtStyle> &allCases<ArtStyle>();
