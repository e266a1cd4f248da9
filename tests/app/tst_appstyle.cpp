// The application's style gives the standard icons of the menu bar, toolbar and search field
// without the image plugins, in the very pictures the platform style has.
#include "QuorlinMac/entry/AppStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

class TestAppStyle : public QObject
{
    Q_OBJECT
private slots:
    void iconsAreThePlatformStylesOwn_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("direction"); // of the option; -1: no option, the application's
        QTest::addColumn<bool>("rightToLeftApplication");
        const QList<std::pair<const char *, QStyle::StandardPixmap>> icons{
            {"clear", QStyle::SP_LineEditClearButton},
            {"toolbar extension", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"vertical extension", QStyle::SP_ToolBarVerticalExtensionButton},
            {"passed on", QStyle::SP_DialogOkButton},
        };
        for (const auto &[name, icon] : icons) {
            QTest::addRow("%s, left to right", name) << int(icon) << int(Qt::LeftToRight) << false;
            QTest::addRow("%s, right to left", name) << int(icon) << int(Qt::RightToLeft) << false;
            QTest::addRow("%s, right-to-left application", name) << int(icon) << -1 << true;
        }
    }
    void iconsAreThePlatformStylesOwn()
    {
        QFETCH(int, icon);
        QFETCH(int, direction);
        QFETCH(bool, rightToLeftApplication);
        QApplication::setLayoutDirection(rightToLeftApplication ? Qt::RightToLeft : Qt::LeftToRight);
        const std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("Fusion")));
        AppStyle style;
        QStyleOption option;
        option.direction = Qt::LayoutDirection(direction);
        const QStyleOption *given = direction < 0 ? nullptr : &option;
        const QIcon expected = platform->standardIcon(QStyle::StandardPixmap(icon), given);
        const QIcon actual = style.standardIcon(QStyle::StandardPixmap(icon), given);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(!expected.availableSizes().isEmpty());
        QCOMPARE(actual.availableSizes(), expected.availableSizes());
        for (const QSize &size : expected.availableSizes())
            for (const double ratio : {1.0, 2.0})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    const auto picture = [&](const QIcon &of) {
                        return of.pixmap(size, ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
                    };
                    QCOMPARE(picture(actual), picture(expected));
                }
    }
};

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
