/*
 * Tests a sync engine that keeps its state in one JSON file: a logical clock, an account and
 * cursor, per-moment metadata with the last known projection, and an outbox of field changes not
 * yet sent. Local edits go in through upsert, remove or bootstrap, are compared with the stored
 * projection, get a clock stamp and land in the outbox and the file. Most tests run an edit and
 * then look at the state in memory, at the file, or at both. The later ones check the projection
 * limits, the rejected inputs and the hand-written encoding against a tree built with Qt's JSON
 * classes. The clock value and the file counter are members of the one test object, so they carry
 * over from one test function to the next.
 */
#include "QuorlinMacCore/cloud/sync/MomentRecord.h"
#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"
#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

namespace {
// Builds an all-day moment that the engine accepts, so a test has to change just the field it is
// about. An empty id or title is passed on as it is, which the rows of invalid moments rely on.
Moment moment(const QString &id, const QString &title = QStringLiteral("Exam"))
{
    Moment m;
    m.id = id;
    m.title = title;
    m.type = EventType::exam;
    m.allDay = true;
    m.civilDate = QStringLiteral("2027-03-01");
    // Midnight in the system zone keeps the instant on the same calendar day as civilDate,
    // whatever zone the test machine uses.
    m.date = QDateTime(QDate(2027, 3, 1), QTime(0, 0), QTimeZone::systemTimeZone());
    return m;
}

using SyncError = PersonalMomentSync::SyncError;
}

// Needed for the Moment column of invalidMomentsChangeNothing_data and its QFETCH. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Moment)

// The engine's state file and the recording of local edits.
class TestPersonalSyncState : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The time the engines see. Tests move it forward by hand, so stamps and deletedAt values are
    // exact. It is not reset between tests, so compare with now and not with the starting number.
    qint64 now = 1767225600000;
    int serial = 0;

    // Gives a new file name on each call, acc-1.json, then acc-2.json, so that no test finds the
    // state of another. The PersonalSync folder is not created here: a test that writes the file
    // by hand must call mkpath first, while the engine makes the folder itself when it saves.
    QString freshPath() { return dir.filePath(QStringLiteral("PersonalSync/acc-%1.json").arg(++serial)); }
    PersonalMomentSync::Clock clock()
    {
        // Captures the test object and not the value, so an engine built earlier sees a later "now
        // += 10".
        return [this] { return now; };
    }
    // A file that is missing or does not parse gives an empty object, so a comparison with an
    // expected size or text fails instead of crashing.
    static QJsonObject fileJson(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }

private slots:
    // Without a file the engine starts from a zero clock and a node of 16 hex digits. Constructing
    // it must not write: the file appears with the first recorded change.
    void freshEngine()
    {
        const QString path = freshPath();
        PersonalMomentSync engine(path, clock());
        const SyncClock &c = engine.state().clock;
        QCOMPARE(c.wall(), qint64(0));
        QCOMPARE(c.counter(), qint64(0));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(c.node()).hasMatch());
        QVERIFY(!engine.state().account && !engine.state().cursor && !engine.state().resetPending);
        QVERIFY(!QFile::exists(path));
        PersonalMomentSync other(freshPath(), clock());
        // The node is the part that tells the stamps of two devices apart when wall time and
        // counter are equal, so two fresh engines must not share one.
        QVERIFY(other.state().clock.node() != c.node());
    }

    // Account and cursor may be absent from the file, but resetPending may not. The remaining rows
    // are a clock without its three parts, a text cut off in the middle of a key, and a file of no
    // bytes, which counts as damaged and not as a fresh start.
    void loading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("without account and cursor")
            << QByteArray(R"({"clock":"0000000000005:0001:abc","resetPending":false,"metadata":{},"outbox":{}})")
            << true;
        QTest::newRow("without resetPending")
            << QByteArray(R"({"clock":"0000000000005:0001:abc","metadata":{},"outbox":{}})") << false;
        QTest::newRow("bad clock") << QByteArray(R"({"clock":"5","resetPending":false,"metadata":{},"outbox":{}})")
                                   << false;
        QTest::newRow("truncated") << QByteArray("{\"clock\":\"0000000000005:0001:abc\",\"reset") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void loading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        const QString path = freshPath();
        // The file is written before any engine exists, so its folder has to be made here.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(json);
        f.close();
        try {
            PersonalMomentSync engine(path, clock());
            // Reaching this point means that the constructor accepted the file, which is right for
            // the rows marked ok and a failure for the others.
            QVERIFY(ok);
            QVERIFY(!engine.state().account && !engine.state().cursor);
            // The stamp must come back exactly as written, with its leading zeros: thirteen digits
            // of wall time, four places of counter, then the node.
            QCOMPARE(engine.state().clock.stamp(), QStringLiteral("0000000000005:0001:abc"));
        } catch (const JsonDecodeError &) {
            QVERIFY(!ok);
            QFile kept(path); // the unreadable file is left for the user, never replaced
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), json);
        }
    }

    // A path that exists but cannot be read must not be taken for a missing file. Otherwise the
    // engine would start empty and could lose what is stored there.
    void unreadableFileIsAnError()
    {
        const QString path = freshPath();
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be
        QVERIFY_THROWS_EXCEPTION(SyncStateFileError, PersonalMomentSync(path, clock()));
    }

    void stateSurvivesRestart()
    {
        const QString path = freshPath();
        QString node;
        {
            // The inner block destroys the first engine before the second one loads, so whatever
            // the second knows came from the file.
            PersonalMomentSync engine(path, clock());
            engine.upsert(moment(QStringLiteral("a")));
            node = engine.state().clock.node();
        }
        PersonalMomentSync again(path, clock());
        QCOMPARE(again.state().clock.node(), node);
        QCOMPARE(again.state().outbox.size(), 1);
        // A moment the engine has not seen before is queued whole, with its 21 fields. The count
        // matches the size of MomentRecord::projection and changes with it.
        QCOMPARE(again.state().outbox.value(QStringLiteral("a")).change.f.size(), 21);
        QVERIFY(again.state().metadata.value(QStringLiteral("a")).projection);
    }

    void unchangedUpsertQueuesNothing()
    {
        const QString path = freshPath();
        PersonalMomentSync engine(path, clock());
        engine.upsert(moment(QStringLiteral("a")));
        QVERIFY(QFile::exists(path));
        // Removing the file turns any later write into something visible: a save would create it
        // again.
        QVERIFY(QFile::remove(path));
        // With the time moved on, a new stamp would be possible, so this also shows that time
        // passing is no change by itself.
        now += 1000;
        engine.upsert(moment(QStringLiteral("a")));
        QVERIFY(!QFile::exists(path)); // nothing written
    }

    void fieldLevelChanges()
    {
        const QString path = freshPath();
        PersonalMomentSync engine(path, clock());
        Moment m = moment(QStringLiteral("a"));
        engine.upsert(m);
        // Taken by value, since the engine's clock moves on with the next upsert. The fields of
        // the first upsert carry this stamp.
        const SyncClock firstClock = engine.state().clock;
        now += 10;
        m.title = QStringLiteral("Final exam");
        engine.upsert(m);
        // The second upsert merges into the entry that is still waiting: title gets the new value
        // and the newest stamp, and the rest stays as queued.
        const CloudSyncChange after = engine.state().outbox.value(QStringLiteral("a")).change;
        QCOMPARE(after.f.value(QStringLiteral("title")).v, CloudJSON::string(QStringLiteral("Final exam")));
        QCOMPARE(after.f.value(QStringLiteral("title")).c, engine.state().clock);
        QCOMPARE(after.f.value(QStringLiteral("type")).c, firstClock); // untouched fields keep their clock
        now += 10;
        m.notes = QStringLiteral("Room 4");
        engine.upsert(m);
        const CloudSyncChange later = engine.state().outbox.value(QStringLiteral("a")).change;
        // Title was stamped by the second upsert and notes by the third. If a merge stamped the
        // whole entry again, the two would be equal and an old title would look as new as the
        // notes.
        QVERIFY(later.f.value(QStringLiteral("notes")).c != later.f.value(QStringLiteral("title")).c);
        QCOMPARE(later.f.value(QStringLiteral("title")).v, CloudJSON::string(QStringLiteral("Final exam")));
        // Still 21 fields on disk after three upserts, because a changed field replaces its queued
        // value and is not added beside it.
        QCOMPARE(fileJson(path).value("outbox").toObject().value("a").toObject().value("f").toObject().size(), 21);
    }

    void onlyChangedKeysOfAKnownMoment()
    {
        // A moment that the server has acknowledged: its outbox is empty, its projection known.
        const QString path = freshPath();
        const Moment m = moment(QStringLiteral("k"));
        const QJsonObject projection = [&] {
            QJsonObject o;
            // The createdAt of 42 is also the one in the metadata written below. The two have to
            // agree so that title is the sole difference the engine can find after the edit.
            const CloudRecordData p = MomentRecord::projection(m, 42);
            for (auto it = p.begin(); it != p.end(); ++it)
                o.insert(it.key(), it->value());
            return o;
        }();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            QJsonDocument(
                QJsonObject{
                    {"clock", "0000000000005:0001:abc"},
                    {"resetPending", false},
                    {"metadata",
                     QJsonObject{{"k", QJsonObject{{"createdAt", 42}, {"projection", projection}, {"synced", true}}}}},
                    {"outbox", QJsonObject()}})
                .toJson());
        f.close();
        PersonalMomentSync engine(path, clock());
        Moment edited = m;
        edited.title = QStringLiteral("Oral exam");
        engine.upsert(edited);
        const CloudSyncChange c = engine.state().outbox.value(QStringLiteral("k")).change;
        // The stored projection is what makes this small change possible: the engine compares the
        // edited moment with it and queues only the keys that differ.
        QCOMPARE(c.f.keys(), QStringList{QStringLiteral("title")});
        QCOMPARE(engine.state().metadata.value(QStringLiteral("k")).createdAt, qint64(42));
        // Queuing an edit leaves the synced mark in place. It says that the server knows the
        // record, not that nothing is waiting.
        QVERIFY(engine.state().metadata.value(QStringLiteral("k")).synced);

        // Deleting a synced moment queues only "deletedAt".
        now += 5;
        engine.remove(edited);
        const CloudSyncChange d = engine.state().outbox.value(QStringLiteral("k")).change;
        QCOMPARE(d.f.value(QStringLiteral("deletedAt")).v, CloudJSON::number(double(now)));
        QCOMPARE(d.f.size(), 2); // the unsent title stays queued
        // Once deleted, the moment has no projection left to compare with, so bringing it back
        // cannot be mistaken for an unchanged upsert.
        QVERIFY(!engine.state().metadata.value(QStringLiteral("k")).projection);
    }

    // Moments recorded in one call each take their own counter, in the order of the list and not
    // of the ids: c gets n, a gets n + 1 and b gets n + 2.
    void threeNewMomentsOneWrite()
    {
        const QString path = freshPath();
        PersonalMomentSync engine(path, clock());
        engine.upsert({moment(QStringLiteral("c")), moment(QStringLiteral("a")), moment(QStringLiteral("b"))});
        const auto &outbox = engine.state().outbox;
        QCOMPARE(outbox.size(), 3);
        const qint64 ca = outbox.value("c").change.f.value("title").c.counter();
        QCOMPARE(outbox.value("a").change.f.value("title").c.counter(), ca + 1);
        QCOMPARE(outbox.value("b").change.f.value("title").c.counter(), ca + 2);
        // The engine's clock ends on the last stamp given out, and the file holds the same one. A
        // lower saved clock could give out used stamps again after a restart.
        QCOMPARE(engine.state().clock, outbox.value("b").change.f.value("title").c);
        QCOMPARE(fileJson(path).value("clock").toString(), engine.state().clock.stamp());
    }

    // Bootstrap adds the moments the engine does not know yet. One that has metadata keeps its
    // queued values, so "a" stays "Exam" although the list says "Changed", while "b" is queued as
    // new.
    void bootstrapLeavesKnownMomentsAlone()
    {
        PersonalMomentSync engine(freshPath(), clock());
        engine.upsert(moment(QStringLiteral("a")));
        Moment changed = moment(QStringLiteral("a"), QStringLiteral("Changed"));
        engine.bootstrap({changed, moment(QStringLiteral("b"))});
        QCOMPARE(engine.state().outbox.value("a").change.f.value("title").v, CloudJSON::string(QStringLiteral("Exam")));
        QVERIFY(engine.state().outbox.contains("b"));
    }

    void projectionLimits()
    {
        Moment m = moment(QStringLiteral("p"), QString(100, u't'));
        // The emoji takes two UTF-16 units, so the notes are 2001 units long. The cut at 2000
        // falls between the halves, and the half left over becomes U+FFFD, since a lone surrogate
        // has no valid UTF-8 form.
        m.notes = QString(1999, u'n') + QString::fromUtf8("😀");
        m.holidayKey = QString(130, u'k');
        // An interval of 0 is raised to 1, and further down 5000 is lowered to 999, so the
        // interval sent stays within 1 to 999.
        m.recurrence = Recurrence{RecurrenceFrequency::weekly, 0};
        CloudRecordData r = MomentRecord::projection(m, 7);
        QCOMPARE(r.size(), 21);
        QCOMPARE(r.value("title").value().toString(), QString(80, u't'));
        QCOMPARE(r.value("notes").value().toString(), QString(1999, u'n') + QChar(0xFFFD));
        QCOMPARE(r.value("holidayKey").value().toString().size(), 128);
        QCOMPARE(r.value("recurrence").value().toObject(), (QJsonObject{{"freq", "weekly"}, {"interval", 1}}));
        // An all-day moment still sends the time and timeZone keys, with null as their value. The
        // record therefore has the same 21 keys for each moment and a field can be cleared by
        // sending null.
        QCOMPARE(r.value("time"), CloudJSON::null());
        QCOMPARE(r.value("timeZone"), CloudJSON::null());
        QCOMPARE(r.value("date").value().toString(), QStringLiteral("2027-03-01"));
        QCOMPARE(r.value("createdAt"), CloudJSON::number(7));
        QCOMPARE(r.value("reminders").kind(), CloudJSON::Kind::array);
        QCOMPARE(r.value("milestonesEnabled"), CloudJSON::boolean(true));

        // The same cut for titles: 79 letters and an emoji make 81 units, and the limit of 80
        // splits the emoji.
        m.title = QString(79, u't') + QString::fromUtf8("😀");
        m.notes.clear();
        m.holidayKey = QString();
        m.recurrence = Recurrence{RecurrenceFrequency::daily, 5000};
        r = MomentRecord::projection(m, 7);
        QCOMPARE(r.value("title").value().toString(), QString(79, u't') + QChar(0xFFFD));
        // Empty notes are sent as null, but an empty holiday key that was set stays an empty
        // string. Treating both alike would change what is queued.
        QCOMPARE(r.value("notes"), CloudJSON::null());
        QCOMPARE(r.value("holidayKey"), CloudJSON::string(QString()));
        QCOMPARE(r.value("recurrence").value().toObject().value("interval").toDouble(), 999.0);

        // A timed moment without a zone sends the system zone; with one, that zone's wall time.
        Moment timed = moment(QStringLiteral("t"));
        timed.allDay = false;
        timed.civilDate.reset();
        // Given in Tokyo time on purpose: once the moment names that zone, 09:05 must come out on
        // any machine, whatever its system zone.
        timed.date = QDateTime(QDate(2027, 3, 1), QTime(9, 5), QTimeZone("Asia/Tokyo"));
        r = MomentRecord::projection(timed, 7);
        QCOMPARE(r.value("timeZone").value().toString(), QString::fromUtf8(QTimeZone::systemTimeZone().id()));
        timed.timeZone = QStringLiteral("Asia/Tokyo");
        r = MomentRecord::projection(timed, 7);
        QCOMPARE(r.value("time").value().toString(), QStringLiteral("09:05"));
        QCOMPARE(r.value("timeZone").value().toString(), QStringLiteral("Asia/Tokyo"));
        QCOMPARE(r.value("date").value().toString(), QStringLiteral("2027-03-01"));
    }

    // Each row breaks one rule: an id has 1 to 64 UTF-16 units, a title is not empty, and a civil
    // date is a real day, which 30 February is not.
    void invalidMomentsChangeNothing_data()
    {
        QTest::addColumn<Moment>("bad");
        QTest::newRow("65-unit id") << moment(QString(65, u'i'));
        QTest::newRow("empty id") << moment(QString());
        QTest::newRow("empty title") << moment(QStringLiteral("x"), QString());
        Moment badDay = moment(QStringLiteral("y"));
        badDay.civilDate = QStringLiteral("2027-02-30");
        QTest::newRow("civil date that is no day") << badDay;
    }
    void invalidMomentsChangeNothing()
    {
        QFETCH(Moment, bad);
        const QString path = freshPath();
        PersonalMomentSync engine(path, clock());
        engine.upsert(moment(QStringLiteral("ok")));
        const PersonalSyncState before = engine.state();
        try {
            // The valid moment comes first, so an engine that queued while still checking would
            // leave "ok2" behind. A batch is taken whole or not at all.
            engine.upsert({moment(QStringLiteral("ok2")), bad});
            QFAIL("an invalid moment was queued");
        } catch (const SyncError &e) {
            QCOMPARE(e.kind(), SyncError::Kind::invalidMoment);
            QCOMPARE(e.errorDescription(), QStringLiteral("This moment cannot be represented in cloud sync."));
        }
        // Remove must refuse the same bad ids and dates. The row with the empty title has the
        // usable id "x" and is left out, so nothing is fixed here about deleting such a moment.
        if (!bad.title.isEmpty() || bad.id.isEmpty() || bad.id.size() > 64)
            QVERIFY_THROWS_EXCEPTION(SyncError, engine.remove(bad));
        // Checked after both calls: neither may add an entry, move the clock or touch the file,
        // where "ok" is still the one entry.
        QCOMPARE(engine.state().outbox.size(), before.outbox.size());
        QCOMPARE(engine.state().clock, before.clock);
        QCOMPARE(fileJson(path).value("outbox").toObject().size(), 1);
    }

    // The engine has no projection for this moment, so a lone deletedAt would refer to a record it
    // has never described. It queues the 21 fields with deletedAt set to the current time.
    void deleteOfUnsyncedMomentSendsWholeRecord()
    {
        PersonalMomentSync engine(freshPath(), clock());
        engine.remove(moment(QStringLiteral("never")));
        const CloudSyncChange c = engine.state().outbox.value("never").change;
        QCOMPARE(c.f.size(), 21);
        QCOMPARE(c.f.value("deletedAt").v, CloudJSON::number(double(now)));
        QCOMPARE(c.f.value("title").v, CloudJSON::string(QStringLiteral("Exam")));
        // A later upsert of the deleted moment queues its whole record again.
        now += 1;
        engine.upsert(moment(QStringLiteral("never")));
        // An explicit null takes back the deletion that was queued. Leaving the key out would keep
        // the old deletedAt in the merged entry.
        QCOMPARE(engine.state().outbox.value("never").change.f.value("deletedAt").v, CloudJSON::null());
    }

    void failedWriteKeepsMemory()
    {
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // No folder can be made below a regular file, so saving must fail. The constructor still
        // succeeds, as there is no state file at that path to read.
        PersonalMomentSync engine(blocker + QStringLiteral("/sub/state.json"), clock()); // parent is a file
        QVERIFY_THROWS_EXCEPTION(SyncStateFileError, engine.upsert(moment(QStringLiteral("a"))));
        QVERIFY(engine.state().outbox.isEmpty());
        // The clock goes back too, not just the outbox: memory may only show what the file holds,
        // so a new state counts once it is written.
        QCOMPARE(engine.state().clock.wall(), qint64(0));
    }

    void invalidClockChangesNothing()
    {
        const QString path = freshPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The stamp is well formed and loads, which is why the constructor stands outside the try.
        // It is so far ahead that the engine cannot give out a following stamp, and the upsert has
        // to fail.
        f.write(R"({"clock":"9999999999999:zzzz:abc","resetPending":false,"metadata":{},"outbox":{}})");
        f.close();
        PersonalMomentSync engine(path, clock());
        try {
            engine.upsert(moment(QStringLiteral("a")));
            QFAIL("the clock overflowed silently");
        } catch (const SyncError &e) {
            QCOMPARE(e.kind(), SyncError::Kind::invalidClock);
        }
        QVERIFY(engine.state().outbox.isEmpty());
    }

    // The state file is written by hand from cached entry texts; it must read back as exactly the
    // object a JSON tree of the same state gives, for every kind of entry and awkward text.
    void encodingMatchesJsonTree()
    {
        // Used as a value, a key, a moment id and a node of the tree alike. It mixes characters
        // that JSON must escape (quote, backslash, control characters) with a slash, accented and
        // Japanese letters and a surrogate pair.
        const QString odd = QStringLiteral("q\"b\\s/\n\t\u0001é日😀x");
        const auto stamp = [](qint64 wall, qint64 counter) {
            // Make returns an optional, which is dereferenced unchecked, so pass only values that
            // form a valid stamp.
            return *SyncClock::make(wall, counter, QStringLiteral("n0de"));
        };
        CloudRecordData projection;
        projection.insert(QStringLiteral("title"), CloudJSON::string(odd));
        projection.insert(QStringLiteral("createdAt"), CloudJSON::number(1767225600123.0));
        // The numbers cover a fraction without an exact binary form, a small negative one and one
        // far beyond the integer range, because each may take another path when written as text.
        projection.insert(QStringLiteral("fraction"), CloudJSON::number(0.1));
        projection.insert(QStringLiteral("negative"), CloudJSON::number(-12.5e-7));
        projection.insert(QStringLiteral("big"), CloudJSON::number(1e300));
        projection.insert(QStringLiteral("time"), CloudJSON::null());
        projection.insert(QStringLiteral("pinned"), CloudJSON::boolean(true));
        projection.insert(QStringLiteral("reminders"), CloudJSON(QJsonArray{1, QStringLiteral("two"), QJsonValue()}));
        projection.insert(QStringLiteral("recurrence"),
                          CloudJSON(QJsonObject{{QStringLiteral("freq"), QStringLiteral("yearly")},
                                                {QStringLiteral("interval"), 2}}));
        projection.insert(odd, CloudJSON::string(QString()));

        PersonalSyncState state{
            stamp(1767225600999, 35), QStringLiteral("eu:acc-\u00e9"), QStringLiteral("c\"42"), true, {}, {}};
        state.metadata.insert(QStringLiteral("plain"), PersonalSyncState::Metadata::make(5, projection, false));
        state.metadata.insert(odd, PersonalSyncState::Metadata::make(6, std::nullopt, true));
        // The synced copy is derived from an entry made as not synced. If its cached text were not
        // renewed with the flag, the comparison below would show the old value.
        state.metadata.insert(QStringLiteral("synced"),
                              PersonalSyncState::Metadata::make(7, projection, false).markedSynced());
        for (const QString &id : {QStringLiteral("plain"), odd}) {
            CloudSyncChange change;
            change.id = id;
            // The counter starts again for each entry, so its ten fields carry the counters 1 to
            // 10 and a stamp written beside the wrong field is noticed.
            qint64 counter = 0;
            for (auto it = projection.begin(); it != projection.end(); ++it)
                change.f.insert(it.key(), {it.value(), stamp(1767225600000, ++counter)});
            state.outbox.insert(id, PersonalSyncState::OutboxEntry::make(change));
        }

        const auto tree = [](const CloudRecordData &data) {
            QJsonObject o;
            for (auto it = data.begin(); it != data.end(); ++it)
                o.insert(it.key(), it->value());
            return o;
        };
        // Built from the plain members and never from the cached texts, so that the two sides of
        // the comparison are independent.
        QJsonObject metadata;
        for (auto it = state.metadata.begin(); it != state.metadata.end(); ++it) {
            QJsonObject m{{QStringLiteral("createdAt"), it->createdAt}, {QStringLiteral("synced"), it->synced}};
            // A missing projection means no key at all, not a null value.
            if (it->projection)
                m.insert(QStringLiteral("projection"), tree(*it->projection));
            metadata.insert(it.key(), m);
        }
        QJsonObject outbox;
        for (auto it = state.outbox.begin(); it != state.outbox.end(); ++it) {
            QJsonObject f;
            for (auto field = it->change.f.begin(); field != it->change.f.end(); ++field)
                f.insert(field.key(),
                         QJsonObject{{QStringLiteral("v"), field->v.value()}, {QStringLiteral("c"), field->c.stamp()}});
            outbox.insert(it.key(),
                          QJsonObject{{QStringLiteral("t"), QStringLiteral("events")},
                                      {QStringLiteral("id"), it.key()},
                                      {QStringLiteral("f"), f}});
        }
        const QJsonObject expected{
            {QStringLiteral("clock"), state.clock.stamp()}, {QStringLiteral("account"), *state.account},
            {QStringLiteral("cursor"), *state.cursor},      {QStringLiteral("resetPending"), true},
            {QStringLiteral("metadata"), metadata},         {QStringLiteral("outbox"), outbox}};
        // Sent through Qt's writer and parser once, so that its numbers have had the same
        // treatment as those parsed from the encoded text.
        const QJsonObject reference =
            QJsonDocument::fromJson(QJsonDocument(expected).toJson(QJsonDocument::Compact)).object();

        QJsonParseError error;
        const QByteArray text = state.encoded();
        QCOMPARE(QJsonDocument::fromJson(text, &error).object(), reference);
        // The parse error is checked as well, since a failed parse only shows up as an empty
        // object.
        QCOMPARE(error.error, QJsonParseError::NoError);

        // The streamed file is the same text, and it loads back to the same state.
        const QString path = freshPath();
        state.save(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), text);
        const PersonalSyncState loaded = PersonalSyncState::decode(text);
        QCOMPARE(loaded.clock, state.clock);
        QCOMPARE(loaded.account, state.account);
        QCOMPARE(loaded.cursor, state.cursor);
        QCOMPARE(loaded.resetPending, state.resetPending);
        // The metadata is not compared directly. Encoding the loaded state again and comparing the
        // bytes covers it.
        QCOMPARE(loaded.outbox, state.outbox);
        QCOMPARE(loaded.encoded(), text);
    }

    // The rows aim at the borders of JSON escaping: U+001F is the last control character that must
    // be escaped, U+007F needs no escape, and U+DC00 is half a pair with no partner.
    void quotingMatchesGeneralPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("moment-000042");
        QTest::newRow("empty") << QString();
        QTest::newRow("escapes") << QStringLiteral("a\"b\\c\nd\u001f");
        QTest::newRow("non-ascii") << QStringLiteral("Fête 日本 😀");
        QTest::newRow("lone surrogate") << (QStringLiteral("x") + QChar(0xDC00));
        QTest::newRow("delete char") << QStringLiteral("\u007f~");
    }
    void quotingMatchesGeneralPath()
    {
        QFETCH(QString, text);
        // Starts with some text, so the test also fails if appendQuoted overwrites the buffer
        // instead of adding to it.
        QByteArray appended("prefix");
        CloudJSONText::appendQuoted(appended, text);
        QCOMPARE(appended, "prefix" + CloudJSONText::quoted(text));
    }

    void errorTexts()
    {
        // Refused carries the number of changes, and the text shows it. The others are built from
        // their kind alone.
        QCOMPARE(SyncError::refused(3).errorDescription(),
                 QStringLiteral("3 moment changes could not be uploaded. Your changes are saved on this Mac."));
        QCOMPARE(SyncError(SyncError::Kind::alreadyRunning).errorDescription(),
                 QStringLiteral("Moment sync is already running."));
        QCOMPARE(SyncError(SyncError::Kind::accountMismatch).errorDescription(),
                 QStringLiteral("The saved Quorlin sync state belongs to a different account."));
        QCOMPARE(SyncError(SyncError::Kind::invalidPage).errorDescription(),
                 QStringLiteral("Quorlin received an unexpected sync response."));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPersonalSyncState)
#include "tst_personalsyncstate.moc"
