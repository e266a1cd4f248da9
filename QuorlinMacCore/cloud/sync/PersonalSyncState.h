#pragma once

#include "QuorlinMacCore/cloud/sync/CloudJSON.h"
#include "QuorlinMacCore/cloud/sync/CloudSyncRecords.h"
#include "QuorlinMacCore/cloud/sync/SyncClock.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>

// A state file that cannot be read (other than missing) or written. The path names the file; the
// problem is the file system's own wording.
class SyncStateFileError : public std::exception
{
public:
    SyncStateFileError(QString path, QString problem);
    QString path() const { return m_path; }
    QString problem() const { return m_problem; }
    QString errorDescription() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_path;
    QString m_problem;
    QByteArray m_what;
};

// What the personal sync engine keeps on disk, per account. Entries carry their JSON text so that
// a state of thousands of moments is written by concatenation, once per sync round.
struct PersonalSyncState {
    struct Metadata {
        qint64 createdAt = 0;
        std::optional<CloudRecordData> projection;
        bool synced = false;
        QByteArray projectionJson;
        QByteArray json;

        static Metadata make(qint64 createdAt, std::optional<CloudRecordData> projection, bool synced);
        // The same entry marked synced, without encoding the projection again.
        Metadata markedSynced() const;
        friend bool operator==(const Metadata &a, const Metadata &b)
        {
            return a.createdAt == b.createdAt && a.projection == b.projection && a.synced == b.synced;
        }
    };
    struct OutboxEntry {
        CloudSyncChange change;
        QByteArray json; // the change as sent

        static OutboxEntry make(CloudSyncChange change);
        friend bool operator==(const OutboxEntry &a, const OutboxEntry &b) { return a.change == b.change; }
    };

    SyncClock clock;
    std::optional<QString> account; // "eu:<id>" or "us:<id>"
    std::optional<QString> cursor;
    bool resetPending = false;
    QMap<QString, Metadata> metadata;
    QMap<QString, OutboxEntry> outbox;

    QByteArray encoded() const;
    // Throws JsonDecodeError.
    static PersonalSyncState decode(const QByteArray &json);

    // Nothing when the file does not exist; SyncStateFileError for any other read failure.
    static std::optional<QByteArray> readFile(const QString &path);
    // Creates the folder, then replaces the file atomically. Throws SyncStateFileError.
    static void writeFile(const QString &path, const QByteArray &data);
    // writeFile() of encoded(), streamed in chunks; the journal beside it is then folded in and goes.
    void save(const QString &path) const;

    // Between full saves, a sync round appends what it changed to a journal beside the state file
    // ("….journal"), one line per round, so a round's write follows what the round touched. Loading
    // replays the lines in order over the state file; a line cut short by a crash is a round that was
    // never committed and is left out. Lines hold whole entries, so replaying one twice changes nothing.
    static QString journalPath(const QString &path);
    QByteArray journalLine(const QSet<QString> &metadataIds, const QSet<QString> &outboxIds) const;
    // Appends and flushes the line to disk; on failure the journal is as before and SyncStateFileError
    // is thrown. The journal's size afterwards.
    static qint64 appendJournal(const QString &path, const QByteArray &line);
    // Applies the journal's complete lines (throws JsonDecodeError for a complete line that doesn't
    // decode); the bytes of the lines applied.
    qint64 replay(const QByteArray &journal);
};
