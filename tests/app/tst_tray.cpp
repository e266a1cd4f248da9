// The menu-bar extra on a desktop that has a tray: the icon shows up there with the label's text.
#include "tests/app/AppTestModel.h"

#include "QuorlinMac/menubar/MenuBarExtra.h"
#include "QuorlinMac/menubar/MenuPopover.h"
#include "QuorlinMac/window/DesktopEnvironment.h"

#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QtTest>

class TestTray : public QObject
{
    Q_OBJECT
private slots:
    void iconSitsInTheTray()
    {
        QProcess host;
        host.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top")});
        QVERIFY(host.waitForStarted());
        const auto stop = qScopeGuard([&host] {
            host.kill();
            host.waitForFinished(5000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);

        QTemporaryDir scratch;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        AppTestModel app(scratch.path(), now);
        DesktopEnvironment::apply(*app.model);
        app.replaceMoments(
            {AppTestModel::moment(QStringLiteral("t"), QStringLiteral("Trip"), now.addDays(12).addSecs(60))});
        MenuBarExtra extra(*app.model, [] {});
        QTRY_VERIFY(extra.trayIcon()->isVisible());
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("Trip · 12d"));
        QTRY_VERIFY(extra.trayIcon()->geometry().isValid());

        // A click opens the panel beside the tray, on the screen.
        emit extra.trayIcon()->activated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(extra.popover()->isVisible());
        const QRect screen = extra.popover()->screen()->availableGeometry();
        QVERIFY(screen.contains(extra.popover()->frameGeometry()));
    }
};

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
