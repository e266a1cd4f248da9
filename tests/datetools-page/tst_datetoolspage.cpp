// The date tools page offscreen: navigation by card, chip, back and Escape, Reset, the artwork
// switch, and pictures of the home and two calculators in both palettes and languages.
#include "tests/app/AppTestModel.h"
#include "tests/shared/RenderOutput.h"

#include "QuorlinMac/datetools/DateToolsPage.h"
#include "QuorlinMac/datetools/ToolDetail.h"
#include "QuorlinMac/datetools/ToolForm.h"
#include "QuorlinMac/datetools/ToolOverviewCard.h"
#include "QuorlinMac/datetools/ToolResultView.h"
#include "QuorlinMac/datetools/ToolsHome.h"
#include "QuorlinMac/datetools/ZonePicker.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/render/OffscreenRender.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QDateTime now(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc());
}

class TestDateToolsPage : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<AppTestModel> makeModel()
    {
        auto app = std::make_unique<AppTestModel>(m_dir.path() + u'/' + QString::number(++m_count), now);
        DesktopEnvironment::apply(*app->model);
        return app;
    }

private slots:
    void initTestCase() { VisualEnvironment::instance().setReduceMotionOverride(true); }

    void cardsChipsBackAndEscape()
    {
        auto app = makeModel();
        DesktopModel &model = *app->model;
        DateToolsPage page(model);
        page.resize(900, 700);
        QVERIFY(page.home());
        QCOMPARE(page.home()->cards().size(), 8);
        QVERIFY(!page.escapeShortcut()->isEnabled()); // Escape on the home passes on

        page.home()->card(DateCalculator::age)->click();
        QCOMPARE(model.selectedDateTool(), DateCalculator::age);
        QTRY_VERIFY(page.detail());
        QCOMPARE(page.detail()->calculator(), DateCalculator::age);
        QVERIFY(page.escapeShortcut()->isEnabled());

        QSignalSpy changes(&model, &DesktopModel::selectedDateToolChanged);
        page.detail()->chip(DateCalculator::age)->click(); // the open chip changes nothing
        QCOMPARE(changes.size(), 0);
        page.detail()->chip(DateCalculator::zones)->click();
        QCOMPARE(model.selectedDateTool(), DateCalculator::zones);
        QCOMPARE(changes.size(), 1); // the other chip's change, and nothing from the open one
        QCOMPARE(page.detail()->calculator(), DateCalculator::zones);

        emit page.escapeShortcut()->activated();
        QCOMPARE(model.selectedDateTool(), std::nullopt);
        QVERIFY(page.home());
        QVERIFY(!page.escapeShortcut()->isEnabled());

        model.setSelectedDateTool(DateCalculator::add);
        page.detail()->backButton()->click();
        QCOMPARE(model.selectedDateTool(), std::nullopt);
    }

    void resetRestoresOnlyItsOwnFields()
    {
        auto app = makeModel();
        DesktopModel &model = *app->model;
        ToolInputs inputs = model.toolInputs();
        inputs.addAmount = 7;
        inputs.addUnit = DateTools::Unit::years;
        inputs.addStart = now;
        inputs.betweenInclusive = true;
        inputs.zoneFrom = QStringLiteral("Asia/Tokyo");
        model.setToolInputs(inputs);
        DateToolsPage page(model);
        model.setSelectedDateTool(DateCalculator::add);
        page.detail()->resetButton()->click();
        QCOMPARE(model.toolInputs().addAmount, 100);
        QCOMPARE(model.toolInputs().addUnit, DateTools::Unit::days);
        QVERIFY(!model.toolInputs().addStart);
        QVERIFY(model.toolInputs().betweenInclusive);
        QCOMPARE(model.toolInputs().zoneFrom, QStringLiteral("Asia/Tokyo"));
        // What Reset wrote is what a restart reads.
        AppTestModel again(m_dir.path() + u'/' + QString::number(m_count), now);
        QCOMPARE(again.model->toolInputs(), model.toolInputs());
    }

    void formShowsFallbacksAndWritesOnEdit()
    {
        auto app = makeModel();
        DesktopModel &model = *app->model;
        DateToolsPage page(model);
        model.setSelectedDateTool(DateCalculator::daysBetween);
        const QList<QDateEdit *> dates = page.detail()->form()->findChildren<QDateEdit *>();
        QCOMPARE(dates.size(), 2);
        QCOMPARE(dates.at(0)->date(), QDate(2026, 3, 2));
        QCOMPARE(dates.at(1)->date(), QDate(2026, 4, 14));
        QVERIFY(dates.at(0)->calendarPopup());
        QVERIFY(!model.toolInputs().betweenEnd);
        dates.at(1)->setDate(QDate(2026, 3, 12));
        QCOMPARE(model.toolInputs().betweenEnd, QDateTime(QDate(2026, 3, 12), QTime(0, 0), QTimeZone::utc()));
        QVERIFY(page.detail()->resultView()->texts().contains(
            QStringLiteral("10 total days · 8 workdays · 2 weekend days")));

        model.setSelectedDateTool(DateCalculator::pregnancy);
        auto *method = page.detail()->form()->findChild<QComboBox *>(QStringLiteral("pregnancyMethod"));
        auto *cycle = page.detail()->form()->findChild<QSpinBox *>(QStringLiteral("pregnancyCycleDays"));
        QVERIFY(method && cycle);
        QVERIFY(cycle->isVisibleTo(page.detail()));
        cycle->setValue(45);
        cycle->stepUp(); // stops at 45
        QCOMPARE(model.toolInputs().pregnancyCycleDays, 45);
        method->setCurrentIndex(2);
        QCOMPARE(model.toolInputs().pregnancyMethod, 2);
        QVERIFY(!cycle->isVisibleTo(page.detail()));
        method->setCurrentIndex(0);
        QVERIFY(cycle->isVisibleTo(page.detail()));
        QCOMPARE(cycle->value(), 45);
    }

    void oddStoredValuesAndAmountsBeyondTheLimit()
    {
        auto app = makeModel();
        DesktopModel &model = *app->model;
        ToolInputs inputs = model.toolInputs();
        inputs.pregnancyMethod = 7; // only stored data can hold it
        model.setToolInputs(inputs);
        DateToolsPage page(model);
        model.setSelectedDateTool(DateCalculator::pregnancy);
        auto *method = page.detail()->form()->findChild<QComboBox *>(QStringLiteral("pregnancyMethod"));
        auto *cycle = page.detail()->form()->findChild<QSpinBox *>(QStringLiteral("pregnancyCycleDays"));
        QCOMPARE(method->currentIndex(), -1);
        QVERIFY(!cycle->isVisibleTo(page.detail()));
        QVERIFY(!page.detail()->resultView()->result().invalid); // calculated as the last period

        model.setSelectedDateTool(DateCalculator::add);
        auto *amount = page.detail()->form()->findChild<QSpinBox *>(QStringLiteral("addAmount"));
        amount->setValue(5'000'000);
        QCOMPARE(model.toolInputs().addAmount, 5'000'000);
        QCOMPARE(amount->value(), 5'000'000);
        QCOMPARE(page.detail()->resultView()->texts(), QStringList{QStringLiteral("Choose a valid date to continue.")});
        for (QAbstractButton *button : page.detail()->resultView()->findChildren<QAbstractButton *>())
            QVERIFY(!button->isVisibleTo(page.detail()->resultView())); // only the replaced ones, on their way out
    }

    void zonePickerIsSearchableWithOffsets()
    {
        auto app = makeModel();
        DesktopModel &model = *app->model;
        DateToolsPage page(model);
        model.setSelectedDateTool(DateCalculator::zones);
        const QList<ZonePicker *> pickers = page.detail()->form()->findChildren<ZonePicker *>();
        QCOMPARE(pickers.size(), 2);
        ZonePicker *to = pickers.at(1);
        QVERIFY(to->count() > 300);
        QCOMPARE(to->itemData(0).toString(), QStringLiteral("America/New_York"));
        QCOMPARE(to->itemText(0), QStringLiteral("America/New York  (UTC\u221205:00)"));
        QCOMPARE(to->selectedZone(), QStringLiteral("Europe/Paris"));
        QCOMPARE(to->completer()->filterMode(), Qt::MatchContains);
        to->setCurrentIndex(to->findData(QStringLiteral("Asia/Kolkata")));
        QCOMPARE(model.toolInputs().zoneTo, QStringLiteral("Asia/Kolkata"));
        QVERIFY(page.detail()->resultView()->texts().contains(QStringLiteral("Asia/Kolkata")));
    }

    void artworkSwitch()
    {
        auto app = makeModel();
        DesktopModel &model = *app->model;
        DesktopSettings settings = model.settings();
        settings.artwork = QStringLiteral("watercolour");
        model.setSettings(settings);
        DateToolsPage page(model);
        Localization::instance().setLanguageSetting(QStringLiteral("english"));
        QCOMPARE(page.home()->artworkSwitch()->text(), QStringLiteral("Island"));
        page.home()->artworkSwitch()->click();
        QCOMPARE(model.settings().artwork, QStringLiteral("clay"));
        page.home()->artworkSwitch()->click();
        QCOMPARE(model.settings().artwork, QStringLiteral("island"));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<QString>("language");
        for (const char *appearance : {"light", "warmDark"})
            for (const char *language : {"english", "simplifiedChinese"})
                QTest::addRow("%s-%s", appearance, language)
                    << QString::fromLatin1(appearance) << QString::fromLatin1(language);
    }

    void pictures()
    {
        QFETCH(QString, appearance);
        QFETCH(QString, language);
        auto app = makeModel();
        DesktopModel &model = *app->model;
        DesktopSettings settings = model.settings();
        settings.appearance = appearance;
        settings.language = language;
        model.setSettings(settings);
        ToolInputs inputs = model.toolInputs();
        inputs.babyBirth = QDateTime(QDate(2025, 12, 1), QTime(0, 0), QTimeZone::utc());
        model.setToolInputs(inputs);
        const QString suffix = appearance + u'-' + language;
        const SurfacePalette palette = VisualEnvironment::instance().palette();
        QCOMPARE(palette.isDark(), appearance == u"warmDark");
        {
            DateToolsPage page(model);
            const QImage home = OffscreenRender::render(&page, 1.5, QSize(900, 860));
            keepRender(home, QStringLiteral("datetools-home-") + suffix);
            QUORLIN_COMPARE_LOGICAL_SIZE(home, QSize(900, 860));
            QUORLIN_COMPARE_COLOUR(at(home, QPointF(3, 3)), palette.bg());
            // Every card in view shows its title and summary, whole.
            int inView = 0;
            for (ToolOverviewCard *card : page.home()->cards()) {
                const QRectF area = PictureChecks::areaOf(card, &page);
                if (!QRectF(0, 0, 900, 860).contains(area))
                    continue;
                ++inView;
                QUORLIN_VERIFY_DETAIL(home, area, 300);
            }
            QVERIFY2(inView >= 4, qPrintable(QString::number(inView)));
        }
        for (DateCalculator tool : {DateCalculator::daysBetween, DateCalculator::baby, DateCalculator::zones}) {
            model.setSelectedDateTool(tool);
            DateToolsPage page(model);
            // The narrowest page the window allows still shows whole results.
            const QSize size(tool == DateCalculator::baby ? 560 : 900, 860);
            const QImage image = OffscreenRender::render(&page, 1.5, size);
            keepRender(image, QStringLiteral("datetools-") + rawValue(tool) + u'-' + suffix);
            QUORLIN_COMPARE_LOGICAL_SIZE(image, size);
            QUORLIN_COMPARE_COLOUR(at(image, QPointF(3, 3)), palette.bg());
            // The tool's card fits the page's width and shows its form and result.
            QWidget *card = page.detail()->findChild<QWidget *>(QStringLiteral("tool-card"));
            QVERIFY(card);
            const QRectF area = PictureChecks::areaOf(card, &page);
            QVERIFY2(area.right() <= size.width(), qPrintable(PictureChecks::describe(area)));
            QUORLIN_VERIFY_DETAIL(image, area.intersected(QRectF(QPointF(), size)), 1500);
            model.setSelectedDateTool(std::nullopt);
        }
    }

    // At the window's minimum size nothing of the page is cut off.
    void narrowestWindow()
    {
        auto app = makeModel();
        DesktopModel &model = *app->model;
        MainWindow window(model);
        window.resize(window.minimumSize());
        window.show();
        model.setDestination(Destination::tools);
        auto *page = qobject_cast<DateToolsPage *>(window.currentPage());
        QVERIFY(page);
        const QImage home = OffscreenRender::render(&window, 1.0);
        keepRender(home, QStringLiteral("datetools-narrowest-home"));
        QUORLIN_COMPARE_LOGICAL_SIZE(home, window.minimumSize());
        for (ToolOverviewCard *card : page->home()->cards())
            QVERIFY2(card->mapTo(page, QPoint(card->width(), 0)).x() <= page->width(),
                     qPrintable(rawValue(card->tool())));
        QUORLIN_VERIFY_DETAIL(home, PictureChecks::areaOf(page->home()->cards().first(), &window), 300);
        model.setSelectedDateTool(DateCalculator::daysBetween);
        const QImage detail = OffscreenRender::render(&window, 1.0);
        keepRender(detail, QStringLiteral("datetools-narrowest-daysBetween"));
        QWidget *card = page->detail()->findChild<QWidget *>(QStringLiteral("tool-card"));
        QVERIFY(card->mapTo(page, QPoint(card->width(), 0)).x() <= page->width());
        QUORLIN_VERIFY_DIFFERENT(home, detail, PictureChecks::areaOf(page, &window), 5000);
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

QTEST_MAIN(TestDateToolsPage)
#include "tst_datetoolspage.moc"
