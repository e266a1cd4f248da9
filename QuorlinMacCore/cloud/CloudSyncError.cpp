#include "QuorlinMacCore/cloud/CloudSyncError.h"

#include <QList>
#include <QPair>

CloudSyncError CloudSyncError::keychain(qint32 status)
{
    CloudSyncError e(Kind::keychain);
    e.m_status = status;
    return e;
}

CloudSyncError CloudSyncError::http(int status, std::optional<QString> message)
{
    CloudSyncError e(Kind::http);
    e.m_status = status;
    e.m_message = std::move(message);
    return e;
}

namespace {
QString httpDescription(qint64 status, const std::optional<QString> &message)
{
    const QString rateLimited = QStringLiteral("Too many attempts. Please wait a moment and try again.");
    if (status == 429)
        return rateLimited;
    if (message) {
        // Server codes are matched exactly as written, never case-folded.
        static const QList<QPair<QString, QString>> known = {
            {QStringLiteral("rate_limited"), rateLimited},
            {QStringLiteral("family_full"), QStringLiteral("This Family Space is full.")},
            {QStringLiteral("invite_expired"), QStringLiteral("This Family Space code has expired.")},
            {QStringLiteral("invite_not_found"), QStringLiteral("This Family Space code could not be found.")},
            {QStringLiteral("INVALID_EMAIL"), QStringLiteral("Enter a valid email address.")},
            {QStringLiteral("INVALID_OTP"), QStringLiteral("That verification code is invalid or expired.")},
            {QStringLiteral("OTP_EXPIRED"), QStringLiteral("That verification code is invalid or expired.")},
            {QStringLiteral("TOO_MANY_ATTEMPTS"), QStringLiteral("Too many incorrect codes. Request a new code.")},
            {QStringLiteral("mail_failed"),
             QStringLiteral("Could not send verification email right now. Please try again.")},
        };
        for (const auto &[code, text] : known)
            if (*message == code)
                return text;
    }
    return QStringLiteral("Quorlin could not complete the request (%1).").arg(status);
}
}

QString CloudSyncError::errorDescription() const
{
    switch (m_kind) {
    case Kind::keychain: return QStringLiteral("Quorlin could not access the saved sign-in.");
    case Kind::http: return httpDescription(m_status, m_message);
    case Kind::invalidResponse: return QStringLiteral("Quorlin received an unexpected response.");
    case Kind::invalidShare: return QStringLiteral("This Quorlin share link is invalid.");
    case Kind::invalidInvite: return QStringLiteral("Enter a valid six-digit Family Space code.");
    case Kind::invalidEmail: return QStringLiteral("Enter a valid email address.");
    case Kind::invalidOTP: return QStringLiteral("Enter the 6-digit verification code.");
    case Kind::invalidAppleCredential: return QStringLiteral("Apple did not return a sign-in credential.");
    case Kind::invalidGoogleCredential: return QStringLiteral("Google sign-in did not return an identity token.");
    case Kind::googleCancelled: return QStringLiteral("Google sign-in was cancelled.");
    case Kind::alreadyInFamily: return QStringLiteral("You already belong to a Family Space.");
    }
    return QStringLiteral("Quorlin received an unexpected response.");
}

const char *CloudSyncError::what() const noexcept
{
    if (m_what.isEmpty())
        m_what = errorDescription().toUtf8();
    return m_what.constData();
}

bool operator==(const CloudSyncError &a, const CloudSyncError &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case CloudSyncError::Kind::keychain: return a.m_status == b.m_status;
    case CloudSyncError::Kind::http: return a.m_status == b.m_status && a.m_message == b.m_message;
    default: return true;
    }
}
