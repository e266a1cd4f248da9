#include "QuorlinMacCore/cloud/sync/PersonalSyncError.h"

PersonalSyncError::PersonalSyncError(Kind kind, int count)
    : m_kind(kind), m_count(count), m_what(errorDescription().toUtf8())
{}

QString PersonalSyncError::errorDescription() const
{
    switch (m_kind) {
    case Kind::refused:
        return QString::number(m_count)
            + QStringLiteral(" moment changes could not be uploaded. Your changes are saved on this Mac.");
    case Kind::accountMismatch: return QStringLiteral("The saved Quorlin sync state belongs to a different account.");
    case Kind::alreadyRunning: return QStringLiteral("Moment sync is already running.");
    case Kind::invalidClock:
    case Kind::invalidPage: return QStringLiteral("Quorlin received an unexpected sync response.");
    case Kind::invalidMoment: return QStringLiteral("This moment cannot be represented in cloud sync.");
    }
    return QStringLiteral("Quorlin received an unexpected sync response.");
}
