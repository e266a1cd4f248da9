// The menu-bar label: which moment it features, its texts and symbol in each label style and
// language, when its day count moves, and the tray picture that carries it.
#include "tests/app/AppTestModel.h"
#include "tests/shared/RenderOutput.h"

#include "QuorlinMac/menubar/MenuBarExtra.h"
#include "QuorlinMac/menubar/MenuLabel.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMacState/MenuBarClock.h"

#include <QSystemTrayIcon>
#include <QtTest>

namespace {
const QDateTime now(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc());

Moment countup(const QString &id, const QString &title, const QDateTime &date)
{
    return AppTestModel::moment(id, title, date, false, Direction::countup);
}
} // namespace

class TestMenuLabel : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_scratch.isValid());
        m_app = std::make_unique<AppTestModel>(m_scratch.path() + QStringLiteral("/") + QTest::currentDataTag(), now);
        DesktopEnvironment::apply(*m_app->model);
    }
    void cleanup() { m_app.reset(); }

    void label_data()
    {
        QTest::addColumn<QList<Moment>>("moments");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("text");

        const Moment trip = AppTestModel::moment(QStringLiteral("trip"), QStringLiteral("Trip"), now.addDays(3));
        const Moment passed = AppTestModel::moment(QStringLiteral("old"), QStringLiteral("Old"), now.addDays(-9));
        const Moment today = AppTestModel::moment(QStringLiteral("today"), QStringLiteral("Dentist"), now.addSecs(3 * 3600));
        const Moment together = countup(QStringLiteral("up"), QStringLiteral("Together"), now.addDays(-40));
        const QList<Moment> none;

        QTest::newRow("empty list") << none << "iconAndTitle" << "english" << "hourglass" << "Quorlin" << "" << "Quorlin";
        QTest::newRow("empty list, compact") << none << "compact" << "english" << "hourglass" << "Quorlin" << "" << "Quorlin";
        QTest::newRow("empty list, Chinese") << none << "title" << "simplifiedChinese" << "hourglass" << "Quorlin" << ""
                                             << "Quorlin";
        QTest::newRow("only passed countdowns") << QList<Moment>{passed} << "title" << "english" << "hourglass" << "Quorlin"
                                                << "" << "Quorlin";
        QTest::newRow("single count-up") << QList<Moment>{together} << "iconAndTitle" << "english"
                                         << "clock.arrow.circlepath" << "Together ·" << "40d" << "Together · 40d";
        QTest::newRow("countdown today") << QList<Moment>{today} << "iconAndTitle" << "english" << "hourglass"
                                         << "Dentist ·" << "0d" << "Dentist · 0d";
        QTest::newRow("title and days") << QList<Moment>{trip} << "title" << "english" << "" << "Trip ·" << "3d"
                                        << "Trip · 3d";
        QTest::newRow("icon and days") << QList<Moment>{trip} << "compact" << "english" << "hourglass" << "" << "3d"
                                       << "3d";
        QTest::newRow("unknown style shows everything") << QList<Moment>{trip} << "fromTheFuture" << "english"
                                                        << "hourglass" << "Trip ·" << "3d" << "Trip · 3d";
        QTest::newRow("Chinese") << QList<Moment>{trip} << "iconAndTitle" << "simplifiedChinese" << "hourglass"
                                 << "Trip ·" << "3天" << "Trip · 3天";
        QTest::newRow("Chinese count-up, icon and days") << QList<Moment>{together} << "compact" << "simplifiedChinese"
                                                         << "clock.arrow.circlepath" << "" << "40天" << "40天";
        // A countdown goes before a count-up; a passed one counts for nothing.
        QTest::newRow("countdown wins over count-up") << QList<Moment>{together, passed, trip} << "iconAndTitle"
                                                      << "english" << "hourglass" << "Trip ·" << "3d" << "Trip · 3d";
    }
    void label()
    {
        QFETCH(QList<Moment>, moments);
        QFETCH(QString, style);
        QFETCH(QString, language);
        m_app->replaceMoments(moments);
        setSettings(language, style);
        const MenuLabel label = MenuLabel::of(*m_app->model);
        QTEST(label.symbol, "symbol");
        QTEST(label.title, "title");
        QTEST(label.badge, "badge");
        QTEST(label.text(), "text");
        QFETCH(QString, badge);
        QCOMPARE(label.days.has_value(), !badge.isEmpty());
    }

    void pinnedFocusDecidesTheFeaturedMoment()
    {
        const Moment soon = AppTestModel::moment(QStringLiteral("soon"), QStringLiteral("Soon"), now.addDays(1));
        const Moment first = AppTestModel::moment(QStringLiteral("a"), QStringLiteral("First pin"), now.addDays(20), true);
        const Moment second = AppTestModel::moment(QStringLiteral("b"), QStringLiteral("Second pin"), now.addDays(30), true);
        m_app->replaceMoments({soon, first, second});
        setSettings(QStringLiteral("english"), QStringLiteral("iconAndTitle"));
        m_app->model->setActivePinnedId(QStringLiteral("b"));
        QCOMPARE(MenuLabel::of(*m_app->model).text(), QStringLiteral("Second pin · 30d"));
        m_app->model->setActivePinnedId(std::nullopt);
        QCOMPARE(MenuLabel::of(*m_app->model).text(), QStringLiteral("First pin · 20d"));
    }

    void demonstrationTitleFollowsTheLanguage()
    {
        // A demonstration moment not yet renamed shows its seed title in the interface language.
        m_app->replaceMoments({AppTestModel::moment(QStringLiteral("demo-paris"), QStringLiteral("Paris Vacation"),
                                                    now.addDays(8))});
        setSettings(QStringLiteral("simplifiedChinese"), QStringLiteral("title"));
        QCOMPARE(MenuLabel::of(*m_app->model).text(), QStringLiteral("巴黎度假之旅 · 8天"));
        setSettings(QStringLiteral("english"), QStringLiteral("title"));
        QCOMPARE(MenuLabel::of(*m_app->model).text(), QStringLiteral("Paris Vacation · 8d"));
    }

    void countMovesOnlyWithTheMenuBarClock()
    {
        // The day count follows the clock's instant, not the wall clock: a count-up grows when the
        // clock ticks past midnight, a countdown reaches 0 on its day.
        const Moment together = countup(QStringLiteral("up"), QStringLiteral("Together"), now.addDays(-2));
        const Moment party = AppTestModel::moment(QStringLiteral("party"), QStringLiteral("Party"),
                                                  QDateTime(QDate(2026, 3, 3), QTime(20, 0), QTimeZone::utc()));
        m_app->replaceMoments({together});
        setSettings(QStringLiteral("english"), QStringLiteral("compact"));
        MenuBarExtra extra(*m_app->model, [] {});
        QVERIFY(m_app->model->menuBarClock() && m_app->model->menuBarClock()->isRunning());
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("2d"));
        auto *clock = const_cast<MenuBarClock *>(m_app->model->menuBarClock());
        emit clock->ticked(QDateTime(QDate(2026, 3, 2), QTime(23, 59), QTimeZone::utc()));
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("2d"));
        emit clock->ticked(QDateTime(QDate(2026, 3, 3), QTime(0, 0), QTimeZone::utc()));
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("3d"));

        m_app->replaceMoments({party});
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("0d"));
        // A second extra (the tray rebuilt) starts no second clock.
        const int timers = m_app->model->menuBarClock()->timerCount();
        MenuBarExtra again(*m_app->model, [] {});
        QCOMPARE(m_app->model->menuBarClock()->timerCount(), timers);
    }

    void trayPictureCarriesTheLabel_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        for (const int side : {16, 22, 24})
            for (const qreal ratio : {1.0, 2.0})
                QTest::addRow("%d px at %gx", side, ratio) << side << ratio;
    }
    void trayPictureCarriesTheLabel()
    {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        MenuLabel empty;
        empty.symbol = QStringLiteral("hourglass");
        empty.title = QStringLiteral("Quorlin");
        MenuLabel withSymbol;
        withSymbol.symbol = QStringLiteral("hourglass");
        withSymbol.days = 12;
        MenuLabel countingUp = withSymbol;
        countingUp.symbol = QStringLiteral("clock.arrow.circlepath");
        MenuLabel titleOnly = withSymbol;
        titleOnly.symbol.clear();
        MenuLabel other = titleOnly;
        other.days = 5;
        MenuLabel large = titleOnly;
        large.days = 12345;

        const QImage picture = MenuBarExtra::trayImage(withSymbol, side, ratio);
        QCOMPARE(picture.size(), QSize(side, side) * ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QVERIFY(picture != MenuBarExtra::trayImage(empty, side, ratio));
        QVERIFY(MenuBarExtra::trayImage(titleOnly, side, ratio) != MenuBarExtra::trayImage(other, side, ratio));
        // The direction symbol shows where there is room for it next to legible digits.
        QCOMPARE(picture != MenuBarExtra::trayImage(titleOnly, side, ratio), side >= 22);
        QCOMPARE(picture != MenuBarExtra::trayImage(countingUp, side, ratio), side >= 22);
        // The picture brings its own light-on-accent contrast, so it reads on light and dark panels.
        QUORLIN_COMPARE_COLOUR(at(picture, QPointF(1.5, side / 2.0)), QColor(0xFF, 0x6A, 0x45));
        int light = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                light += picture.pixelColor(x, y).lightness() > 230 ? 1 : 0;
        QVERIFY2(light > picture.width() * picture.height() / 30, qPrintable(QString::number(light)));

        if (ratio == 2.0) {
            for (const auto &[label, name] : {std::pair{withSymbol, "hourglass-12"}, std::pair{countingUp, "countup-12"},
                                              std::pair{titleOnly, "title-12"}, std::pair{large, "title-12345"},
                                              std::pair{empty, "empty"}}) {
                // Shown on both panel colours for people to look at.
                for (const QColor &panel : {QColor(0xF4, 0xF4, 0xF4), QColor(0x20, 0x20, 0x20)}) {
                    QImage sheet(picture.size() + QSize(8, 8) * ratio, QImage::Format_ARGB32_Premultiplied);
                    sheet.setDevicePixelRatio(ratio);
                    sheet.fill(panel);
                    QPainter(&sheet).drawImage(QPointF(4, 4), MenuBarExtra::trayImage(label, side, ratio));
                    keepRender(sheet, QStringLiteral("tray-%1-%2px-%3").arg(QLatin1String(name)).arg(side)
                                          .arg(panel.lightness() > 128 ? "light" : "dark"));
                }
            }
        }
    }

    void trayCountShortensThousands()
    {
        QCOMPARE(MenuBarExtra::trayCount(0), QStringLiteral("0"));
        QCOMPARE(MenuBarExtra::trayCount(999), QStringLiteral("999"));
        QCOMPARE(MenuBarExtra::trayCount(1000), QStringLiteral("1k"));
        QCOMPARE(MenuBarExtra::trayCount(12345), QStringLiteral("12k"));
    }

    void trayFollowsTheModel()
    {
        m_app->replaceMoments({AppTestModel::moment(QStringLiteral("t"), QStringLiteral("Trip"), now.addDays(12))});
        setSettings(QStringLiteral("english"), QStringLiteral("iconAndTitle"));
        MenuBarExtra extra(*m_app->model, [] {});
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("Trip · 12d"));
        const QImage before = extra.trayIcon()->icon().pixmap(QSize(22, 22)).toImage();
        setSettings(QStringLiteral("simplifiedChinese"), QStringLiteral("title"));
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("Trip · 12天"));
        QVERIFY(extra.trayIcon()->icon().pixmap(QSize(22, 22)).toImage() != before); // no symbol now
        m_app->replaceMoments({});
        QCOMPARE(extra.trayIcon()->toolTip(), QStringLiteral("Quorlin"));
    }

private:
    void setSettings(const QString &language, const QString &menuLabel)
    {
        DesktopSettings settings = m_app->model->settings();
        settings.language = language;
        settings.menuLabel = menuLabel;
        m_app->model->setSettings(settings);
    }

    QTemporaryDir m_scratch;
    std::unique_ptr<AppTestModel> m_app;
};

QTEST_MAIN(TestMenuLabel)
#include "tst_menulabel.moc"
