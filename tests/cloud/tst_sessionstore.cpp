/*
 * Tests saving, loading and clearing one signed-in session through a replaceable secret store. The
 * store is set for the whole process, so each test installs the one it needs and cleanup takes it
 * out again. Most tests use a store in memory, where items can be planted and failures forced. The
 * last ones use the real service, once on a private bus and once in a child process whose bus
 * address leads nowhere.
 */
#include "QuorlinMacCore/cloud/CloudSessionStore.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/cloud/SecretStore.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "tests/support/InMemorySecretStore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// The stored session: rules against an in-memory store, then one run against the real
// Secret Service (gnome-keyring on the private D-Bus session of the test command).
class TestSessionStore : public QObject
{
    Q_OBJECT

    static CloudSession sample()
    {
        // The disk checks below search for this token text, so it must change there too if it
        // changes here. Otherwise they would look for something that was never saved.
        return {QStringLiteral("secret-token"),
                QStringLiteral("acc-1"),
                QStringLiteral("ann@example.com"),
                {},
                CloudRegion::eu,
                QStringLiteral("email")};
    }

private slots:
    // Qt Test calls this after each test function, also after a failed one. With no store set,
    // CloudSessionStore goes to the real Secret Service.
    void cleanup() { CloudSessionStore::setSecretStore(nullptr); }

    void storeRules()
    {
        // Shared, so that the test can still look into items after handing the store over.
        auto memory = std::make_shared<InMemorySecretStore>();
        CloudSessionStore::setSecretStore(memory);
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>());
        CloudSessionStore::clear(); // nothing stored: still done
        CloudSessionStore::save(sample());
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>(sample()));
        CloudSession second = sample();
        second.token = QStringLiteral("other");
        CloudSessionStore::save(second);
        // The second save replaces the first, because both use the same key: the service name
        // followed by "/session".
        QCOMPARE(memory->items.size(), 1);
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>(second));
        QVERIFY(memory->items.contains(CloudSessionStore::serviceName() + QStringLiteral("/session")));
        CloudSessionStore::clear();
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>());
    }

    void unreadableItemFailsWithDecoderAndStays()
    {
        auto memory = std::make_shared<InMemorySecretStore>();
        // Valid JSON, but the token is a number and not a string, so it is the decoding that fails
        // and not the store.
        memory->items.insert(CloudSessionStore::serviceName() + QStringLiteral("/session"), "{\"token\":1}");
        CloudSessionStore::setSecretStore(memory);
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, CloudSessionStore::load());
        QCOMPARE(memory->items.size(), 1);
        // Signing in again must work over an unreadable item, so save may not depend on loading
        // the old one.
        CloudSessionStore::save(sample());
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>(sample()));
    }

    void storeFailuresAreKeychainErrors()
    {
        auto memory = std::make_shared<InMemorySecretStore>();
        // Makes the store's operations fail with code 5. The code has to arrive in the error,
        // while the text for the user stays free of it.
        memory->failWith = 5;
        CloudSessionStore::setSecretStore(memory);
        for (const auto &op : std::initializer_list<std::function<void()>>{[] { CloudSessionStore::load(); },
                                                                           [] { CloudSessionStore::save(sample()); },
                                                                           [] { CloudSessionStore::clear(); }}) {
            try {
                op();
                QFAIL("expected a keychain error");
            } catch (const CloudSyncError &e) {
                QVERIFY(e == CloudSyncError::keychain(5));
                QCOMPARE(e.errorDescription(), QStringLiteral("Quorlin could not access the saved sign-in."));
            }
        }
    }

    // The slash added to the temporary path makes the check one for a real subfolder: with /tmp, a
    // home of /tmp/x passes and /tmpx does not.
    void realSecretService()
    {
        // Only on the throwaway keyring of tools/test.sh (its home lies in a temporary folder):
        // on a desktop session this would replace the developer's own stored sign-in.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
            || !QDir::homePath().startsWith(QDir::tempPath() + QLatin1Char('/')))
            QSKIP("needs the private D-Bus session and keyring of tools/test.sh");
        CloudSessionStore::setSecretStore(nullptr);
        // Clears first, so that an item left by an earlier run cannot change the result.
        CloudSessionStore::clear();
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>());
        CloudSessionStore::save(sample());
        CloudSession replaced = sample();
        replaced.displayName = QStringLiteral("Ann");
        CloudSessionStore::save(replaced);
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>(replaced));

        // Nothing of the session reaches the disk in the clear: the keyring file is encrypted.
        const QString keyrings =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/keyrings");
        // Searched while the session is still stored. After the clear below there would be nothing
        // left to find.
        QDir dir(keyrings);
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(!f.readAll().contains("secret-token"));
        }
        CloudSessionStore::clear();
        QCOMPARE(CloudSessionStore::load(), std::optional<CloudSession>());
        // Clearing when nothing is stored must not throw with the real service either.
        CloudSessionStore::clear();
    }

    // Runs only as the child of noSecretServiceIsAKeychainError, on a bus that does not exist.
    void childSaveWithoutSecretService()
    {
        // Qt Test runs each private slot, so in a normal run this one has to step aside. Only the
        // parent test sets the variable.
        if (qEnvironmentVariable("QUORLIN_SESSIONSTORE_CHILD") != QLatin1String("1"))
            QSKIP("run by noSecretServiceIsAKeychainError");
        CloudSessionStore::setSecretStore(nullptr);
        try {
            CloudSessionStore::save(sample());
        } catch (const CloudSyncError &e) {
            QCOMPARE(e.kind(), CloudSyncError::Kind::keychain);
            QCOMPARE(e.errorDescription(), QStringLiteral("Quorlin could not access the saved sign-in."));
            // Leaves before the QFAIL below, which is reached only when save returned without an
            // error.
            return;
        }
        QFAIL("saving without a Secret Service succeeded");
    }

    void noSecretServiceIsAKeychainError()
    {
        // Declared before the process and therefore destroyed after it, so the folder is there for
        // the child's whole life and for the search at the end.
        QTemporaryDir home;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORLIN_SESSIONSTORE_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        // Home, config and data folders all point into the temporary folder, so a file that the
        // child saved in one of them would turn up in the search.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        child.setProcessEnvironment(env);
        // Starts this same program with the name of one test function, which makes Qt Test run
        // just that one.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childSaveWithoutSecretService")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(child.exitCode() == 0, out.constData());
        // The exit code is not enough, because a skipped test also ends with 0. The PASS line
        // proves that the child really tried to save.
        QVERIFY(out.contains("PASS   : TestSessionStore::childSaveWithoutSecretService()"));
        // No plain-file fallback: the token is nowhere under the child's home.
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                QVERIFY2(!f.readAll().contains("secret-token"), qPrintable(f.fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSessionStore)
#include "tst_sessionstore.moc"
