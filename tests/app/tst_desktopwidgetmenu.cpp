#include "QuorlinMac/window/DesktopWidgetMenu.h"

#include "QuorlinMacCore/text/Localization.h"

#include <QFileInfo>
#include <QTest>

class TestDesktopWidgetMenu : public QObject
{
    Q_OBJECT

private slots:
    void offersTheThreeSizesInOrderWithPictures()
    {
        Localization::instance().setLanguageSetting(QStringLiteral("english"));
        DesktopWidgetMenu menu;
        QCOMPARE(menu.title(), QStringLiteral("Add Desktop Widget"));
        const QList<QAction *> rows = menu.actions();
        QVERIFY(rows[0]->text().contains(QStringLiteral("Keep your next moment on your desktop.")));
        QStringList sizes;
        for (QAction *action : rows.mid(2))
            sizes << action->text();
        QCOMPARE(sizes, (QStringList{"Small", "Medium", "Large"}));
        emit menu.aboutToShow();
        for (QAction *action : rows.mid(2))
            QVERIFY(!action->icon().isNull());

        Localization::instance().setLanguageSetting(QStringLiteral("simplifiedChinese"));
        QCOMPARE(menu.title(), QStringLiteral("添加桌面小组件"));
        QCOMPARE(rows[2]->text(), QStringLiteral("小号"));
        Localization::instance().setLanguageSetting(QStringLiteral("english"));
    }

    void findsTheWidgetProgramOfThisBuild()
    {
        QCOMPARE(QFileInfo(DesktopWidgetMenu::widgetProgram(QFileInfo(QStringLiteral(QUORLIN_EXECUTABLE)).path()))
                     .fileName(),
                 QStringLiteral("QuorlinMacWidgets"));
    }
};

QTEST_MAIN(TestDesktopWidgetMenu)
#include "tst_desktopwidgetmenu.moc"
