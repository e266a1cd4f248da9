#include "QuorlinMacCore/cloud/SecretStore.h"

#include "QuorlinMacCore/cloud/CloudSyncError.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace {
template<typename Job> QCoro::Task<void> run(Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}
}

QCoro::Task<std::optional<QByteArray>> KeychainSecretStore::read(QString service, QString key)
{
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    co_await run(job);
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        throw CloudSyncError::keychain(job.error());
    co_return job.binaryData();
}

QCoro::Task<void> KeychainSecretStore::write(QString service, QString key, QByteArray data)
{
    QKeychain::WritePasswordJob job(service);
    job.setKey(key);
    job.setBinaryData(data);
    co_await run(job);
    if (job.error() != QKeychain::NoError)
        throw CloudSyncError::keychain(job.error());
}

QCoro::Task<void> KeychainSecretStore::remove(QString service, QString key)
{
    QKeychain::DeletePasswordJob job(service);
    job.setKey(key);
    co_await run(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw CloudSyncError::keychain(job.error());
}
