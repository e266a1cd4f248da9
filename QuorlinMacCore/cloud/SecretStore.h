#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// One secret item, addressed by service and key. Failures throw CloudSyncError::keychain(status).
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    // The item's data, or nothing when no item exists.
    virtual QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) = 0;
    // Adds the item or replaces its data.
    virtual QCoro::Task<void> write(QString service, QString key, QByteArray data) = 0;
    // Deletes the item; a missing item counts as done.
    virtual QCoro::Task<void> remove(QString service, QString key) = 0;
};

// The desktop's Secret Service through QtKeychain. Never falls back to a plain file: with no
// Secret Service every operation fails with the keychain error.
class KeychainSecretStore final : public SecretStore
{
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override;
    QCoro::Task<void> write(QString service, QString key, QByteArray data) override;
    QCoro::Task<void> remove(QString service, QString key) override;
};
