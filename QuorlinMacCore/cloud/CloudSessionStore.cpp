#include "QuorlinMacCore/cloud/CloudSessionStore.h"

#include "QuorlinMacCore/cloud/SecretStore.h"

#include "QuorlinBuildSettings.h"

#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>

namespace {
std::shared_ptr<SecretStore> &storeSlot()
{
    static std::shared_ptr<SecretStore> store = std::make_shared<KeychainSecretStore>();
    return store;
}

// Runs a task to its end in a local event loop; its failure is rethrown here.
template<typename T> T blockOn(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                result.emplace(true);
            } else {
                result.emplace(co_await task);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}
}

QString CloudSessionStore::serviceName() { return QString::fromUtf8(BuildSettings::keychainService); }
QString CloudSessionStore::accountKey() { return QStringLiteral("session"); }

void CloudSessionStore::setSecretStore(std::shared_ptr<SecretStore> store)
{
    storeSlot() = store ? std::move(store) : std::make_shared<KeychainSecretStore>();
}

std::shared_ptr<SecretStore> CloudSessionStore::secretStore() { return storeSlot(); }

QCoro::Task<std::optional<CloudSession>> CloudSessionStore::loadAsync()
{
    const std::shared_ptr<SecretStore> store = storeSlot();
    const std::optional<QByteArray> data = co_await store->read(serviceName(), accountKey());
    if (!data)
        co_return std::nullopt;
    co_return CloudSession::fromJsonBytes(*data);
}

QCoro::Task<void> CloudSessionStore::saveAsync(CloudSession session)
{
    const QByteArray data = session.toJsonBytes();
    const std::shared_ptr<SecretStore> store = storeSlot();
    co_await store->write(serviceName(), accountKey(), data);
}

QCoro::Task<void> CloudSessionStore::clearAsync()
{
    const std::shared_ptr<SecretStore> store = storeSlot();
    co_await store->remove(serviceName(), accountKey());
}

std::optional<CloudSession> CloudSessionStore::load() { return blockOn(loadAsync()); }
void CloudSessionStore::save(const CloudSession &session) { blockOn(saveAsync(session)); }
void CloudSessionStore::clear() { blockOn(clearAsync()); }
