#include "Shared/tokens/DesktopPreferences.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

// A desktop portal's Settings interface served from a second bus connection of this process.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    QVariantMap values;
    bool legacyOnly = false; // a portal of version 1 has Read() only

public slots:
    QDBusVariant ReadOne(const QString &ns, const QString &key, const QDBusMessage &message)
    {
        if (legacyOnly) {
            message.setDelayedReply(true);
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"))
                .send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne")));
            return {};
        }
        return value(ns, key, message);
    }
    QDBusVariant Read(const QString &ns, const QString &key, const QDBusMessage &message)
    {
        // Version 1 wraps the value in one more variant.
        const QDBusVariant inner = value(ns, key, message);
        return QDBusVariant(QVariant::fromValue(inner));
    }

private:
    QDBusVariant value(const QString &ns, const QString &key, const QDBusMessage &message)
    {
        const QString id = ns + '/' + key;
        if (!values.contains(id)) {
            message.setDelayedReply(true);
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"))
                .send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                               QStringLiteral("not found")));
            return {};
        }
        return QDBusVariant(values.value(id));
    }
};

class TestDesktopPreferences : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void portalValues_data();
    void portalValues();
    void readsThePortal_data();
    void readsThePortal();
    void followsSettingChanged();
    void withoutPortalFollowsPaletteLightness();
    void appearanceSettingOverridesTheDesktop();

private:
    bool startPortal();
    QDBusConnection portalBus() const
    {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    }
    FakePortal *m_portal = nullptr;
};

void TestDesktopPreferences::init() { m_portal = new FakePortal; }

void TestDesktopPreferences::cleanup()
{
    QDBusConnection bus = portalBus();
    bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    delete m_portal;
    m_portal = nullptr;
    QApplication::setPalette(QPalette());
}

bool TestDesktopPreferences::startPortal()
{
    QDBusConnection bus = portalBus();
    if (!bus.isConnected())
        return false;
    return bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal,
                              QDBusConnection::ExportAllSlots)
        && bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void TestDesktopPreferences::portalValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("scheme"); // -1 none
    QTest::newRow("1 prefers dark") << QVariant(uint(1)) << int(ColorScheme::dark);
    QTest::newRow("2 prefers light") << QVariant(uint(2)) << int(ColorScheme::light);
    QTest::newRow("0 no preference") << QVariant(uint(0)) << -1;
    QTest::newRow("unknown number") << QVariant(uint(7)) << -1;
    QTest::newRow("wrong type") << QVariant(QStringLiteral("dark")) << -1;
    QTest::newRow("wrapped twice") << QVariant::fromValue(QDBusVariant(QVariant(uint(1)))) << int(ColorScheme::dark);
}

void TestDesktopPreferences::portalValues()
{
    QFETCH(QVariant, value);
    QFETCH(int, scheme);
    const auto got = DesktopPreferences::schemeFromPortalValue(value);
    QCOMPARE(got ? int(*got) : -1, scheme);
}

void TestDesktopPreferences::readsThePortal_data()
{
    QTest::addColumn<bool>("legacyOnly");
    QTest::newRow("ReadOne") << false;
    QTest::newRow("Read of an old portal") << true;
}

void TestDesktopPreferences::readsThePortal()
{
    QFETCH(bool, legacyOnly);
    if (!startPortal())
        QSKIP("no session bus to serve a portal on");
    m_portal->legacyOnly = legacyOnly;
    m_portal->values.insert(QStringLiteral("org.freedesktop.appearance/color-scheme"), uint(1));
    m_portal->values.insert(QStringLiteral("org.gnome.desktop.interface/enable-animations"), false);

    DesktopPreferences preferences(QDBusConnection::sessionBus());
    QSignalSpy changed(&preferences, &DesktopPreferences::colorSchemeChanged);
    QTRY_VERIFY(preferences.portalColorScheme().has_value());
    QCOMPARE(preferences.colorScheme(), ColorScheme::dark);
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY(!preferences.animationsEnabled());
}

void TestDesktopPreferences::followsSettingChanged()
{
    if (!startPortal())
        QSKIP("no session bus to serve a portal on");
    m_portal->values.insert(QStringLiteral("org.freedesktop.appearance/color-scheme"), uint(2));
    DesktopPreferences preferences(QDBusConnection::sessionBus());
    QTRY_VERIFY(preferences.portalColorScheme().has_value());
    QCOMPARE(preferences.colorScheme(), ColorScheme::light);

    QSignalSpy changed(&preferences, &DesktopPreferences::colorSchemeChanged);
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                   QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
           << QVariant::fromValue(QDBusVariant(uint(1)));
    QVERIFY(portalBus().send(signal));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(preferences.colorScheme(), ColorScheme::dark);

    // Other settings change nothing.
    QDBusMessage other =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                   QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    other << QStringLiteral("org.gnome.desktop.wm.preferences") << QStringLiteral("button-layout")
          << QVariant::fromValue(QDBusVariant(QStringLiteral(":close")));
    QVERIFY(portalBus().send(other));
    // Signals from one sender arrive in order: once the next scheme change is seen, the other
    // setting has been seen too.
    QDBusMessage back =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                   QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    back << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
         << QVariant::fromValue(QDBusVariant(uint(2)));
    QVERIFY(portalBus().send(back));
    QTRY_COMPARE(preferences.colorScheme(), ColorScheme::light);
    QCOMPARE(changed.count(), 2);
}

void TestDesktopPreferences::withoutPortalFollowsPaletteLightness()
{
    DesktopPreferences preferences(QDBusConnection(QStringLiteral("not connected")));
    QApplication::setPalette(QPalette(QColor(240, 240, 240)));
    QCOMPARE(preferences.colorScheme(), ColorScheme::light);
    QSignalSpy changed(&preferences, &DesktopPreferences::colorSchemeChanged);
    QApplication::setPalette(QPalette(QColor(30, 30, 30)));
    QCOMPARE(preferences.colorScheme(), ColorScheme::dark);
    QCOMPARE(changed.count(), 1);
    QVERIFY(preferences.animationsEnabled());
}

void TestDesktopPreferences::appearanceSettingOverridesTheDesktop()
{
    VisualEnvironment &environment = VisualEnvironment::instance();
    QApplication::setPalette(QPalette(QColor(240, 240, 240)));
    QSignalSpy changed(&environment, &VisualEnvironment::colorSchemeChanged);
    environment.setAppearance(QStringLiteral("warmDark"));
    QCOMPARE(environment.colorScheme(), ColorScheme::dark);
    QCOMPARE(environment.palette().bg(), QColor(0x1C, 0x19, 0x17));
    QCOMPARE(changed.count(), 1);
    environment.setAppearance(QStringLiteral("light"));
    QCOMPARE(environment.colorScheme(), ColorScheme::light);
    environment.setAppearance(QStringLiteral("Dark")); // unknown: follow the desktop
    QCOMPARE(environment.colorScheme(), ColorScheme::light);
    QCOMPARE(changed.count(), 2);
    environment.setAppearance(QStringLiteral("system"));
}

QTEST_MAIN(TestDesktopPreferences)
#include "tst_desktoppreferences.moc"
