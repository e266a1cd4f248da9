#pragma once

#include <QString>

// The user-default keys the desktop model keeps its state under.
namespace StoredKeys {
inline QString settings() { return QStringLiteral("mac.settings"); }
inline QString toolInputs() { return QStringLiteral("mac.toolInputs"); }
inline QString shareConfig() { return QStringLiteral("mac.shareConfig"); }
inline QString moments() { return QStringLiteral("mac.moments"); }
inline QString samples() { return QStringLiteral("mac.moments.samples"); }
inline QString account() { return QStringLiteral("mac.momentAccount"); }
// The lists kept per account before account files existed.
inline QString legacyMoments(const QString &accountKey) { return moments() + QLatin1Char('.') + accountKey; }
inline QString legacySamples(const QString &accountKey)
{
    return legacyMoments(accountKey) + QStringLiteral(".samples");
}
} // namespace StoredKeys
