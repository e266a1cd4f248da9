#include "QuorlinMacState/ErrorText.h"

#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/cloud/CloudTransportError.h"
#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"
#include "QuorlinMacCore/cloud/sync/PersonalSyncState.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacState/MomentStorage.h"

namespace ErrorText {

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudSyncError &e) {
        return e.errorDescription();
    } catch (const CloudTransportError &e) {
        return e.errorDescription();
    } catch (const PersonalMomentSync::SyncError &e) {
        return e.errorDescription();
    } catch (const SyncStateFileError &e) {
        return e.errorDescription();
    } catch (const StorageError &e) {
        return e.message();
    } catch (const JsonDecodeError &e) {
        return QStringLiteral("The data could not be read (%1).").arg(e.problem());
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

QString describeCurrent() { return describe(std::current_exception()); }

} // namespace ErrorText
