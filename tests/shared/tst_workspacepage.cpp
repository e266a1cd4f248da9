#include "tests/shared/RenderOutput.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/page/WorkspacePage.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Content of a fixed height in a recognisable colour.
QWidget *block(int height, const QColor &colour)
{
    auto *content = new Backdrop(colour);
    content->setMinimumHeight(height);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return content;
}

} // namespace

class TestWorkspacePage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wideWindowKeepsColumnAtLeadingEdge_data();
    void wideWindowKeepsColumnAtLeadingEdge();
    void tallContentIsClippedWithoutScrolling();
    void tallContentScrolls();
    void appearanceAndLanguageSwitchAtOnce();
};

void TestWorkspacePage::init()
{
    VisualEnvironment::instance().setAppearance(QStringLiteral("light"));
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
}

void TestWorkspacePage::cleanup()
{
    VisualEnvironment::instance().setAppearance(QStringLiteral("system"));
    Localization::instance().setLanguageSetting(QStringLiteral("system"));
}

void TestWorkspacePage::wideWindowKeepsColumnAtLeadingEdge_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("daylight") << "light" << false;
    QTest::newRow("warmDark") << "warmDark" << false;
    QTest::newRow("daylight scrolling") << "light" << true;
}

void TestWorkspacePage::wideWindowKeepsColumnAtLeadingEdge()
{
    QFETCH(QString, appearance);
    QFETCH(bool, scrolls);
    VisualEnvironment::instance().setAppearance(appearance);
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const QColor marker(0x33, 0x99, 0x66);
    WorkspacePage page(QStringLiteral("Date Tools"), scrolls, block(200, marker));
    const QImage image = OffscreenRender::render(&page, 2.0, QSize(1400, 500));
    keepRender(image,
               QStringLiteral("workspacepage-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));

    QCOMPARE(page.column()->width(), 1000);
    QCOMPARE(page.content()->width(), 944);
    QCOMPARE(page.content()->mapTo(&page, QPoint(0, 0)).x(), 28);
    QCOMPARE(page.heading()->mapTo(&page, QPoint(0, 0)), QPoint(28, 28));
    QCOMPARE(page.content()->mapTo(&page, QPoint(0, 0)).y(), 28 + page.heading()->height() + 20);
    QCOMPARE(page.heading()->text(), QStringLiteral("Date Tools"));
    QCOMPARE(page.heading()->font().pixelSize(), 33);
    QCOMPARE(page.heading()->font().weight(), QFont::ExtraBold);
    QCOMPARE(page.heading()->palette().color(QPalette::WindowText), palette.ink());
    QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(page.heading());
    QVERIFY(heading);
    QCOMPARE(heading->role(), QAccessible::Heading);
    QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Date Tools"));

    // Background everywhere outside the content, including right of the column.
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(1395, 480)), palette.bg());
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(1100, 150)), palette.bg());
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(10, 10)), palette.bg());
    const int contentTop = page.content()->mapTo(&page, QPoint(0, 0)).y();
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(30, contentTop + 5)), marker);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(970, contentTop + 5)), marker);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(974, contentTop + 5)), palette.bg());
}

void TestWorkspacePage::tallContentIsClippedWithoutScrolling()
{
    const QColor marker(0x33, 0x99, 0x66);
    WorkspacePage page(QStringLiteral("Themes"), false, block(2000, marker));
    const QImage image = OffscreenRender::render(&page, 1.0, QSize(600, 400));
    // The page keeps the window's size; the content runs past its bottom edge and is cut there.
    QCOMPARE(page.size(), QSize(600, 400));
    QVERIFY(page.findChild<QScrollArea *>() == nullptr);
    QVERIFY(page.content()->mapTo(&page, QPoint(0, page.content()->height())).y() > 400);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(100, 399)), marker);
}

void TestWorkspacePage::tallContentScrolls()
{
    WorkspacePage page(QStringLiteral("Themes"), true, block(2000, QColor(0x33, 0x99, 0x66)));
    OffscreenRender::render(&page, 1.0, QSize(600, 400));
    QVERIFY(page.scrollArea());
    QVERIFY(page.scrollArea()->verticalScrollBar()->maximum() > 1500);
    QCOMPARE(page.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestWorkspacePage::appearanceAndLanguageSwitchAtOnce()
{
    WorkspacePage page(QStringLiteral("Explore Holidays"), false, new QLabel(QStringLiteral("…")));
    QImage image = OffscreenRender::render(&page, 1.0, QSize(500, 300));
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(490, 290)), QColor(0xFF, 0xF9, 0xF3));

    VisualEnvironment::instance().setAppearance(QStringLiteral("warmDark"));
    image = OffscreenRender::render(&page, 1.0, QSize(500, 300));
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(490, 290)), QColor(0x1C, 0x19, 0x17));
    QCOMPARE(page.heading()->palette().color(QPalette::WindowText), QColor(0xF6, 0xEF, 0xE9));

    Localization::instance().setLanguageSetting(QStringLiteral("simplifiedChinese"));
    QCOMPARE(page.heading()->text(), QStringLiteral("探索节假日"));
    image = OffscreenRender::render(&page, 2.0, QSize(500, 300));
    keepRender(image, QStringLiteral("workspacepage-zh-warmDark"));
    // The Chinese heading is drawn in the dark palette's ink on its background.
    const QRectF heading = PictureChecks::areaOf(page.heading(), &page);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(490, 290)), QColor(0x1C, 0x19, 0x17));
    QVERIFY2(PictureChecks::pixelsOf(image, heading, QColor(0xF6, 0xEF, 0xE9), 30) > 200,
             qPrintable(PictureChecks::describe(heading)));
}

QTEST_MAIN(TestWorkspacePage)
#include "tst_workspacepage.moc"
