// Stored files that cannot be used as they are: whatever is wrong with them, start-up says so and
// nothing the user had is written over.
#include "QuorlinMacCore/cloud/CloudSessionStore.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/MomentStorage.h"
#include "QuorlinMacState/UserDefaults.h"
#include "tests/support/InMemorySecretStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime fixedNow = QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone::utc());

enum class Damage {
    corrupt,       // not JSON
    wrongType,     // JSON of another shape (a list that is an object, a setting that is a number)
    folderInPlace, // a folder where the file should be
    loopingLink,   // a link to itself
    noPermission,  // mode 000 (only means something to a user other than root)
};

struct Scratch {
    QTemporaryDir dir;
    QString defaults() const { return dir.filePath(QStringLiteral("defaults")); }
    QString support() const { return dir.filePath(QStringLiteral("support")); }
    QString syncFolder() const { return dir.filePath(QStringLiteral("support/Quorlin/PersonalSync")); }
    QString stored(const QString &key) const { return QDir(defaults()).filePath(key); }

    std::unique_ptr<DesktopModel> model() const
    {
        DesktopModel::Environment env;
        env.now = [] { return fixedNow; };
        env.calendar = CivilCalendar(QTimeZone::utc(), QLocale(QStringLiteral("en_US")));
        env.systemLocale = QLocale(QStringLiteral("en_US"));
        env.applicationSupport = support();
        env.widgetStore =
            AppGroup::layout(dir.filePath(QStringLiteral("group")), dir.filePath(QStringLiteral("config")), true);
        env.curatedCacheDirectory = dir.filePath(QStringLiteral("curated"));
        auto model = std::make_unique<DesktopModel>(std::make_unique<UserDefaults>(defaults()), env);
        if (!QTest::qWaitFor([&] { return model->isStartUpFinished(); }, 5000))
            qFatal("start-up did not finish");
        return model;
    }

    void write(const QString &path, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot prepare %s", qPrintable(path));
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList entries(const QString &folder, const QString &pattern) const
    {
        return QDir(folder).entryList({pattern}, QDir::AllEntries | QDir::System | QDir::Hidden);
    }
};

Moment plain(const QString &id)
{
    Moment moment;
    moment.id = id;
    moment.title = id;
    moment.date = fixedNow.addDays(5);
    return moment;
}

QByteArray damagedBytes(const QString &key, Damage damage)
{
    if (damage == Damage::corrupt)
        return "{\"language\": [unfinished";
    return key == QLatin1String("mac.moments")
        ? QByteArray(R"({"id":"a","title":"An object, not a list"})")
        : QByteArray(R"({"language":"english","appearance":5,"menuLabel":"title","artwork":"island"})");
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestStoredFiles : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_secrets = std::make_shared<InMemorySecretStore>();
        CloudSessionStore::setSecretStore(m_secrets);
    }

    void damagedStoreIsKeptAndReported_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("asideBlocked"); // the folder for the copy cannot be made
        for (const char *key : {"mac.moments", "mac.settings"}) {
            const QString k = QString::fromLatin1(key);
            QTest::addRow("%s corrupt", key) << k << Damage::corrupt << false;
            QTest::addRow("%s corrupt, copy folder blocked", key) << k << Damage::corrupt << true;
            QTest::addRow("%s wrong type", key) << k << Damage::wrongType << false;
            QTest::addRow("%s wrong type, copy folder blocked", key) << k << Damage::wrongType << true;
            QTest::addRow("%s folder in its place", key) << k << Damage::folderInPlace << false;
            QTest::addRow("%s looping link", key) << k << Damage::loopingLink << false;
            QTest::addRow("%s unreadable", key) << k << Damage::noPermission << false;
        }
    }

    void damagedStoreIsKeptAndReported()
    {
        QFETCH(QString, key);
        QFETCH(Damage, damage);
        QFETCH(bool, asideBlocked);
        if (damage == Damage::noPermission && ::geteuid() == 0)
            QSKIP("root reads files whatever their mode");
        Scratch s;
        const bool moments = key == QLatin1String("mac.moments");
        const QString path = s.stored(key);
        const bool bytesReadable = damage == Damage::corrupt || damage == Damage::wrongType;
        const QByteArray original = damagedBytes(key, damage);
        switch (damage) {
        case Damage::corrupt:
        case Damage::wrongType: s.write(path, original); break;
        case Damage::folderInPlace: QVERIFY(QDir().mkpath(path)); break;
        case Damage::loopingLink:
            QVERIFY(QDir().mkpath(s.defaults()));
            QVERIFY(QFile::link(path, path));
            break;
        case Damage::noPermission:
            s.write(path, original);
            QVERIFY(QFile::setPermissions(path, {}));
            break;
        }
        if (asideBlocked)
            s.write(s.dir.filePath(QStringLiteral("support/Quorlin")), "a file where the folder goes");

        auto model = s.model();
        QVERIFY(model->errorMessage());
        const QString message = *model->errorMessage();
        QVERIFY2(message.contains(moments ? QStringLiteral("moments") : QStringLiteral("settings")),
                 qPrintable(message));
        if (moments)
            QVERIFY2(!model->book().sampleIds().contains(QStringLiteral("demo-paris")),
                     "an unreadable list is no first run");

        if (asideBlocked) {
            // No copy could be made: the original stays where it is, untouched by start-up and by
            // later edits, and the message does not pretend otherwise.
            QVERIFY2(message.contains(QStringLiteral("nothing will be saved over")), qPrintable(message));
            QVERIFY(!message.contains(QStringLiteral("was kept")));
            model->setErrorMessage(std::nullopt);
            if (moments) {
                model->upsert(plain(QStringLiteral("new")));
            } else {
                DesktopSettings chinese = model->settings();
                chinese.language = QStringLiteral("simplifiedChinese");
                model->setSettings(chinese);
            }
            QVERIFY(model->errorMessage());
            QVERIFY2(model->errorMessage()->contains(QStringLiteral("could not be saved")),
                     qPrintable(*model->errorMessage()));
            QCOMPARE(Scratch::read(path), original);
            return;
        }

        if (bytesReadable) {
            // A copy of the very bytes beside the sync state; the store itself is free again.
            const QString what = moments ? QStringLiteral("moments.json") : QStringLiteral("settings.json");
            const QStringList kept = s.entries(s.syncFolder(), what + QStringLiteral(".unreadable-*"));
            QCOMPARE(kept.size(), 1);
            QCOMPARE(Scratch::read(QDir(s.syncFolder()).filePath(kept.first())), original);
        } else {
            // What could not be opened is moved aside whole: the folder, the link, the file.
            const QStringList kept = s.entries(s.defaults(), key + QStringLiteral(".unreadable-*"));
            QCOMPARE(kept.size(), 1);
            const QFileInfo aside(QDir(s.defaults()).filePath(kept.first()));
            QCOMPARE(aside.isDir(), damage == Damage::folderInPlace);
            QCOMPARE(aside.isSymLink(), damage == Damage::loopingLink);
            if (moments)
                QVERIFY(model->moments().isEmpty());
        }
        QVERIFY2(message.contains(QStringLiteral("kept")), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("nothing will be saved over")));

        // Edits are saved normally from now on.
        model->setErrorMessage(std::nullopt);
        if (moments) {
            model->upsert(plain(QStringLiteral("new")));
            QVERIFY(MomentStorage::decodeList(Scratch::read(path)).isClean());
        } else {
            model->setSettings(model->settings());
            QVERIFY(DesktopSettings::fromJson(Scratch::read(path)));
        }
        QCOMPARE(model->errorMessage(), std::nullopt);
    }

    void oneMistypedSettingKeepsTheOthers()
    {
        Scratch s;
        s.write(
            s.stored(QStringLiteral("mac.settings")),
            R"({"language":"english","appearance":5,"menuLabel":"compact","artwork":"island","country":"DE","followedCountries":["DE",7]})");
        auto model = s.model();
        DesktopSettings expected;
        expected.language = QStringLiteral("english");
        expected.menuLabel = QStringLiteral("compact");
        expected.artwork = QStringLiteral("island");
        expected.country = QStringLiteral("DE");
        QCOMPARE(model->settings(), expected);
        QVERIFY(model->errorMessage());
        QVERIFY2(model->errorMessage()->contains(QStringLiteral("appearance, followedCountries")),
                 qPrintable(*model->errorMessage()));
    }

    void storedAccountKeyMustHaveItsForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accepted");
        const QString valid = QStringLiteral("0123456789abcdef").repeated(4);
        QTest::newRow("a key") << valid << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("short") << valid.left(63) << false;
        QTest::newRow("with a line end") << valid + QLatin1Char('\n') << false;
        QTest::newRow("upper case") << valid.toUpper() << false;
        QTest::newRow("a path") << QStringLiteral("../../../../tmp/elsewhere") << false;
        QTest::newRow("not hexadecimal") << QStringLiteral("g").repeated(64) << false;
    }

    void storedAccountKeyMustHaveItsForm()
    {
        QFETCH(QString, stored);
        QFETCH(bool, accepted);
        Scratch s;
        s.write(s.stored(QStringLiteral("mac.momentAccount")), stored.toUtf8());
        auto model = s.model();
        if (accepted) {
            QCOMPARE(model->sync().accountKey(), std::optional(stored));
            QCOMPARE(model->errorMessage(), std::nullopt);
            return;
        }
        // Signed out, with the local list (here a first run's) and a notice.
        QCOMPARE(model->sync().accountKey(), std::nullopt);
        QCOMPARE(model->moments().size(), 4);
        QVERIFY(model->errorMessage());
        model->upsert(plain(QStringLiteral("new")));
        QVERIFY(MomentStorage::decodeList(Scratch::read(s.stored(QStringLiteral("mac.moments")))).moments.size() == 5);
        QVERIFY(!QFileInfo::exists(s.dir.filePath(QStringLiteral("tmp"))));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/elsewhere.moments.json")));
    }

    void everythingWrittenIsOwnerOnly()
    {
        const mode_t previous = ::umask(022); // what most desktops run with
        const auto restore = qScopeGuard([previous] { ::umask(previous); });
        Scratch s;
        s.write(s.stored(QStringLiteral("mac.settings")), "{broken"); // a kept-aside copy too
        auto model = s.model();
        model->upsert(plain(QStringLiteral("a")));
        CloudSession session;
        session.accountId = QStringLiteral("someone");
        session.region = CloudRegion::eu;
        session.token = QStringLiteral("token");
        model->activateMomentSync(session, false); // account moments and sync state; no sync is run

        int files = 0;
        for (const QString &root : {s.defaults(), s.support(), s.dir.filePath(QStringLiteral("group"))}) {
            QVERIFY(QFileInfo(root).isDir());
            QCOMPARE(QFileInfo(root).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
            QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                const QFileDevice::Permissions expected(info.isDir() ? 0x0700 : 0x0600);
                QVERIFY2((info.permissions() & 0x0777) == expected,
                         qPrintable(info.filePath()
                                    + QStringLiteral(" is %1").arg(int(info.permissions() & 0x0777), 0, 16)));
                files += info.isFile();
            }
        }
        QVERIFY(files >= 6); // settings, its copy, moments, samples, account moments, sync state, …
    }

private:
    std::shared_ptr<InMemorySecretStore> m_secrets;
};

QTEST_MAIN(TestStoredFiles)
#include "tst_storedfiles.moc"
