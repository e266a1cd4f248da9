#pragma once

#include <QString>

#include <exception>
#include <optional>

// The one failure type that the cloud client, the session store and the share-link codecs raise
// themselves. Transport failures (CloudTransportError) and JSON decoding failures
// (JsonDecodeError) pass through unchanged.
class CloudSyncError : public std::exception
{
public:
    enum class Kind {
        keychain,
        http,
        invalidResponse,
        invalidShare,
        invalidInvite,
        invalidEmail,
        invalidOTP,
        invalidAppleCredential,
        invalidGoogleCredential,
        googleCancelled,
        alreadyInFamily,
    };

    static CloudSyncError keychain(qint32 status);
    static CloudSyncError http(int status, std::optional<QString> message = std::nullopt);
    static CloudSyncError invalidResponse() { return CloudSyncError(Kind::invalidResponse); }
    static CloudSyncError invalidShare() { return CloudSyncError(Kind::invalidShare); }
    static CloudSyncError invalidInvite() { return CloudSyncError(Kind::invalidInvite); }
    static CloudSyncError invalidEmail() { return CloudSyncError(Kind::invalidEmail); }
    static CloudSyncError invalidOTP() { return CloudSyncError(Kind::invalidOTP); }
    static CloudSyncError invalidAppleCredential() { return CloudSyncError(Kind::invalidAppleCredential); }
    static CloudSyncError invalidGoogleCredential() { return CloudSyncError(Kind::invalidGoogleCredential); }
    static CloudSyncError googleCancelled() { return CloudSyncError(Kind::googleCancelled); }
    static CloudSyncError alreadyInFamily() { return CloudSyncError(Kind::alreadyInFamily); }

    explicit CloudSyncError(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    // The keychain status or the HTTP status; 0 for the other cases.
    qint64 status() const { return m_status; }
    // The server's code of an `http` error (its `error`, else its `code`), when it sent one.
    const std::optional<QString> &message() const { return m_message; }

    // The sentence shown to the user; never empty.
    QString errorDescription() const;
    const char *what() const noexcept override;

    // Same case with equal payloads.
    friend bool operator==(const CloudSyncError &a, const CloudSyncError &b);

private:
    Kind m_kind;
    qint64 m_status = 0;
    std::optional<QString> m_message;
    mutable QByteArray m_what;
};
