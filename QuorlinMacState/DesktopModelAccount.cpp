#include "QuorlinMacState/DesktopModel.h"

#include "QuorlinMacCore/cloud/CloudSessionStore.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"

namespace {

// Runs on by itself: nobody waits for the server's answer, and a failure changes nothing here.
QCoro::Task<void> tellServer(CloudSyncClient client, CloudSession session)
{
    try {
        QCoro::Task<void> request = client.signOut(std::move(session)); // named: see runSyncTask
        co_await request;
    } catch (...) {
    }
}

} // namespace

bool DesktopModel::signOut(const CloudSession &session)
{
    // The keychain item goes first: a session left there would sign the user in again at the next
    // launch, so the model keeps its session when deleting it fails.
    bool cleared = true;
    try {
        CloudSessionStore::clear();
    } catch (const CloudSyncError &) {
        cleared = false;
    }
    if (cleared) {
        cancelMomentSync();
        setCloudSession(std::nullopt);
        setMomentSyncError(std::nullopt);
    }
    tellServer(m_cloud, session);
    return cleared;
}
