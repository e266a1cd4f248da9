// Account binding and the coalescing personal-sync task of the desktop model.
#include "QuorlinMacState/DesktopModel.h"

#include "QuorlinMacCore/cloud/CloudSessionStore.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/common/PrivateFiles.h"
#include "QuorlinMacState/ErrorText.h"
#include "QuorlinMacState/UserDefaults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace {
const QString momentsKey = QStringLiteral("mac.moments");
const QString accountKeyKey = QStringLiteral("mac.momentAccount");

// Thrown into the engine when the account changed or the task was cancelled during a run, so
// updates of another account are never merged.
class SyncCancelled : public std::runtime_error {
public:
    SyncCancelled() : std::runtime_error("The moment sync was cancelled.") {}
};
} // namespace

QString DesktopModel::accountKey(const CloudSession &session)
{
    const QByteArray text = (session.region.rawValue() + QLatin1Char(':') + session.accountId).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

std::unique_ptr<PersonalMomentSync> DesktopModel::makeMomentSync(const QString &key)
{
    const QString path = QDir(syncFolder()).filePath(key + QStringLiteral(".json"));
    // The engine stamps edits with the real clock: the server checks its stamps against its own.
    try {
        return std::make_unique<PersonalMomentSync>(path);
    } catch (const JsonDecodeError &) {
        // A state file that cannot be decoded would fail every edit from now on. The moments
        // themselves are in the account file; the state is the server's to give again, so it
        // starts afresh once the broken one is safe beside it.
        const QString kept = PrivateFiles::moveAside(path, m_env.now());
        if (kept.isEmpty())
            throw StorageError(QStringLiteral("The sync state file %1 could not be read and could not be kept aside.").arg(path));
        addProblem(QStringLiteral("The sync state of your account could not be read, so syncing starts afresh and "
                                  "downloads your moments again. The old file was kept as %1.").arg(kept));
    }
    return std::make_unique<PersonalMomentSync>(path);
}

void DesktopModel::setIsSyncingMoments(bool syncing)
{
    if (m_isSyncingMoments == syncing)
        return;
    m_isSyncingMoments = syncing;
    emit isSyncingMomentsChanged();
}

QCoro::Task<void> DesktopModel::finishStartUp()
{
    QPointer<DesktopModel> self(this);
    std::optional<CloudSession> session;
    try {
        QCoro::Task<std::optional<CloudSession>> load = CloudSessionStore::loadAsync(); // named: see runSyncTask
        session = co_await std::move(load);
    } catch (...) {
        if (!self)
            co_return;
        setMomentSyncError(ErrorText::describeCurrent());
        m_startUpFinished = true;
        emit startUpFinished();
        co_return;
    }
    if (!self)
        co_return;
    setCloudSession(session);
    try {
        if (session) {
            activateMomentSync(*session, false);
        } else if (!m_accountKey) {
            if (!m_unkept.contains(momentsKey)) // start-up already said why nothing is saved
                saveMoments(m_moments, m_sampleIds); // a first run stores the demonstration moments
        } else {
            loadAccountMoments(*m_accountKey); // a check only: an unreadable file is reported
            m_momentSync = makeMomentSync(*m_accountKey);
        }
        requestMomentSync(true);
    } catch (...) {
        setMomentSyncError(ErrorText::describeCurrent());
    }
    m_startUpFinished = true;
    emit startUpFinished();
}

void DesktopModel::activateMomentSync(const CloudSession &session, bool savingSession)
{
    const QString key = accountKey(session);
    std::shared_ptr<PersonalMomentSync> engine =
        (m_accountKey == key && m_momentSync) ? m_momentSync : std::shared_ptr<PersonalMomentSync>(makeMomentSync(key));

    QList<Moment> list;
    QSet<QString> samples;
    if (auto file = loadAccountMoments(key)) {
        list = file->moments;
        samples = file->samples;
    } else if (!m_accountKey || m_accountKey == key) {
        list = m_moments; // the local list moves into the account
        samples = m_sampleIds;
    } else if (m_defaults) {
        if (const auto stored = m_defaults->data(momentsKey + QLatin1Char('.') + key)) {
            const DecodedMomentList decoded = MomentStorage::decodeList(*stored);
            if (!decoded.isClean())
                throw StorageError(QStringLiteral("The saved moments of this account could not be read."));
            list = decoded.moments;
        }
        if (const auto ids = m_defaults->stringList(momentsKey + QLatin1Char('.') + key + QStringLiteral(".samples")))
            samples = QSet<QString>(ids->begin(), ids->end());
    }

    QList<Moment> own;
    for (const Moment &moment : std::as_const(list)) {
        if (!samples.contains(moment.id))
            own.append(moment);
    }
    engine->bootstrap(own);
    writeAccountMoments(MomentSnapshotFile{list, samples}, key);
    if (savingSession)
        CloudSessionStore::save(session);

    if (m_cloudSession != session)
        cancelMomentSync();
    if (m_accountKey && m_accountKey != key) {
        setDraft(std::nullopt);
        setHighlightedMomentId(std::nullopt);
        setActivePinnedId(std::nullopt);
        setSearch(QString());
    }
    if (m_accountKey != key) {
        m_accountKey = key;
        emit accountKeyChanged();
    }
    setMoments(list, samples);
    publishSnapshot();
    if (m_defaults && !m_defaults->setString(accountKeyKey, key))
        setErrorMessage(QStringLiteral("The signed-in account could not be remembered."));
    m_momentSync = engine;
    setCloudSession(session);
}

PersonalMomentSync *DesktopModel::coordinatorForLocalEdit()
{
    if (m_cloudSession && !m_momentSync)
        activateMomentSync(*m_cloudSession, false);
    if (m_accountKey && !m_momentSync) {
        loadAccountMoments(*m_accountKey);
        m_momentSync = makeMomentSync(*m_accountKey);
    }
    return m_momentSync.get();
}

void DesktopModel::requestMomentSync(bool reschedule)
{
    if (!m_cloudSession)
        return;
    if (!coordinatorForLocalEdit())
        return;
    if (reschedule) {
        m_syncRequested = true;
        if (m_isSyncingMoments)
            return;
    } else {
        if (m_isSyncingMoments)
            return;
        m_syncRequested = true;
    }
    setMomentSyncError(std::nullopt);
    setIsSyncingMoments(true);
    m_lastSyncFailure.reset();
    // Started eagerly; the task finishes on its own and frees itself.
    runSyncTask(m_syncGeneration, m_momentSync, *m_cloudSession);
}

QCoro::Task<void> DesktopModel::runSyncTask(int generation, std::shared_ptr<PersonalMomentSync> engine,
                                            CloudSession session)
{
    QPointer<DesktopModel> self(this);
    const CloudSyncClient client = m_cloud; // a copy: the run may outlive the model
    // Two runs of the engine never overlap: wait for cancelled ones to leave it.
    while (self && m_retiringRuns > 0)
        co_await qCoro(this, &DesktopModel::syncRunEnded);

    std::exception_ptr failure;
    try {
        for (;;) {
            if (!self)
                co_return;
            if (generation != m_syncGeneration)
                throw SyncCancelled();
            if (!m_syncRequested)
                break;
            m_syncRequested = false;
            ++m_syncPasses;
            // Named, not a temporary: g++ 12 destroys temporaries inside co_await twice.
            const PersonalMomentSync::Apply apply = [self, generation, session](const QList<PersonalMomentSync::Update> &updates) {
                if (!self || generation != self->m_syncGeneration || self->m_cloudSession != session)
                    throw SyncCancelled();
                self->applyMomentUpdates(updates);
            };
            QCoro::Task<void> run = engine->sync(client, session, apply);
            co_await std::move(run);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (generation != m_syncGeneration) {
        --m_retiringRuns;
        emit syncRunEnded();
        co_return;
    }
    if (failure) {
        m_lastSyncFailure = ErrorText::describe(failure);
        setMomentSyncError(m_lastSyncFailure);
    }
    setIsSyncingMoments(false);
    emit syncRunEnded();
}

void DesktopModel::cancelMomentSync()
{
    if (m_isSyncingMoments) {
        ++m_syncGeneration;
        ++m_retiringRuns;
    }
    m_syncRequested = false;
    setIsSyncingMoments(false);
}

QCoro::Task<void> DesktopModel::syncMoments()
{
    QPointer<DesktopModel> self(this);
    requestMomentSync(false);
    if (!m_isSyncingMoments)
        co_return;
    const int generation = m_syncGeneration;
    while (self && m_isSyncingMoments && generation == m_syncGeneration)
        co_await qCoro(this, &DesktopModel::syncRunEnded);
    if (self && generation == m_syncGeneration && m_lastSyncFailure)
        throw std::runtime_error(m_lastSyncFailure->toStdString());
}

void DesktopModel::applyMomentUpdates(const QList<PersonalMomentSync::Update> &updates)
{
    if (updates.isEmpty())
        return;
    QList<Moment> list = m_moments;
    QSet<QString> samples = m_sampleIds;
    for (const PersonalMomentSync::Update &update : updates) {
        if (update.kind == PersonalMomentSync::Update::Kind::remove) {
            list.removeIf([&](const Moment &m) { return m.id == update.id; });
            samples.remove(update.id);
            continue;
        }
        const Moment &moment = *update.moment;
        const auto found = std::find_if(list.begin(), list.end(), [&](const Moment &m) { return m.id == moment.id; });
        if (found != list.end())
            *found = moment;
        else
            list.append(moment);
        samples.remove(moment.id);
    }
    saveMoments(list, samples);
}
