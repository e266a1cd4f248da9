// The menu-bar panel: what it shows for a moment list, what each control changes in the model,
// its quick add, its rows, and how it looks in both palettes and languages.
#include "tests/menubar/MenuBarFixture.h"
#include "tests/shared/RenderOutput.h"

#include "QuorlinMac/menubar/MenuMomentRow.h"
#include "QuorlinMac/menubar/MenuPopover.h"
#include "QuorlinMac/menubar/PopoverRules.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/StageRules.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "Shared/components/TactileCardButton.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

namespace {
const QDateTime now(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc());

Moment countdown(const QString &id, int days, bool pinned = false)
{
    return AppTestModel::moment(id, id, now.addDays(days), pinned);
}
Moment countup(const QString &id, int daysAgo, bool pinned = false)
{
    return AppTestModel::moment(id, id, now.addDays(-daysAgo), pinned, Direction::countup);
}
QStringList ids(const QList<Moment> &moments)
{
    QStringList result;
    for (const Moment &moment : moments)
        result << moment.id;
    return result;
}
} // namespace

class TestMenuPopover : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_fixture.start(now); }
    void cleanup() { m_fixture.stop(); }

    void content_data()
    {
        QTest::addColumn<QList<Moment>>("moments");
        QTest::addColumn<QString>("activePinned");
        QTest::addColumn<QString>("featured");
        QTest::addColumn<QStringList>("pinned");
        QTest::addColumn<int>("activeIndex");
        QTest::addColumn<QStringList>("upNext");

        QTest::newRow("nothing at all") << QList<Moment>{} << ""
                                        << "" << QStringList{} << 0 << QStringList{};
        QTest::newRow("one pinned is the hero") << QList<Moment>{countdown("p", 9, true), countdown("a", 2)} << ""
                                                << "p" << QStringList{"p"} << 0 << QStringList{"a"};
        QTest::newRow("three pinned, second in focus")
            << QList<Moment>{countdown("p1", 5, true), countdown("p2", 7, true), countup("p3", 3, true)} << "p2"
            << "p2" << QStringList{"p3", "p1", "p2"} << 2 << QStringList{};
        // A pinned countdown that has passed is neither a pill nor counted; a pinned count-up is both.
        QTest::newRow("passed pinned left out")
            << QList<Moment>{countdown("gone", -4, true), countup("up", 30, true), countdown("p", 3, true)} << "up"
            << "up" << QStringList{"up", "p"} << 0 << QStringList{};
        // Up Next: no pinned moment, no count-up, not the hero, at most four, in date order.
        QTest::newRow("up next rules") << QList<Moment>{countdown("e", 50), countdown("a", 1),       countup("u", 9),
                                                        countdown("b", 2),  countdown("p", 3, true), countdown("c", 4),
                                                        countdown("d", 5),  countdown("f", 60)}
                                       << ""
                                       << "p" << QStringList{"p"} << 0 << QStringList{"a", "b", "c", "d"};
        QTest::newRow("only count-ups") << QList<Moment>{countup("older", 90), countup("newer", 2)} << ""
                                        << "older" << QStringList{} << 0 << QStringList{};
        QTest::newRow("hero is the first countdown")
            << QList<Moment>{countdown("b", 8), countdown("a", 2), countup("u", 1)} << ""
            << "a" << QStringList{} << 0 << QStringList{"b"};
    }
    void content()
    {
        QFETCH(QList<Moment>, moments);
        QFETCH(QString, activePinned);
        m_app->replaceMoments(moments);
        if (!activePinned.isEmpty())
            m_app->model->setActivePinnedId(activePinned);
        MenuPopover popover(*m_app->model, now);
        popover.refreshNow();
        const PopoverRules::Content &content = popover.content();
        QTEST(content.featured ? content.featured->id : QString(), "featured");
        QTEST(ids(content.pinned), "pinned");
        QTEST(content.activeIndex, "activeIndex");
        QTEST(ids(content.upNext), "upNext");

        // The column holds exactly the sections that have something to show.
        QCOMPARE(bool(popover.findChild<QWidget *>(QStringLiteral("popoverHero"))), content.featured.has_value());
        QCOMPARE(bool(popover.findChild<QWidget *>(QStringLiteral("pinnedSwitcher"))), content.pinned.size() >= 2);
        QCOMPARE(bool(popover.findChild<QWidget *>(QStringLiteral("upNext"))), !content.upNext.isEmpty());
        QCOMPARE(popover.findChildren<MenuMomentRow *>().size(), content.upNext.size());
        if (content.featured)
            QCOMPARE(popover.hero()->moment().id, content.featured->id);
        QVERIFY(popover.findChild<QWidget *>(QStringLiteral("openMainWindow")));
        QVERIFY(popover.findChild<QWidget *>(QStringLiteral("quitQuorlin")));
        QCOMPARE(popover.width(), MenuPopover::panelWidth);
    }

    void switcherWrapsAround()
    {
        m_app->replaceMoments({countdown("p1", 5, true), countdown("p2", 7, true), countdown("p3", 9, true)});
        DesktopModel &model = *m_app->model;
        model.setActivePinnedId(QStringLiteral("p1"));
        MenuPopover popover(model, std::nullopt);
        popover.refreshNow();
        QCOMPARE(counterText(popover), QStringLiteral("1 / 3"));
        click(popover, QStringLiteral("previousPinned"));
        QCOMPARE(*model.activePinnedId(), QStringLiteral("p3"));
        popover.refreshNow();
        QCOMPARE(counterText(popover), QStringLiteral("3 / 3"));
        click(popover, QStringLiteral("nextPinned"));
        QCOMPARE(*model.activePinnedId(), QStringLiteral("p1"));
        popover.refreshNow();
        // A dot focuses its moment and carries its title for screen readers.
        auto *dot = popover.findChild<QAbstractButton *>(QStringLiteral("pinnedDot-p2"));
        QVERIFY(dot);
        QCOMPARE(dot->accessibleName(), QStringLiteral("p2"));
        dot->click();
        QCOMPARE(*model.activePinnedId(), QStringLiteral("p2"));
        popover.refreshNow();
        QCOMPARE(popover.hero()->moment().id, QStringLiteral("p2"));
        QCOMPARE(popover.findChild<QWidget *>(QStringLiteral("previousPinned"))->accessibleName(),
                 QStringLiteral("Previous Pinned Moment"));
        QCOMPARE(popover.findChild<QWidget *>(QStringLiteral("nextPinned"))->accessibleName(),
                 QStringLiteral("Next Pinned Moment"));
    }

    void artworkSwitch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("clay") << "clay"
                              << "Clay"
                              << "island";
        QTest::newRow("island") << "island"
                                << "Island"
                                << "clay";
        QTest::newRow("unknown value") << "watercolour"
                                       << "Island"
                                       << "clay";
    }
    void artworkSwitch()
    {
        QFETCH(QString, stored);
        setSettings(QStringLiteral("english"), QStringLiteral("light"), stored);
        const ShareCardConfig share = m_app->model->shareConfig();
        MenuPopover popover(*m_app->model, std::nullopt);
        auto *button = popover.findChild<QAbstractButton *>(QStringLiteral("artworkSwitch"));
        QTEST(button->text(), "shown");
        QCOMPARE(button->toolTip(), QStringLiteral("Change artwork style"));
        button->click();
        QTEST(m_app->model->settings().artwork, "after");
        QCOMPARE(m_app->model->shareConfig(), share);
    }

    void heroButtonsAndRowActions()
    {
        DesktopModel &model = *m_app->model;
        m_app->replaceMoments({countdown("hero", 2), countdown("row", 6)});
        model.setDestination(Destination::tools);
        int opened = 0;
        QList<Destination> pagesWhenOpened; // the window is opened before the page changes
        MenuPopover popover(model, std::nullopt);
        popover.setOpenMainWindow([&] {
            ++opened;
            pagesWhenOpened << model.destination();
        });
        popover.refreshNow();

        click(popover, QStringLiteral("heroShare"));
        QCOMPARE(opened, 1);
        QCOMPARE(model.destination(), Destination::all);
        QVERIFY(model.shareTarget());
        QCOMPARE(model.shareTarget()->id, QStringLiteral("hero"));
        QVERIFY(popover.isVisible() == false); // never shown here, and nothing hid or closed it

        int destinationChanges = 0;
        connect(&model, &DesktopModel::destinationChanged, this, [&] { ++destinationChanges; });
        auto *row = popover.findChild<MenuMomentRow *>(QStringLiteral("upNextRow-row"));
        QVERIFY(row);
        row->openButton()->click();
        QCOMPARE(opened, 2);
        QVERIFY(model.draft());
        QCOMPARE(model.draft()->value.id, QStringLiteral("row"));
        row->shareButton()->click();
        QCOMPARE(model.shareTarget()->id, QStringLiteral("row"));
        QCOMPARE(destinationChanges, 0); // already on all moments: not assigned again
        row->pinButton()->click();
        QVERIFY(model.moments().last().pinned);

        popover.refreshNow();
        click(popover, QStringLiteral("heroPin"));
        // The freshly pinned row took the focus; the hero pin toggles what the hero shows.
        QVERIFY(!model.moments().last().pinned);

        // "Open Main Window" opens and keeps the page.
        model.setDestination(Destination::holidays);
        click(popover, QStringLiteral("openMainWindow"));
        QCOMPARE(opened, 4);
        QCOMPARE(model.destination(), Destination::holidays);
        QCOMPARE(pagesWhenOpened,
                 (QList<Destination>{Destination::tools, Destination::all, Destination::all, Destination::holidays}));
    }

    void quickAdd()
    {
        DesktopModel &model = *m_app->model;
        m_app->replaceMoments({});
        model.setDestination(Destination::pinned); // the main window would pin here; the panel never does
        MenuPopover popover(model, std::nullopt);
        QLineEdit *field = popover.quickAddField();
        QCOMPARE(field->placeholderText(), QStringLiteral("Quick Add"));
        QCOMPARE(popover.addButton()->accessibleName(), QStringLiteral("Add"));
        QCOMPARE(popover.addButton()->toolTip(), QStringLiteral("Quick Add"));
        QCOMPARE(popover.quickDateField()->accessibleName(), QStringLiteral("Moment date"));

        // Spaces: the button stays off, Return adds nothing and empties the field.
        QTest::keyClicks(field, QStringLiteral("   "));
        QVERIFY(!popover.addButton()->isEnabled());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(model.moments().isEmpty());
        QCOMPARE(field->text(), QString());

        // A line without a date: an all-day custom countdown on the picked day.
        const QDate picked(2026, 5, 17);
        popover.quickDateField()->setDate(picked);
        QTest::keyClicks(field, QStringLiteral("  Call the plumber "));
        QVERIFY(popover.addButton()->isEnabled());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(model.moments().size(), 1);
        const Moment plain = model.moments().last();
        QCOMPARE(plain.title, QStringLiteral("Call the plumber"));
        QCOMPARE(plain.type, EventType::custom);
        QCOMPARE(plain.direction, Direction::countdown);
        QVERIFY(plain.allDay);
        QVERIFY(!plain.pinned);
        QVERIFY(!plain.recurrence);
        QCOMPARE(model.calendar().date(plain.dateIn(model.calendar())), picked);
        QCOMPARE(field->text(), QString());
        QCOMPARE(popover.quickDateField()->date(), picked);
        QVERIFY(!model.toastMessage());

        // A line with a date is stored as read, whatever the picker says, exactly as the main
        // window's quick add would build it (ids aside).
        QTest::keyClicks(field, QStringLiteral("Dinner with Ana tomorrow"));
        popover.addButton()->click();
        QCOMPARE(model.moments().size(), 2);
        Moment parsed = model.moments().last();
        std::optional<Moment> expected =
            StageRules::quickAddMoment(QStringLiteral("Dinner with Ana tomorrow"), model.calendar().startOfDay(picked),
                                       false, model.now(), model.calendar());
        QVERIFY(expected);
        expected->id = parsed.id;
        model.upsert(*expected); // the model's own fixing of the civil date, as for the stored one
        QCOMPARE(model.moments().last(), parsed);
        QCOMPARE(model.calendar().date(parsed.dateIn(model.calendar())), QDate(2026, 3, 3));
        QVERIFY(!parsed.pinned);
        QCOMPARE(popover.quickDateField()->date(), picked);
    }

    void escapeClosesThePanel()
    {
        MenuPopover popover(*m_app->model, std::nullopt);
        popover.setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        popover.show();
        QVERIFY(popover.isVisible());
        QTest::keyClick(&popover, Qt::Key_Escape);
        QVERIFY(!popover.isVisible());
    }

    void tabFollowsTheColumn()
    {
        m_app->replaceMoments({countdown("p1", 5, true), countdown("p2", 7, true), countdown("row", 8)});
        MenuPopover popover(*m_app->model, std::nullopt);
        popover.refreshNow();
        QStringList order;
        QWidget *widget = popover.findChild<QWidget *>(QStringLiteral("artworkSwitch"));
        for (int i = 0; i < 40 && widget; ++i) {
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()
                && popover.isAncestorOf(widget))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
            if (widget->objectName() == QLatin1String("artworkSwitch"))
                break;
        }
        const QStringList expected{QStringLiteral("artworkSwitch"), QStringLiteral("heroShare"),
                                   QStringLiteral("heroPin"),       QStringLiteral("previousPinned"),
                                   QStringLiteral("pinnedDot-p1"),  QStringLiteral("pinnedDot-p2"),
                                   QStringLiteral("nextPinned"),    QStringLiteral("rowOpen"),
                                   QStringLiteral("rowShare"),      QStringLiteral("rowPin")};
        QCOMPARE(order.mid(0, expected.size()), expected);
        const qsizetype field = order.indexOf(QStringLiteral("popoverQuickAdd"));
        QCOMPARE(field, qsizetype(expected.size()));
        order.removeAll(QStringLiteral("qt_spinbox_lineedit")); // the date field's own editor
        QCOMPARE(order.mid(field),
                 (QStringList{QStringLiteral("popoverQuickAdd"), QStringLiteral("popoverQuickDate"),
                              QStringLiteral("popoverAdd"), QStringLiteral("openMainWindow"),
                              QStringLiteral("quitQuorlin")}));
    }

    void everyControlHasAName()
    {
        m_app->replaceMoments({countdown("p1", 5, true), countdown("p2", 7, true), countdown("row", 8)});
        MenuPopover popover(*m_app->model, std::nullopt);
        popover.refreshNow();
        int controls = 0;
        for (QWidget *widget : popover.findChildren<QWidget *>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName() == QLatin1String("qt_spinbox_lineedit"))
                continue;
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(node);
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
            ++controls;
        }
        QCOMPARE(controls, 15);
        QStringList headings;
        for (QLabel *label : popover.findChildren<QLabel *>()) {
            if (QAccessible::queryAccessibleInterface(label)->role() == QAccessible::Heading)
                headings << label->text();
        }
        QCOMPARE(headings, (QStringList{QStringLiteral("Quorlin"), QStringLiteral("Up Next")}));
        auto *row = popover.findChild<MenuMomentRow *>(QStringLiteral("upNextRow-row"));
        QCOMPARE(row->openButton()->accessibleName(), QStringLiteral("row, 8d"));
    }

    // An edit that leaves every moment in its place redraws that moment's row alone (or gives the
    // featured face its new value), and the panel then looks like one built afresh.
    void oneEditRedrawsItsMomentAlone_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QStringList>("newRows");
        // "featured" and "other" name the featured pinned moment and the other one.
        QTest::newRow("an up-next row's title") << "b" << QStringList{"b"};
        QTest::newRow("the featured moment's title") << "featured" << QStringList{};
        QTest::newRow("the other pinned moment's title") << "other" << QStringList{};
    }
    void oneEditRedrawsItsMomentAlone()
    {
        QFETCH(QString, edited);
        QFETCH(QStringList, newRows);
        QList<Moment> moments{countdown("p1", 2, true), countdown("p2", 6, true), countdown("a", 3), countdown("b", 4),
                              countdown("c", 5)};
        m_app->replaceMoments(moments);
        MenuPopover popover(*m_app->model, std::nullopt);
        popover.refreshNow();
        const auto rows = [&popover] {
            QHash<QString, QWidget *> byId;
            for (MenuMomentRow *row : popover.findChildren<MenuMomentRow *>())
                if (row->parentWidget())
                    byId.insert(row->objectName().mid(QStringLiteral("upNextRow-").size()), row);
            return byId;
        };
        const QHash<QString, QWidget *> before = rows();
        QCOMPARE(before.size(), 3);
        MomentHero *hero = popover.hero();
        QVERIFY(hero);
        const QString featured = popover.content().featured->id;
        const QString other = featured == u"p1" ? QStringLiteral("p2") : QStringLiteral("p1");
        if (edited == u"featured")
            edited = featured;
        else if (edited == u"other")
            edited = other;

        Moment changed = *std::find_if(moments.begin(), moments.end(), [&](const Moment &m) { return m.id == edited; });
        changed.title = QStringLiteral("Renamed");
        m_app->model->upsert(changed);
        popover.refreshNow();

        const QHash<QString, QWidget *> after = rows();
        QStringList redrawn;
        for (auto it = before.begin(); it != before.end(); ++it)
            if (after.value(it.key()) != it.value())
                redrawn << it.key();
        QCOMPARE(redrawn, newRows);
        QCOMPARE(popover.hero(), hero);
        QCOMPARE(hero->title(), edited == featured ? QStringLiteral("Renamed") : featured);
        QCOMPARE(popover.findChild<QWidget *>(QStringLiteral("pinnedDot-") + other)->accessibleName(),
                 edited == other ? QStringLiteral("Renamed") : other);

        MenuPopover fresh(*m_app->model, std::nullopt);
        fresh.refreshNow();
        QCOMPARE(OffscreenRender::render(&popover, 1.0), OffscreenRender::render(&fresh, 1.0));
    }

    // The live panel counts at the model's clock (here a fixed day in March), not the wall clock.
    void liveHeroCountsAtTheModelClock()
    {
        Moment trip = AppTestModel::moment("trip", "Trip", now.addDays(10).addSecs(2 * 3600 + 30 * 60), true);
        trip.allDay = false;
        m_app->replaceMoments({trip});
        MenuPopover popover(*m_app->model, std::nullopt);
        popover.refreshNow();
        QVERIFY(popover.hero());
        QCOMPARE(popover.hero()->accessibleDescription(), QStringLiteral("Days 10, Hours 2, Mins 30"));
    }

    void rowLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("daylight") << false;
        QTest::newRow("warmDark") << true;
    }
    void rowLooks()
    {
        QFETCH(bool, dark);
        const SurfacePalette palette{dark ? ColorScheme::dark : ColorScheme::light};
        Moment moment = countdown("x", 4);
        moment.themeId = QStringLiteral("not-a-theme");
        moment.type = EventType::custom;
        const WidgetTheme minimal = ThemeRegistry::theme(QStringLiteral("minimal"));
        const MenuMomentRow::Look rest = MenuMomentRow::look(moment, palette, 0);
        QCOMPARE(rest.ink, Color::quorlinHex(dark ? minimal.darkText : minimal.deep));
        QCOMPARE(rest.surface, Color::quorlinHex(dark ? minimal.darkSoft : minimal.soft));
        QCOMPARE(rest.art, QStringLiteral("calendar"));
        QCOMPARE(rest.outline.alpha(), 0);
        const MenuMomentRow::Look hovered = MenuMomentRow::look(moment, palette, 1);
        QCOMPARE(hovered.outline, Color::withOpacity(rest.ink, 0.16));

        // A long title is cut to one line; the count and the buttons keep their place.
        moment.title = QStringLiteral("An extraordinarily long title for a moment that cannot possibly fit");
        Moment shortOne = moment;
        shortOne.title = QStringLiteral("Tea");
        MenuMomentRow longRow(moment, moment.title, QStringLiteral("clay"), now, palette, m_app->model->calendar(),
                              QLocale(QStringLiteral("en")), {});
        MenuMomentRow shortRow(shortOne, shortOne.title, QStringLiteral("clay"), now, palette, m_app->model->calendar(),
                               QLocale(QStringLiteral("en")), {});
        for (MenuMomentRow *row : {&longRow, &shortRow})
            row->resize(312, row->sizeHint().height());
        QVERIFY(longRow.shownTitle().endsWith(QChar(0x2026)));
        QCOMPARE(shortRow.shownTitle(), QStringLiteral("Tea"));
        QCOMPARE(longRow.pinButton()->geometry(), shortRow.pinButton()->geometry());
        QCOMPARE(longRow.shareButton()->geometry(), shortRow.shareButton()->geometry());
        QCOMPARE(longRow.titleRect(), shortRow.titleRect());
        QCOMPARE(longRow.dayText(), QStringLiteral("4d"));
        QCOMPARE(longRow.shareButton()->surfaceStyle(), RoundButtonSurface::card(rest.ink));

        // The gap between title and count opens the editor too.
        int edits = 0;
        MenuMomentRow clickable(shortOne, shortOne.title, QStringLiteral("clay"), now, palette,
                                m_app->model->calendar(), QLocale(QStringLiteral("en")), {[&] { ++edits; }, {}, {}});
        clickable.resize(312, clickable.sizeHint().height());
        clickable.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clickable));
        const QPoint gap(int(clickable.titleRect().left() + 60), clickable.height() / 2);
        QTest::mouseClick(clickable.openButton(), Qt::LeftButton, {}, clickable.openButton()->mapFrom(&clickable, gap));
        QCOMPARE(edits, 1);
        // The hover look alone: a focus ring is a state of its own.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        clickable.setHovered(true, false);
        clickable.finishAnimations();
        const QImage hover = OffscreenRender::render(&clickable, 2.0);
        keepRender(hover, QStringLiteral("menubar-row-hovered-") + QTest::currentDataTag());
        QUORLIN_COMPARE_COLOUR(at(hover, QPointF(156, 0.5)), over(hovered.outline, rest.surface));
    }

    void renders_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<QString>("language");
        QTest::newRow("daylight-en") << "light"
                                     << "english";
        QTest::newRow("daylight-zh") << "light"
                                     << "simplifiedChinese";
        QTest::newRow("warmDark-en") << "warmDark"
                                     << "english";
        QTest::newRow("warmDark-zh") << "warmDark"
                                     << "simplifiedChinese";
    }
    void renders()
    {
        QFETCH(QString, appearance);
        QFETCH(QString, language);
        m_app->replaceMoments(
            {pinnedTheme(AppTestModel::moment("p1", "Paris Vacation", now.addDays(24), true), "travel"),
             pinnedTheme(AppTestModel::moment("p2", "Mom's 60th Birthday", now.addDays(41), true), "birthday"),
             pinnedTheme(countdown("Dentist", 3), "minimal"),
             pinnedTheme(AppTestModel::moment("w", "Our Wedding Anniversary Dinner at the Harbour", now.addDays(9)),
                         "anniversary"),
             pinnedTheme(
                 AppTestModel::moment("c", "Christmas", QDateTime(QDate(2026, 12, 25), QTime(0, 0), QTimeZone::utc())),
                 "christmas")});
        setSettings(language, appearance, QStringLiteral("clay"));
        QCOMPARE(VisualEnvironment::instance().palette().isDark(), appearance == QLatin1String("warmDark"));
        for (const bool live : {false, true}) {
            MenuPopover popover(*m_app->model, live ? std::nullopt : std::optional(now));
            popover.refreshNow();
            const QImage panel = OffscreenRender::render(&popover, 2.0);
            QCOMPARE(panel.width(), MenuPopover::panelWidth * 2);
            QUORLIN_COMPARE_COLOUR(at(panel, QPointF(3, 3)), VisualEnvironment::instance().palette().bg());
            keepRender(panel,
                       QStringLiteral("menubar-popover-%1-%2").arg(QTest::currentDataTag(), live ? "live" : "static"));
            // The featured face and every row are drawn whole in the panel.
            QVERIFY(popover.hero());
            QUORLIN_VERIFY_DETAIL(panel, PictureChecks::areaOf(popover.hero(), &popover), 3000);
            int rows = 0;
            const QString undrawn =
                PictureChecks::undrawn(panel, &popover, popover.findChildren<MenuMomentRow *>(), 300, &rows);
            QVERIFY2(undrawn.isEmpty(), qPrintable(undrawn));
            QVERIFY2(rows >= 3, qPrintable(QString::number(rows)));
            if (!live) {
                const QString day =
                    language == QLatin1String("english") ? QStringLiteral("Mar 2") : QStringLiteral("3月2日");
                bool found = false;
                for (QLabel *label : popover.findChildren<QLabel *>())
                    found = found || label->text() == day;
                QVERIFY2(found, qPrintable(day));
                QVERIFY(!popover.quickAddField());
            }
        }
    }

private:
    static Moment pinnedTheme(Moment moment, const char *theme)
    {
        moment.themeId = QString::fromLatin1(theme);
        return moment;
    }
    static QString counterText(const MenuPopover &popover)
    {
        return popover.findChild<QLabel *>(QStringLiteral("pinnedCounter"))->text();
    }
    static void click(const MenuPopover &popover, const QString &name)
    {
        auto *button = popover.findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
    void setSettings(const QString &language, const QString &appearance, const QString &artwork)
    {
        m_fixture.set({{&DesktopSettings::language, language},
                       {&DesktopSettings::appearance, appearance},
                       {&DesktopSettings::artwork, artwork}});
    }

    MenuBarFixture m_fixture;
    std::unique_ptr<AppTestModel> &m_app = m_fixture.app;
};

QTEST_MAIN(TestMenuPopover)
#include "tst_menupopover.moc"
