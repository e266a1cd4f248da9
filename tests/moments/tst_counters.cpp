/*
 * Checks fixed expectations for the counters, badges, menus, cards, pills and tiles of the moments
 * page, mostly in tables: a slot ending in _data fills rows, and the slot of the same name runs
 * once for each row and fetches the columns by name. Values are computed from a moment, a fixed
 * time, a calendar and a locale that are passed in, so neither the machine's clock nor its
 * language decides them; the ticking test alone uses the current time. Widget tests build the real
 * widget and send it clicks or read its geometry. The language and the reduce-motion override are
 * shared by all tests through singletons, so a test that changes one sets it back at its end.
 */
#include "tests/moments/MomentFixtures.h"

#include "QuorlinMac/editor/EditorCard.h"
#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMac/moments/DaysBadge.h"
#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/PinnedHeroDeck.h"
#include "QuorlinMac/moments/PinnedSwitcherPill.h"
#include "QuorlinMac/moments/ShortcutTile.h"
#include "QuorlinMac/moments/SplitFlap.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QMenu>
#include <QtTest>

using namespace MomentFixtures;

// What the counters, badges and faces of the moments page show, as pure functions of their inputs.
class TestCounters : public QObject
{
    Q_OBJECT
private slots:
    // QtTest takes the private slots in the order they are declared here, with this one once
    // before the others. A new test must be declared in this section to be run.
    void initTestCase();
    void counterValues_data();
    void counterValues();
    void tiles_data();
    void tiles();
    void liveCounterTicksOnlyWhileVisible();
    void badgeText_data();
    void badgeText();
    void heroPill();
    void heroDateLine_data();
    void heroDateLine();
    void heroPaddingAndColours();
    void cardBorder_data();
    void cardBorder();
    void cardMenu();
    void menusShowAmpersandsAsWritten_data();
    void menusShowAmpersandsAsWritten();
    void cardActions();
    void cardDateLine();
    void pillLooks();
    void shortcutSymbols();
    void shortcutHover();
};

// Puts the shared settings into the state the tests start from: English for expected texts such as
// "Pinned", and motion allowed, without which the chevron offset of 2 in shortcutHover() would
// read 0.
void TestCounters::initTestCase()
{
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
    VisualEnvironment::instance().setReduceMotionOverride(false);
}

// Each row gives a moment, the time it is looked at and the three numbers shown. An all-day moment
// combines calendar days with the time left until the next midnight, whereas a timed one splits
// the real duration.
void TestCounters::counterValues_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<qint64>("minutes");

    const QDate tomorrow(2026, 12, 21);
    // Midnight is 9 hours away, yet the row expects 1 day and 9 hours: the 21st is one calendar
    // day after the 20th, and the hours run separately from 15:00 to 24:00. Dividing the duration
    // would give 0 days.
    QTest::newRow("all-day countdown at 15:00 the day before")
        << allDay("a", "A", tomorrow) << at(2026, 12, 20, 15, 0) << qint64(1) << qint64(9) << qint64(0);
    // Thirty seconds before midnight, 25 minus 20 still gives 5 days, while the hours and minutes
    // left in the day are both 0.
    QTest::newRow("all-day countdown counts calendar days")
        << allDay("a", "A", QDate(2026, 12, 25)) << at(2026, 12, 20, 23, 59, 30) << qint64(5) << qint64(0) << qint64(0);
    // From 15:00 on the 20th to 17:03:59 on the 21st is 1 day, 2 hours, 3 minutes and 59 seconds;
    // the 59 seconds must not round the minutes up to 4.
    QTest::newRow("timed countdown truncates seconds")
        << timed("t", "T", at(2026, 12, 21, 17, 3, 59)) << at(2026, 12, 20, 15, 0) << qint64(1) << qint64(2)
        << qint64(3);
    // A countdown without repetition stops at zero once its time has passed; it neither goes
    // negative nor starts to count up.
    QTest::newRow("passed one-off countdown reads zero")
        << timed("t", "T", at(2026, 12, 1, 9, 0)) << at(2026, 12, 20, 15, 0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("passed one-off all-day countdown reads zero")
        << allDay("a", "A", QDate(2026, 12, 1)) << at(2026, 12, 20, 15, 0) << qint64(0) << qint64(0) << qint64(0);
    // The mirror case: a count-up whose start is still ahead stays at zero until that start.
    QTest::newRow("future count-up reads zero")
        << allDay("u", "U", QDate(2027, 1, 1), EventType::custom, Direction::countup) << at(2026, 12, 20, 15, 0)
        << qint64(0) << qint64(0) << qint64(0);
    // An all-day count-up starts at midnight of its date, so at 10:30 on that same day it shows 0
    // days, 10 hours and 30 minutes.
    QTest::newRow("all-day count-up from the start of its day")
        << allDay("u", "U", QDate(2026, 12, 20), EventType::custom, Direction::countup) << at(2026, 12, 20, 10, 30)
        << qint64(0) << qint64(10) << qint64(30);
    // From the 18th at 14:00 to the 20th at 15:05 is 2 full days, 1 hour and 5 minutes.
    QTest::newRow("timed count-up") << timed("u", "U", at(2026, 12, 18, 14, 0), Direction::countup)
                                    << at(2026, 12, 20, 15, 5) << qint64(2) << qint64(1) << qint64(5);
    // The stored year 1990 serves only as the origin of the repetition: the next 22 December is 2
    // calendar days ahead, and noon leaves 12 hours until midnight.
    QTest::newRow("repeating countdown counts to its next occurrence")
        << yearly(allDay("b", "B", QDate(1990, 12, 22), EventType::birthday)) << at(2026, 12, 20, 12, 0) << qint64(2)
        << qint64(12) << qint64(0);
    // 2027 has no 29 February, so the occurrence moves to the 28th, one calendar day after the
    // 27th. At exactly 00:00 the hours read 0, not 24, since the whole day is already in the day
    // count.
    QTest::newRow("29 February falls on 28 February in common years")
        << yearly(allDay("l", "L", QDate(2024, 2, 29))) << at(2027, 2, 27, 0, 0) << qint64(1) << qint64(0) << qint64(0);
}

void TestCounters::counterValues()
{
    QFETCH(Moment, moment);
    QFETCH(QDateTime, now);
    QFETCH(qint64, days);
    QFETCH(qint64, hours);
    QFETCH(qint64, minutes);
    // The calendar is passed in because it decides where midnight lies, and with it both the
    // calendar days and the hours left of an all-day moment.
    const SplitFlap::Count count = SplitFlap::count(moment, now, berlin());
    QCOMPARE(count.days, days);
    QCOMPARE(count.hours, hours);
    QCOMPARE(count.minutes, minutes);
    // Seconds have no column in the table, so they are only held to being non-negative, which also
    // covers the moments that have passed.
    QVERIFY(count.seconds >= 0);
}

// The values cover padding to two digits (7 becomes "07"), a number that needs none (400), and a
// long one that must appear without a grouping separator (10000).
void TestCounters::tiles_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("digits");
    QTest::newRow("7") << qint64(7) << "07";
    QTest::newRow("0") << qint64(0) << "00";
    QTest::newRow("400") << qint64(400) << "400";
    QTest::newRow("10000") << qint64(10000) << "10000";
}

void TestCounters::tiles()
{
    QFETCH(qint64, value);
    QFETCH(QString, digits);
    QCOMPARE(SplitFlap::digits(value), digits);
    // One tile per character: a countdown that far away widens the days group.
    const Moment far = allDay("f", "F", QDate(2026, 12, 20).addDays(value));
    // Looking from exactly midnight makes the day count equal the number of days added, and leaves
    // zero hours, which still take two tiles as "00".
    const SplitFlap::Count count = SplitFlap::count(far, at(2026, 12, 20, 0, 0), berlin());
    QCOMPARE(count.days, value);
    QCOMPARE(SplitFlap::digits(count.days).size(), digits.size());
    QCOMPARE(SplitFlap::digits(count.hours).size(), 2);
}

// Follows the ticking state through showing and hiding, first for a bare counter and then for a
// hero that contains one. A counter given a render date must stay still even while visible.
void TestCounters::liveCounterTicksOnlyWhileVisible()
{
    // A counter without a render date follows the real clock, so its target is set relative to
    // now; a fixed date would one day lie in the past.
    const Moment moment = timed("t", "T", QDateTime::currentDateTimeUtc().addDays(3));
    SplitFlap live(moment, std::nullopt, false, false);
    // Construction alone must not start the ticking; it begins once the widget is shown.
    QVERIFY(!live.isTicking());
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    // Ticking may start or stop a few event-loop turns after the window changes, so these checks
    // retry until they hold or time out.
    QTRY_VERIFY(live.isTicking());
    live.hide();
    QTRY_VERIFY(!live.isTicking());

    // Shown beside a live one: once that ticks, the fixed one would have started too.
    SplitFlap fixed(moment, renderDate(), false, false);
    SplitFlap beside(moment, std::nullopt, false, false);
    fixed.show();
    // The fixed counter is shown first, so it has had at least as long to start as the one whose
    // ticking is waited for. Without this comparison, a check for "not ticking" could pass merely
    // by being too early.
    beside.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixed));
    QTRY_VERIFY(beside.isTicking());
    QVERIFY(!fixed.isTicking());

    // The options are left without a render date, which makes the hero live;
    // heroPaddingAndColours() sets one and expects no ticking.
    MomentHero::Options options;
    MomentHero hero(moment, "T", "clay", {}, options);
    hero.resize(700, MomentHero::normalHeight);
    hero.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hero));
    QTRY_VERIFY(hero.isTicking());
    hero.hide();
    QTRY_VERIFY(!hero.isTicking());
}

// The locale decides both the unit and the grouping: Chinese in either script takes 天, the other
// locales here take "d", and 1234 is grouped as "1,234" in Chinese but "1.234" in German.
void TestCounters::badgeText_data()
{
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("english") << qint64(5) << en << "5d";
    QTest::newRow("simplified chinese") << qint64(5) << QLocale(QLocale::Chinese, QLocale::China) << "5天";
    QTest::newRow("traditional chinese") << qint64(5)
                                         << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
                                         << "5天";
    QTest::newRow("no language code") << qint64(5) << QLocale::c() << "5d";
    QTest::newRow("grouping") << qint64(12345) << en << "12,345d";
    QTest::newRow("grouping in chinese") << qint64(1234) << QLocale(QLocale::Chinese, QLocale::China) << "1,234天";
    // The text function does not clamp: -3 stays "-3d". Stopping at zero is the job of the count,
    // as the passed rows of counterValues_data() show.
    QTest::newRow("negative kept") << qint64(-3) << en << "-3d";
    QTest::newRow("german") << qint64(1234) << QLocale(QLocale::German, QLocale::Germany) << "1.234d";
}

void TestCounters::badgeText()
{
    QFETCH(qint64, days);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(DaysBadge::text(days, locale), text);
}

// Only a pinned moment takes the text handed in, with "Pinned" as its fallback. An unpinned one
// shows "Up Next" even when a position such as "2 / 3" is given.
void TestCounters::heroPill()
{
    const Moment plain = allDay("a", "A", QDate(2027, 1, 1));
    const Moment pin = pinned(plain);
    QCOMPARE(MomentHero::pill(pin, std::nullopt), (MomentHero::Pill{"Pinned", "pin.fill"}));
    QCOMPARE(MomentHero::pill(pin, QStringLiteral("Pinned · 2 / 3")), (MomentHero::Pill{"Pinned · 2 / 3", "pin.fill"}));
    QCOMPARE(MomentHero::pill(plain, QStringLiteral("Pinned · 2 / 3")), (MomentHero::Pill{"Up Next", "sparkles"}));

    Localization::instance().setLanguageSetting(QStringLiteral("simplifiedChinese"));
    QCOMPARE(MomentHero::pill(pin, std::nullopt).text, QStringLiteral("已置顶"));
    QCOMPARE(MomentHero::pill(plain, std::nullopt).text, QStringLiteral("下一个"));
    // The language setting outlives this test, so it goes back to the English that initTestCase()
    // chose.
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
}

// A countdown shows its next occurrence, a count-up its start, and a passed one-off its own date.
// With the render date used here, the birthday of 9 January 1990 falls next on 9 January 2027, and
// the weekday belongs to that day, not to the one in 1990.
void TestCounters::heroDateLine_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("madeAhead"); // the locale's formatters made on a thread first
    const QLocale en(QStringLiteral("en"));
    QTest::newRow("one-off") << allDay("x", "X", QDate(2026, 12, 25)) << en << "Friday, December 25, 2026" << false;
    QTest::newRow("repeating shows the next occurrence")
        << yearly(allDay("b", "B", QDate(1990, 1, 9), EventType::birthday)) << en << "Saturday, January 9, 2027"
        << false;
    QTest::newRow("count-up shows its start")
        << allDay("u", "U", QDate(2024, 6, 15), EventType::wedding, Direction::countup) << en
        << "Saturday, June 15, 2024" << false;
    QTest::newRow("passed one-off shows its date")
        << allDay("p", "P", QDate(2026, 3, 2)) << en << "Monday, March 2, 2026" << false;
    QTest::newRow("chinese") << allDay("x", "X", QDate(2026, 12, 25)) << QLocale(QLocale::Chinese, QLocale::China)
                             << "2026年12月25日星期五" << false;
    // The two rows made ahead use locales that no other row of this table uses, so no earlier row
    // has already formatted a date in them.
    QTest::newRow("made ahead, english (Canada)")
        << allDay("x", "X", QDate(2026, 12, 25)) << QLocale(QLocale::English, QLocale::Canada)
        << "Friday, December 25, 2026" << true;
    // Taiwan puts a space before the weekday where the row for China has none, so a formatter
    // prepared for the wrong Chinese locale would show up here.
    QTest::newRow("made ahead, chinese (Taiwan)")
        << allDay("x", "X", QDate(2026, 12, 25))
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan) << "2026年12月25日 星期五"
        << true;
}

void TestCounters::heroDateLine()
{
    QFETCH(Moment, moment);
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    QFETCH(bool, madeAhead);
    if (madeAhead)
        DateText::prepare(locale);
    // The result must be the same whether or not prepare() ran first; preparing may change when
    // the formatters are made, but not the text.
    QCOMPARE(MomentHero::dateLine(moment, renderDate(), berlin(), locale), line);
}

// Compares a normal hero in light colours with a compact one in dark colours. The same moment
// gives both their theme, so the colour checks differ only in which pair of theme values is read.
void TestCounters::heroPaddingAndColours()
{
    const Moment moment = allDay("r", "Rome", QDate(2027, 5, 1), EventType::travel);
    MomentHero::Options options;
    options.renderDate = renderDate();
    MomentHero normal(moment, "Rome", "clay", {ColorScheme::light}, options);
    QCOMPARE(normal.leadingPadding(), 26.0);
    // Making room for the arrow adds 30 points to the leading padding of a normal hero, from 26 to
    // 56, and takes effect on a hero that already exists.
    normal.setLeadingArrowInset(true);
    QCOMPARE(normal.leadingPadding(), 56.0);
    QVERIFY(!normal.isTicking());
    QCOMPARE(normal.height(), MomentHero::normalHeight);

    options.compact = true;
    options.leadingArrowInset = true;
    MomentHero compact(moment, "Rome", "clay", {ColorScheme::dark}, options);
    // The compact hero was built with the arrow inset switched on, yet it keeps a padding of 14:
    // the wider inset of 56 belongs to the normal size.
    QCOMPARE(compact.leadingPadding(), 14.0);
    QCOMPARE(compact.height(), MomentHero::compactHeight);

    const WidgetTheme theme = ThemeRegistry::theme(moment.visualThemeId());
    QCOMPARE(normal.background(), Color::quorlinHex(theme.soft));
    QCOMPARE(normal.textColor(), Color::quorlinHex(theme.deep));
    QCOMPARE(compact.background(), Color::quorlinHex(theme.darkSoft));
    QCOMPARE(compact.textColor(), Color::quorlinHex(theme.darkText));
}

// The states can hold together, so the rows fix their precedence: focus, then hover, then pin.
// Only focus widens the line to 1.75; without any state the border is transparent but keeps its
// width of 1.
void TestCounters::cardBorder_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("width");
    const QColor ink(0x33, 0x22, 0x11);
    const QColor accent(0xFF, 0x6A, 0x45);
    QTest::newRow("focus wins over hover and pin") << true << true << true << Color::withOpacity(accent, 0.68) << 1.75;
    QTest::newRow("focused alone") << true << false << false << Color::withOpacity(accent, 0.68) << 1.75;
    QTest::newRow("hover wins over pin") << false << true << true << Color::withOpacity(ink, 0.18) << 1.0;
    QTest::newRow("hovered unpinned") << false << true << false << Color::withOpacity(ink, 0.18) << 1.0;
    QTest::newRow("pinned") << false << false << true << Color::withOpacity(accent, 0.28) << 1.0;
    QTest::newRow("plain") << false << false << false << QColor(Qt::transparent) << 1.0;
}

void TestCounters::cardBorder()
{
    QFETCH(bool, focused);
    QFETCH(bool, hovered);
    QFETCH(bool, pinned);
    QFETCH(QColor, colour);
    QFETCH(double, width);
    const MomentCard::Border border = MomentCard::border(focused, hovered, pinned, QColor(0x33, 0x22, 0x11));
    // Comparing through rgba() reduces both colours to 8 bits per channel, whereas QColor's own
    // equality also looks at the colour spec and the finer 16-bit channels.
    QCOMPARE(border.color.rgba(), colour.rgba());
    QCOMPARE(border.width, width);
}

// Fixes the order, text keys and symbols of the menus. A pinned card offers "Unpin Moment" in
// place of "Pin to Top", and "Focus in Hero" comes second when it is available; the divider sets
// the delete entry apart.
void TestCounters::cardMenu()
{
    // Flattens each entry to "key|symbol" and a divider to a dash, so one list comparison covers
    // order, wording and symbol together.
    auto keys = [](const QList<MomentMenuEntry> &entries) {
        QStringList out;
        for (const MomentMenuEntry &e : entries)
            out << (e.divider ? QStringLiteral("—") : e.key + u'|' + e.symbol);
        return out;
    };
    QCOMPARE(keys(MomentCard::menuEntries(false, false)),
             (QStringList{"Pin to Top|pin", "Edit Moment|pencil", "Share & Export…|square.and.arrow.up",
                          "Copy Share Link|link", "—", "Delete Moment|trash"}));
    QCOMPARE(keys(MomentCard::menuEntries(true, true)),
             (QStringList{"Unpin Moment|pin.slash", "Focus in Hero|sparkles", "Edit Moment|pencil",
                          "Share & Export…|square.and.arrow.up", "Copy Share Link|link", "—", "Delete Moment|trash"}));
    // Delete is marked as destructive, and being last keeps it below the divider.
    QVERIFY(MomentCard::menuEntries(false, false).last().destructive);
    QCOMPARE(keys(PinnedSwitcherPill::menuEntries()),
             (QStringList{"Focus in Hero|sparkles", "Unpin Moment|pin.slash", "Edit Moment|pencil",
                          "Copy Share Link|link"}));
}

void TestCounters::menusShowAmpersandsAsWritten_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "english";
    QTest::newRow("Chinese") << "simplifiedChinese";
}

// "&" marks a mnemonic in a menu or button label: one written in a label is doubled, so that
// "Share & Export…" shows as such instead of underlining the space after it.
void TestCounters::menusShowAmpersandsAsWritten()
{
    QFETCH(QString, language);
    // Remembered so that the language of the other tests can be restored after the row that
    // switches to Chinese.
    const QString before = Localization::instance().languageSetting();
    Localization::instance().setLanguageSetting(language);
    QWidget host;
    // Covers the card's menu in both its forms, the deck's and the pill's, since each supplies its
    // own list of entries.
    const QList<QList<MomentMenuEntry>> menus{MomentCard::menuEntries(false, false),
                                              MomentCard::menuEntries(true, true), PinnedHeroDeck::menuEntries(),
                                              PinnedSwitcherPill::menuEntries()};
    bool sawAmpersand = false;
    for (const QList<MomentMenuEntry> &entries : menus) {
        std::unique_ptr<QMenu> menu(MomentMenu::build(
            entries, [](MomentAction) {}, Qt::black, &host));
        QList<QAction *> actions = menu->actions();
        // Separators and dividers are taken out of both lists so that an action and the entry it
        // was built from share the same index; the size check guards the indexing that follows.
        actions.removeIf([](QAction *a) { return a->isSeparator(); });
        QList<MomentMenuEntry> items = entries;
        items.removeIf([](const MomentMenuEntry &e) { return e.divider; });
        QCOMPARE(actions.size(), items.size());
        for (int i = 0; i < actions.size(); ++i) {
            const QString shown = Text::key(items.at(i).key);
            sawAmpersand = sawAmpersand || shown.contains(u'&');
            // A single "&" before a printable character counts as a mnemonic, even before a space:
            // "Share & Export…" would yield Alt+Space. A doubled one yields an empty sequence.
            QCOMPARE(QKeySequence::mnemonic(actions.at(i)->text()), QKeySequence());
            // Undoing the doubling must give back exactly the translated text. This catches a
            // label that passed the mnemonic check only because its "&" had been dropped.
            QCOMPARE(QString(actions.at(i)->text()).replace(QStringLiteral("&&"), QStringLiteral("&")), shown);
        }
    }
    // Without at least one "&" in the labels, the checks above would prove nothing. Only the
    // English labels are required to contain one, as a translation may do without it.
    if (language == QLatin1String("english"))
        QVERIFY(sawAmpersand);
    // So is the editor's "Family & Share" button, which paints its own text.
    const EditorCard shareCard(QStringLiteral("Share & Export"), QStringLiteral("square.and.arrow.up"),
                               QStringLiteral("Family & Share"), [] {});
    QVERIFY(shareCard.trailingButton());
    QCOMPARE(QKeySequence::mnemonic(shareCard.trailingButton()->text()), QKeySequence());
    QCOMPARE(QString(shareCard.trailingButton()->text()).replace(QStringLiteral("&&"), QStringLiteral("&")),
             Text::key(u"Family & Share"));
    // A title is a label like any other.
    QCOMPARE(Text::literalLabel(QStringLiteral("Tom & Jerry && co")), QStringLiteral("Tom && Jerry &&&& co"));
    Localization::instance().setLanguageSetting(before);
}

// Each callback notes its name in one shared list, so the final comparison checks which callbacks
// ran, how often and in what order. The list is declared before the cards because the callbacks
// refer to it.
void TestCounters::cardActions()
{
    QStringList fired;
    MomentCard::Callbacks callbacks;
    callbacks.onEdit = [&] { fired << "edit"; };
    callbacks.onShare = [&] { fired << "share"; };
    callbacks.onTogglePin = [&] { fired << "pin"; };
    callbacks.onCopyLink = [&] { fired << "link"; };
    callbacks.onDelete = [&] { fired << "delete"; };
    const Moment moment = pinned(allDay("a", "A", QDate(2027, 1, 1)));
    MomentCard card(moment, "A", "clay", renderDate(), false, {}, callbacks);
    card.resize(320, card.sizeHint().height());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(card.menuEntries().size(), 6); // no "Focus in Hero" without its callback
    // A point on the face away from the quick buttons: a click on the body of the card opens the
    // editor.
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(60, 90));
    QTest::mouseClick(card.shareButton(), Qt::LeftButton, {}, card.shareButton()->rect().center());
    QTest::mouseClick(card.pinButton(), Qt::LeftButton, {}, card.pinButton()->rect().center());
    for (const MomentMenuEntry &entry : card.menuEntries())
        if (!entry.divider)
            card.run(entry.action);
    // The first three come from the clicks on body, share and pin; the other five follow the menu
    // of a pinned card, where "Unpin Moment" runs the same toggle as the pin button.
    QCOMPARE(fired, (QStringList{"edit", "share", "pin", "pin", "edit", "share", "link", "delete"}));

    callbacks.onFocusHero = [&] { fired << "focus"; };
    MomentCard focusable(moment, "A", "clay", renderDate(), false, {}, callbacks);
    // The added callback brings "Focus in Hero" into the menu: the 6 entries from before, divider
    // included, become 7.
    QCOMPARE(focusable.menuEntries().size(), 7);
    focusable.run(MomentAction::focusHero);
    QCOMPARE(fired.last(), QStringLiteral("focus"));

    // Quick buttons sit 16 points from the top and trailing edges of the face.
    const QRectF face =
        QRectF(card.rect()).adjusted(MomentCard::margin, MomentCard::margin, -MomentCard::margin, -MomentCard::margin);
    // The circle is given in the button's own coordinates, so it is moved by the button's position
    // before it is compared with the face in the card's coordinates. Both are QRectF, whose right
    // edge is x plus width; on a QRect it would be one less.
    const QRectF pin = card.pinButton()->circleRect().translated(card.pinButton()->pos());
    QCOMPARE(pin.right(), face.right() - 16);
    QCOMPARE(pin.top(), face.top() + 16);
}

// The card follows the same choice of date as the hero but leaves out the weekday: "December 25,
// 2026" where the hero shows "Friday, December 25, 2026".
void TestCounters::cardDateLine()
{
    const QLocale en(QStringLiteral("en"));
    QCOMPARE(MomentCard::dateLine(allDay("x", "X", QDate(2026, 12, 25)), renderDate(), berlin(), en),
             QStringLiteral("December 25, 2026"));
    QCOMPARE(MomentCard::dateLine(yearly(allDay("b", "B", QDate(1990, 1, 9))), renderDate(), berlin(), en),
             QStringLiteral("January 9, 2027"));
    QCOMPARE(MomentCard::dateLine(allDay("u", "U", QDate(2024, 6, 15), EventType::custom, Direction::countup),
                                  renderDate(), berlin(), en),
             QStringLiteral("June 15, 2024"));
    QCOMPARE(MomentCard::dateLine(allDay("x", "X", QDate(2026, 12, 25)), renderDate(), berlin(),
                                  QLocale(QLocale::Chinese, QLocale::China)),
             QStringLiteral("2026年12月25日"));
}

// Checks the pill's look for the states selected, idle and hovered, then the clicks and widths of
// real pills. The unpin button shows on a selected or hovered pill, and the trailing padding is 7
// when selected against 10 when idle.
void TestCounters::pillLooks()
{
    const Moment moment = allDay("r", "Rome", QDate(2027, 5, 1), EventType::travel);
    const WidgetTheme theme = ThemeRegistry::theme(moment.visualThemeId());
    const SurfacePalette light{ColorScheme::light}, dark{ColorScheme::dark};

    const auto selected = PinnedSwitcherPill::look(moment, true, false, light, false);
    QVERIFY(selected.showsUnpin);
    QCOMPARE(selected.scale, 1.0);
    QCOMPARE(selected.trailingPadding, 7.0);
    QCOMPARE(selected.borderWidth, 1.5);
    QCOMPARE(selected.fill, Color::quorlinHex(theme.soft));
    QCOMPARE(selected.foreground, Color::quorlinHex(theme.deep));
    QCOMPARE(selected.unpinGlyph, QColor(0xE3, 0x4C, 0x27));
    QCOMPARE(PinnedSwitcherPill::look(moment, true, true, light, false).scale, 1.0); // never grows when selected
    QCOMPARE(PinnedSwitcherPill::look(moment, true, false, dark, false).fill, Color::quorlinHex(theme.darkSoft));

    const auto idle = PinnedSwitcherPill::look(moment, false, false, light, false);
    QVERIFY(!idle.showsUnpin);
    QCOMPARE(idle.trailingPadding, 10.0);
    QCOMPARE(idle.border, light.line());
    QCOMPARE(idle.fill, light.card());
    QCOMPARE(idle.foreground, light.ink());
    QCOMPARE(idle.unpinGlyph, light.muted());

    const auto hovered = PinnedSwitcherPill::look(moment, false, true, dark, false);
    // Hovering reveals the unpin button without selecting the pill, and enlarges it by 2 percent
    // unless motion is reduced.
    QVERIFY(hovered.showsUnpin);
    QCOMPARE(hovered.scale, 1.02);
    QCOMPARE(hovered.border.rgba(), Color::withOpacity(dark.ink(), 0.18).rgba());
    QCOMPARE(PinnedSwitcherPill::look(moment, false, true, dark, true).scale, 1.0); // reduce motion

    // The unpin button fires unpin; the body selects.
    QStringList fired;
    PinnedSwitcherPill::Callbacks callbacks;
    callbacks.onSelect = [&] { fired << "select"; };
    callbacks.onUnpin = [&] { fired << "unpin"; };
    PinnedSwitcherPill pill(moment, "Rome", "clay", renderDate(), true, light, callbacks);
    // The pill needs its final size before unpinRect() and the height are read, since both click
    // positions are derived from them.
    pill.resize(pill.sizeHint());
    QTest::mouseClick(&pill, Qt::LeftButton, {}, pill.unpinRect().center().toPoint());
    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(14, pill.height() / 2));
    QCOMPARE(fired, (QStringList{"unpin", "select"}));
    PinnedSwitcherPill unselected(moment, "Rome", "clay", renderDate(), false, light, callbacks);
    // An unselected pill that is not hovered has no unpin area, so no point on it can unpin, and
    // its width hint is smaller by what the button would take.
    QVERIFY(unselected.unpinRect().isEmpty());
    QVERIFY(unselected.sizeHint().width() < pill.sizeHint().width());

    // A zero count still shows its day capsule.
    PinnedSwitcherPill today(allDay("t", "Today", QDate(2026, 12, 20)), "Today", "clay", renderDate(), false, light,
                             {});
    // Set before the day text is read, because the calendar's time zone decides which day the
    // render date falls on.
    today.setCalendar(berlin());
    QCOMPARE(today.dayText(), QStringLiteral("0d"));
}

// Lists each destination with its symbol name, so that an exchange of two symbols is noticed as
// well as a missing one.
void TestCounters::shortcutSymbols()
{
    const QList<std::pair<Destination, QString>> rows{{Destination::all, "calendar"},
                                                      {Destination::pinned, "pin"},
                                                      {Destination::countdowns, "hourglass"},
                                                      {Destination::countups, "clock.arrow.circlepath"},
                                                      {Destination::holidays, "globe.europe.africa"},
                                                      {Destination::tools, "calendar.badge.clock"},
                                                      {Destination::family, "person.2"},
                                                      {Destination::themes, "sparkles"}};
    for (const auto &[destination, symbol] : rows)
        QCOMPARE(ShortcutTile::symbol(destination), symbol);
}

// Checks the click area at rest, then the hovered look, and last that reduced motion stops the
// chevron's shift but keeps the background tint, so hovering still gives feedback.
void TestCounters::shortcutHover()
{
    int clicks = 0;
    ShortcutTile tile(Destination::holidays, {ColorScheme::light}, [&] { ++clicks; });
    tile.resize(tile.sizeHint());
    // The clear margin of an unhovered tile still takes the click.
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(tile.width() - 4, 4));
    QCOMPARE(clicks, 1);

    tile.setHovered(true, false);
    // Brings any running animation to its end, so that the offset and the tint are read at their
    // final values.
    tile.finishAnimations();
    QCOMPARE(tile.chevronOffset(), 2.0);
    // The expected opacity passes through the same colour helper, so both sides round 0.04 alike
    // and can be compared exactly.
    QCOMPARE(tile.backgroundColor().alphaF(), Color::withOpacity(QColor(Qt::black), 0.04).alphaF());
    VisualEnvironment::instance().setReduceMotionOverride(true);
    // The tile is not hovered anew after the override changes: the offset consults the setting
    // when it is asked for, so it drops from 2 to 0 at once.
    QCOMPARE(tile.chevronOffset(), 0.0);
    QVERIFY(tile.backgroundColor().alpha() > 0);
    VisualEnvironment::instance().setReduceMotionOverride(false);
}

// Supplies main() and creates the application object that widgets need. The generated moc code is
// included after it because a class with Q_OBJECT defined in a source file must be complete before
// that code is compiled.
QTEST_MAIN(TestCounters)
#include "tst_counters.moc"
