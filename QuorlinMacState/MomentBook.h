#pragma once

#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacState/Destination.h"
#include "QuorlinMacState/MomentStorage.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class DesktopModel;

// The user's moments and which of them are untouched demonstration moments: where they are
// stored (the local list, or the file of the signed-in account) and every edit of them. A local
// edit is queued in the sync outbox before the list changes, so no edit is saved unqueued.
class MomentBook
{
public:
    explicit MomentBook(DesktopModel &model) : m_model(model) {}

    const QList<Moment> &moments() const { return m_moments; }
    const QSet<QString> &sampleIds() const { return m_sampleIds; }

    // Storage (MomentBookStorage.cpp).
    void loadLocal();
    void loadAccountRoute(const QString &accountKey);
    void save(const QList<Moment> &list, const QSet<QString> &samples);                 // throws StorageError
    std::optional<MomentSnapshotFile> loadAccountFile(const QString &accountKey) const; // throws StorageError
    void writeAccountFile(const MomentSnapshotFile &snapshot, const QString &accountKey);
    void set(const QList<Moment> &moments, const QSet<QString> &samples); // emits, stores nothing
    // The local list of this start is what is stored, read whole with its samples: nothing to
    // write back. A first run, a list that could not be read and missing samples all need writing.
    bool isStoredAsRead() const { return m_storedAsRead; }

    // Edits (MomentBook.cpp).
    void upsert(const Moment &moment);
    void deleteMoment(const QString &id);
    void togglePin(const Moment &moment);
    void focusPinned(const Moment &moment);
    // Saves `list` with `upserting` queued for sync; a demonstration moment named by `promoting`
    // becomes the user's own under a new id. Returns the id the edited moment has afterwards.
    QString saveLocalEdit(QList<Moment> list, QList<Moment> upserting, const std::optional<QString> &promoting);

    QList<Moment> upcoming(const std::optional<QString> &excluding, const QDateTime &now) const;
    std::optional<int> count(Destination destination) const;

private:
    DesktopModel &m_model;
    QList<Moment> m_moments;
    QSet<QString> m_sampleIds;
    QSet<QString> m_accountFilesChecked; // account files known to be ours to overwrite
    bool m_storedAsRead = false;
};
