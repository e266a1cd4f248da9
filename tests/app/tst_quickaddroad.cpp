// Drives the quick-add road in a real window on an X server: type a line, press Return, see the
// card and the toast, then start again on the same store and find the moment there.
#include "tests/app/AppTestModel.h"
#include "tests/app/MomentCardProbe.h"
#include "tests/support/ManualTimers.h"

#include "QuorlinMac/moments/QuickAddBar.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMac/window/MomentsStage.h"
#include "QuorlinMac/window/StageToast.h"
#include "QuorlinMac/window/ToastTimer.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

class TestQuickAddRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_scratch.isValid());
    }

    void typeReturnSeeCardAndToastThenRestart()
    {
        const QString title = QStringLiteral("Repaint the garden shed");
        {
            const auto timers = std::make_shared<ManualTimers>();
            AppTestModel app(m_scratch.path(), QDateTime::currentDateTimeUtc(), timers);
            DesktopEnvironment::apply(*app.model);
            MainWindow window(*app.model);
            window.show();
            // No window manager runs on the test's X server to hand out activation.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.activateWindow();

            QLineEdit *field = window.stage()->quickAddBar()->textField();
            QTest::mouseClick(field, Qt::LeftButton);
            QTRY_VERIFY(field->hasFocus());
            QTest::keyClicks(field, title);
            QTest::keyClick(field, Qt::Key_Return);

            QTRY_VERIFY(visibleCardFor(window, title));
            QVERIFY(visibleCardFor(window, title)->isVisible());
            QCOMPARE(field->text(), QString());
            StageToast *toast = window.stage()->toast();
            QTRY_VERIFY(toast->isVisible());
            QCOMPARE(toast->message(), QStringLiteral("Added “%1”").arg(title));
            // The confirmation goes away by itself after 2.2 s (on the test's clock).
            timers->advance(ToastTimer::shownFor - std::chrono::milliseconds(1));
            QVERIFY(app.model->toastMessage());
            timers->advance(std::chrono::milliseconds(1));
            QVERIFY(!app.model->toastMessage());
            QTRY_VERIFY(!toast->isVisible());
        }
        {
            AppTestModel app(m_scratch.path(), QDateTime::currentDateTimeUtc());
            MainWindow window(*app.model);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(visibleCardFor(window, title));
        }
    }

    void commandKeys()
    {
        AppTestModel app(m_scratch.path(), QDateTime::currentDateTimeUtc());
        DesktopEnvironment::apply(*app.model);
        MainWindow window(*app.model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window)); // shortcuts go to the active window
        app.model->setDestination(Destination::tools);
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(app.model->destination(), Destination::all);
        QTRY_VERIFY(window.searchField()->hasFocus());
        QCOMPARE(app.model->searchRequested(), 1);

        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(app.model->draft());
        QVERIFY(app.model->draft()->value.title.isEmpty());
        QTRY_VERIFY(window.editorSheet() && window.editorSheet()->isVisible());
    }

private:
    QTemporaryDir m_scratch;
};

QTEST_MAIN(TestQuickAddRoad)
#include "tst_quickaddroad.moc"
