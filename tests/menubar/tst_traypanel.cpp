// The whole road through the tray on a real X server with a tray host: click the icon, see the
// featured moment in the panel, quick-add a line there and find it in the main window.
#include "tests/app/AppTestModel.h"
#include "tests/shared/RenderOutput.h"

#include "QuorlinMac/menubar/MenuBarExtra.h"
#include "QuorlinMac/menubar/MenuPopover.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMac/window/MomentsStage.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {
// The icon's own window inside the tray host (the toolkit's embedded tray widget).
QWidget *embeddedTrayIcon()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0 && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QWidget *cardFor(const MainWindow &window, const QString &title)
{
    QString id;
    for (const Moment &moment : window.model().moments()) {
        if (moment.title == title)
            id = moment.id;
    }
    if (id.isEmpty())
        return nullptr;
    for (QWidget *widget : window.stage()->findChildren<QWidget *>()) {
        if (widget->property("momentId").toString() == id && widget->isVisible())
            return widget;
    }
    return nullptr;
}
} // namespace

class TestTrayPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_scratch.isValid());
        m_host.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                                QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request")});
        QVERIFY(m_host.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    }
    void cleanupTestCase()
    {
        m_host.kill();
        m_host.waitForFinished(5000);
    }

    void clickIconQuickAddFindInMainWindow()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        AppTestModel app(m_scratch.path(), now);
        DesktopModel &model = *app.model;
        DesktopSettings settings = model.settings();
        settings.language = QStringLiteral("english");
        settings.appearance = QStringLiteral("light");
        model.setSettings(settings);
        DesktopEnvironment::apply(model);
        app.replaceMoments({AppTestModel::moment(QStringLiteral("trip"), QStringLiteral("Lisbon Trip"), now.addDays(12).addSecs(600)),
                            AppTestModel::moment(QStringLiteral("exam"), QStringLiteral("Driving Exam"), now.addDays(30))});

        MainWindow window(model);
        MenuBarExtra extra(model, [&window] { window.presentWindow(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(extra.trayIcon()->isVisible());
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("Lisbon Trip · 12d"));

        // A click on the icon where the tray host shows it opens the panel beside it.
        QWidget *icon = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((icon = embeddedTrayIcon()) != nullptr, 10000);
        QTRY_VERIFY(extra.trayIcon()->geometry().isValid());
        QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center());
        MenuPopover *panel = extra.popover();
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QVERIFY(panel->screen()->availableGeometry().contains(panel->frameGeometry()));
        QVERIFY(panel->windowFlags() & Qt::Popup);
        QVERIFY(panel->hero());
        QCOMPARE(panel->hero()->moment().id, QStringLiteral("trip"));
        QVERIFY(panel->hero()->isVisible());
        screenshot(QStringLiteral("tray-panel-open"));

        // A line typed into the panel's quick add lands in the model and on the main window.
        const QString title = QStringLiteral("Water the balcony plants");
        QLineEdit *field = panel->quickAddField();
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, title);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QString());
        QVERIFY(panel->isVisible()); // adding does not close the panel
        QTRY_VERIFY(cardFor(window, title));
        QTRY_VERIFY(!panel->content().upNext.isEmpty());
        screenshot(QStringLiteral("tray-panel-after-add"));

        // Escape closes the panel; the next click on the icon opens it again.
        QTest::keyClick(panel, Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
        QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center());
        QTRY_VERIFY(panel->isVisible());
        // "Open Main Window" brings the window forward and leaves the panel to the user.
        panel->findChild<QAbstractButton *>(QStringLiteral("openMainWindow"))->click();
        QVERIFY(window.isVisible());
    }

private:
    static void screenshot(const QString &name)
    {
        QProcess shot;
        shot.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), renderPath(name)});
        QVERIFY(shot.waitForFinished(15000));
    }

    QTemporaryDir m_scratch;
    QProcess m_host;
};

QTEST_MAIN(TestTrayPanel)
#include "tst_traypanel.moc"
