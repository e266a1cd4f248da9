// The rules the editor derives from its working copy, case by case.
#include "QuorlinMac/editor/EditorRules.h"
#include "QuorlinMac/editor/LunarPicking.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "QuorlinMacState/DesktopSettings.h"

#include <QtTest>

using OptionalRecurrence = std::optional<Recurrence>;
using OptionalFrequency = std::optional<RecurrenceFrequency>;
using OptionalText = std::optional<QString>;
// QtTest carries the values of a data row by their meta type, so types from outside Qt are
// declared here. The aliases also give addColumn() and QFETCH one common name; a column fetched as
// a different type stops the test.
Q_DECLARE_METATYPE(OptionalRecurrence)
Q_DECLARE_METATYPE(OptionalFrequency)
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(Direction)

namespace {

// A valid starting moment for the tests, which overwrite just the fields they are about. It has a
// clock time, isn't all-day, and has no repeat or theme set here.
Moment sample()
{
    Moment m;
    m.id = QStringLiteral("m1");
    m.title = QStringLiteral("Trip");
    m.date = QDateTime(QDate(2026, 5, 1), QTime(18, 30), QTimeZone::utc());
    m.allDay = false;
    return m;
}

// Berlin is used because it changes between winter and summer time, which the tests on keeping the
// clock time need.
const CivilCalendar berlin(QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QStringLiteral("en")));

} // namespace

// Each function with a _data partner runs once per row of that partner, and a failing row is
// reported by its name. The rules are called directly on plain values, without any editor window,
// so a failure points at the rule and not at a control.
class TestEditorRules : public QObject
{
    Q_OBJECT
private slots:
    void titles_data();
    void titles();
    void prepared_data();
    void prepared();
    void preparedKeepsWhatIsNotItsBusiness();
    void repeatPills_data();
    void repeatPills();
    void stepper_data();
    void stepper();
    void statusPill_data();
    void statusPill();
    void themeTiles_data();
    void themeTiles();
    void previewStyle_data();
    void previewStyle();
    void dayKeepsTheClock_data();
    void dayKeepsTheClock();
    void lunarMonths_data();
    void lunarMonths();
    void lunarResolve_data();
    void lunarResolve();
    void lunarYearsOutsideTheTable();
    void composedKeysHaveBothLanguages();
};

// One input title is checked against three results: the trimmed text, whether it counts as blank,
// and what the preview shows. The preview keeps the text as typed, outer spaces included, and
// falls back to the placeholder just for blank titles.
void TestEditorRules::titles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("preview");
    QTest::newRow("plain") << "Trip"
                           << "Trip" << false << "Trip";
    QTest::newRow("spaces around a word") << "  Rome trip \n"
                                          << "Rome trip" << false << "  Rome trip \n";
    QTest::newRow("empty") << ""
                           << "" << true << "Untitled Moment";
    QTest::newRow("spaces and newlines only") << " \n\t  \n"
                                              << "" << true << "Untitled Moment";
    // The full-width space of Chinese text counts as white space as well, so a title made of it
    // alone is blank.
    QTest::newRow("ideographic space only") << QStringLiteral("\u3000") << "" << true << "Untitled Moment";
    // Trimming works on the ends: the two spaces between the letters stay, and " a  b " becomes "a
    // b".
    QTest::newRow("inner spaces kept") << " a  b "
                                       << "a  b" << false << " a  b ";
}

void TestEditorRules::titles()
{
    QFETCH(QString, title);
    QFETCH(QString, trimmed);
    QFETCH(bool, blank);
    QFETCH(QString, preview);
    Moment m = sample();
    m.title = title;
    QCOMPARE(EditorRules::trimmedTitle(m), trimmed);
    QCOMPARE(EditorRules::isBlankTitle(m), blank);
    QCOMPARE(EditorRules::displayPreviewTitle(m, QStringLiteral("Untitled Moment")), preview);
    // A blank title is saved and shared as typed (it cannot be saved anyway); any other trimmed.
    QCOMPARE(EditorRules::preparedMoment(m).title, blank ? title : trimmed);
}

// The direction decides whether a repeat survives preparation: a count-up loses it, a countdown
// keeps it whole. The weekly row uses an interval of 3 so that a reset to 1 would show.
void TestEditorRules::prepared_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<OptionalRecurrence>("recurrence");
    QTest::addColumn<OptionalRecurrence>("expected");
    const Recurrence yearly{RecurrenceFrequency::yearly, 1};
    const Recurrence weekly3{RecurrenceFrequency::weekly, 3};
    QTest::newRow("countdown keeps its repeat")
        << Direction::countdown << OptionalRecurrence(weekly3) << OptionalRecurrence(weekly3);
    QTest::newRow("count-up drops its repeat")
        << Direction::countup << OptionalRecurrence(yearly) << OptionalRecurrence();
    QTest::newRow("count-up without repeat") << Direction::countup << OptionalRecurrence() << OptionalRecurrence();
    QTest::newRow("countdown without repeat") << Direction::countdown << OptionalRecurrence() << OptionalRecurrence();
}

void TestEditorRules::prepared()
{
    QFETCH(Direction, direction);
    QFETCH(OptionalRecurrence, recurrence);
    QFETCH(OptionalRecurrence, expected);
    Moment m = sample();
    m.direction = direction;
    m.recurrence = recurrence;
    // preparedMoment() returns a new moment and leaves its argument alone, which the last check of
    // this test depends on.
    const Moment prepared = EditorRules::preparedMoment(m);
    QCOMPARE(prepared.recurrence, expected);
    QCOMPARE(prepared.direction, direction);
    // The working copy itself keeps the repeat: turning back to a countdown shows it again.
    QCOMPARE(m.recurrence, recurrence);
}

// Guards against preparation growing side effects. Comparing whole moments catches a change to any
// field that takes part in the comparison, without naming each one.
void TestEditorRules::preparedKeepsWhatIsNotItsBusiness()
{
    // Values that no control can show (an interval above the stepper's range, a holiday theme, a
    // lunar day far outside the shipped table, a stored civil day) pass through unchanged.
    Moment m = sample();
    m.title = QStringLiteral(" Festival ");
    // The repeat survives here because the sample isn't a count-up; with that direction set, it
    // would be dropped.
    m.recurrence = Recurrence{RecurrenceFrequency::monthly, 150};
    m.themeId = QStringLiteral("solemn");
    m.calendarSystem = CalendarSystem::lunar;
    m.date = QDateTime(QDate(1850, 2, 12), QTime(0, 0), QTimeZone::utc());
    m.allDay = true;
    m.civilDate = QStringLiteral("1850-02-12");
    m.timeZone = QStringLiteral("Asia/Shanghai");
    m.holidayKey = QStringLiteral("cn:spring-festival");
    // Trimming is for the title alone; spaces around the notes belong to the text.
    m.notes = QStringLiteral("  keep my spaces  ");
    // The expected value is copied after all the fields are set and then differs in the title
    // alone, so a field added above is covered without further work.
    Moment expected = m;
    expected.title = QStringLiteral("Festival");
    QCOMPARE(EditorRules::preparedMoment(m), expected);
}

// An empty value in the "pressed" column stands for the pill that turns the repeat off. Any other
// pill starts again at interval 1, even when its frequency is already set: weekly every 3 becomes
// weekly every 1.
void TestEditorRules::repeatPills_data()
{
    QTest::addColumn<OptionalRecurrence>("before");
    QTest::addColumn<OptionalFrequency>("pressed");
    QTest::addColumn<OptionalRecurrence>("after");
    const Recurrence weekly3{RecurrenceFrequency::weekly, 3};
    QTest::newRow("same frequency again resets the interval")
        << OptionalRecurrence(weekly3) << OptionalFrequency(RecurrenceFrequency::weekly)
        << OptionalRecurrence(Recurrence{RecurrenceFrequency::weekly, 1});
    QTest::newRow("another frequency starts at 1")
        << OptionalRecurrence(weekly3) << OptionalFrequency(RecurrenceFrequency::monthly)
        << OptionalRecurrence(Recurrence{RecurrenceFrequency::monthly, 1});
    QTest::newRow("never removes it") << OptionalRecurrence(weekly3) << OptionalFrequency() << OptionalRecurrence();
    QTest::newRow("from none") << OptionalRecurrence() << OptionalFrequency(RecurrenceFrequency::daily)
                               << OptionalRecurrence(Recurrence{RecurrenceFrequency::daily, 1});
}

// Reads the selected pill, presses another one, and reads again, so the getter and the setter are
// shown to agree.
void TestEditorRules::repeatPills()
{
    QFETCH(OptionalRecurrence, before);
    QFETCH(OptionalFrequency, pressed);
    QFETCH(OptionalRecurrence, after);
    Moment m = sample();
    m.recurrence = before;
    // The interval plays no part in which pill is selected: weekly every 3 still reads as weekly.
    QCOMPARE(EditorRules::repeatFrequency(m), before ? OptionalFrequency(before->freq) : OptionalFrequency());
    EditorRules::setRepeatFrequency(m, pressed);
    QCOMPARE(m.recurrence, after);
    QCOMPARE(EditorRules::repeatFrequency(m), pressed);
}

// Steps stay within 1 to 99. A stored value outside that range is left as it is by a step leading
// further away, so 150 plus 1 stays 150. A step back towards the range lands on its nearest end:
// 150 minus 1 would be 149 and becomes 99. A value that was merely shown is therefore not altered
// by accident.
void TestEditorRules::stepper_data()
{
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("result");
    QTest::newRow("up from 1") << qint64(1) << 1 << qint64(2);
    QTest::newRow("never below 1") << qint64(1) << -1 << qint64(1);
    QTest::newRow("up to 99") << qint64(98) << 1 << qint64(99);
    QTest::newRow("never above 99") << qint64(99) << 1 << qint64(99);
    QTest::newRow("down from 99") << qint64(99) << -1 << qint64(98);
    QTest::newRow("stored 150 shown, up keeps it") << qint64(150) << 1 << qint64(150);
    QTest::newRow("stored 150, down comes into range") << qint64(150) << -1 << qint64(99);
    // The lower end follows the same rule: 0 plus 1 is 1 and back in range, while a step down from
    // 0 keeps 0.
    QTest::newRow("stored 0, up comes into range") << qint64(0) << 1 << qint64(1);
    QTest::newRow("stored 0, down keeps it") << qint64(0) << -1 << qint64(0);
}

void TestEditorRules::stepper()
{
    QFETCH(qint64, interval);
    QFETCH(int, step);
    QFETCH(qint64, result);
    QCOMPARE(EditorRules::steppedInterval(interval, step), result);
}

// Being pinned takes precedence over the direction, so both pinned rows expect the same key and
// symbol. The direction decides for moments that aren't pinned.
void TestEditorRules::statusPill_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("pinned count-up") << true << Direction::countup << "Pinned"
                                     << "pin.fill";
    QTest::newRow("pinned countdown") << true << Direction::countdown << "Pinned"
                                      << "pin.fill";
    QTest::newRow("count-up") << false << Direction::countup << "Count-up"
                              << "clock.arrow.circlepath";
    QTest::newRow("countdown") << false << Direction::countdown << "Countdown"
                               << "hourglass";
}

void TestEditorRules::statusPill()
{
    QFETCH(bool, pinned);
    QFETCH(Direction, direction);
    QFETCH(QString, key);
    QFETCH(QString, symbol);
    Moment m = sample();
    m.pinned = pinned;
    m.direction = direction;
    const EditorRules::StatusPill pill = EditorRules::statusPill(m);
    QCOMPARE(pill.key, key);
    QCOMPARE(pill.symbol, symbol);
    // The pill also carries the pinned state itself, so its user needn't work it out from the key
    // or the symbol.
    QCOMPARE(pill.pinned, pinned);
}

// Three outcomes are kept apart. A theme id in the strip selects its own tile; a moment without a
// theme selects Automatic, expressed as a present but empty text; an id the strip doesn't offer
// gives no value at all, so no tile is marked.
void TestEditorRules::themeTiles_data()
{
    QTest::addColumn<OptionalText>("themeId");
    QTest::addColumn<OptionalText>("selected");
    QTest::newRow("no theme: Automatic") << OptionalText() << OptionalText(QString());
    QTest::newRow("a registry theme") << OptionalText(QStringLiteral("lunar-new-year"))
                                      << OptionalText(QStringLiteral("lunar-new-year"));
    QTest::newRow("minimal is a tile") << OptionalText(QStringLiteral("minimal"))
                                       << OptionalText(QStringLiteral("minimal"));
    QTest::newRow("holiday theme: no tile") << OptionalText(QStringLiteral("solemn")) << OptionalText();
    QTest::newRow("category art: no tile") << OptionalText(QStringLiteral("category:sky")) << OptionalText();
    // An unknown id must not fall back to Automatic, since the editor would then show a choice the
    // moment doesn't hold.
    QTest::newRow("unknown id: no tile") << OptionalText(QStringLiteral("from-a-newer-version")) << OptionalText();
}

void TestEditorRules::themeTiles()
{
    QFETCH(OptionalText, themeId);
    QFETCH(OptionalText, selected);
    Moment m = sample();
    m.themeId = themeId;
    // The optional has to be compared as a whole: "Automatic" and "no tile" differ in whether a
    // value is present.
    QCOMPARE(EditorRules::selectedTile(m), selected);
    // The strip's contents don't depend on the row. Without the flag it offers the full registry
    // in registry order; with it, a short list whose order is part of the rule.
    QCOMPARE(EditorRules::stripThemeIds(false), ThemeRegistry::ids());
    QCOMPARE(EditorRules::stripThemeIds(true),
             QStringList({"birthday", "anniversary", "christmas", "halloween", "newyear"}));
}

// The style is looked for first on the card, then in the app's settings, and ends at clay. A name
// that isn't known counts as missing at each stage: "neon" on the card with "island" in the
// settings gives island, and "neon" in both gives clay.
void TestEditorRules::previewStyle_data()
{
    QTest::addColumn<OptionalText>("cardStyle");
    QTest::addColumn<QString>("appStyle");
    QTest::addColumn<QString>("style");
    QTest::newRow("card's own island") << OptionalText(QStringLiteral("island")) << "clay"
                                       << "island";
    QTest::newRow("card's own clay") << OptionalText(QStringLiteral("clay")) << "island"
                                     << "clay";
    QTest::newRow("no card style: the app's") << OptionalText() << "island"
                                              << "island";
    QTest::newRow("unknown card style: the app's") << OptionalText(QStringLiteral("neon")) << "island"
                                                   << "island";
    QTest::newRow("unknown everywhere: clay") << OptionalText(QStringLiteral("neon")) << "neon"
                                              << "clay";
}

void TestEditorRules::previewStyle()
{
    QFETCH(OptionalText, cardStyle);
    QFETCH(QString, appStyle);
    QFETCH(QString, style);
    ShareCardConfig config;
    config.artworkStyle = cardStyle;
    DesktopSettings settings;
    settings.artwork = appStyle;
    QCOMPARE(EditorRules::previewStyle(config, settings), style);
}

// Moving a moment to another day keeps the time on the clock, not the distance in hours, and these
// rows are chosen to tell the two apart.
void TestEditorRules::dayKeepsTheClock_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDateTime>("expected");
    // The same zone as the calendar handed to the rule; with another one, the clock times in the
    // rows would mean different instants.
    const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
    QTest::newRow("evening kept") << QDateTime(QDate(2026, 5, 1), QTime(18, 30), zone) << QDate(2026, 6, 12)
                                  << QDateTime(QDate(2026, 6, 12), QTime(18, 30), zone);
    // 09:15 is 08:15 UTC in January but 07:15 UTC in July. Adding 181 days of 24 hours would
    // therefore arrive at 10:15 on the clock.
    QTest::newRow("across the summer-time change")
        << QDateTime(QDate(2026, 1, 10), QTime(9, 15), zone) << QDate(2026, 7, 10)
        << QDateTime(QDate(2026, 7, 10), QTime(9, 15), zone);
    // On 29 March 2026 Berlin's clocks jump from 02:00 to 03:00, so 02:30 doesn't exist that day.
    // The expected 03:30 is the same distance past the jump as the missing time was past two
    // o'clock.
    QTest::newRow("skipped hour moves forward")
        << QDateTime(QDate(2026, 3, 1), QTime(2, 30), zone) << QDate(2026, 3, 29)
        << QDateTime(QDate(2026, 3, 29), QTime(3, 30), zone);
}

void TestEditorRules::dayKeepsTheClock()
{
    QFETCH(QDateTime, instant);
    QFETCH(QDate, day);
    QFETCH(QDateTime, expected);
    // Instants are compared, so the test doesn't depend on the zone in which the result is
    // expressed.
    QCOMPARE(EditorRules::onDay(instant, day, berlin).toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
}

// The leap month follows directly after the ordinary month of the same number, giving 13 entries
// in 2023 and 2025 and 12 in 2026. The position matters, because the picker lists the months in
// this order.
void TestEditorRules::lunarMonths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("months");
    // Month numbers in order, "L" marking the leap month.
    QTest::newRow("2023 has a leap second month") << 2023 << "1 2 L2 3 4 5 6 7 8 9 10 11 12";
    QTest::newRow("2025 has a leap sixth month") << 2025 << "1 2 3 4 5 6 L6 7 8 9 10 11 12";
    QTest::newRow("2026 has none") << 2026 << "1 2 3 4 5 6 7 8 9 10 11 12";
}

void TestEditorRules::lunarMonths()
{
    QFETCH(int, year);
    QFETCH(QString, months);
    QStringList shown;
    for (const LunarPicking::MonthChoice &choice : LunarPicking::months(year, LunarCalendar::shared())) {
        // The choices are turned into one line of text, so a failed comparison prints the whole
        // year and shows where the order differs.
        shown << (choice.leap ? QStringLiteral("L") : QString()) + QString::number(choice.month);
        // A lunar month has 29 or 30 days; another length would point to a wrongly read table.
        QVERIFY(choice.length == 29 || choice.length == 30);
    }
    QCOMPARE(shown.join(u' '), months);
}

// The first three rows are dates that exist and must convert exactly. The others ask for a date
// that doesn't exist and expect the nearest sensible one instead of a failure.
void TestEditorRules::lunarResolve_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("new year 2026") << 2026 << 1 << false << 1 << QDate(2026, 2, 17);
    QTest::newRow("mid-autumn 2026") << 2026 << 8 << false << 15 << QDate(2026, 9, 25);
    QTest::newRow("leap month of 2023") << 2023 << 2 << true << 1 << QDate(2023, 3, 22);
    // Moving a leap-month day to a year without that leap month lands in the ordinary month.
    QTest::newRow("leap month missing") << 2026 << 2 << true << 1 << QDate(2026, 3, 19);
    // The 30th of a 29-day month becomes its last day.
    for (const LunarPicking::MonthChoice &choice : LunarPicking::months(2026, LunarCalendar::shared())) {
        // The short month is searched for instead of being written down. Month 1 of 2026 runs from
        // 17 February to 18 March, 30 days by the rows above, so the search goes past it.
        if (choice.length == 29) {
            // The row asks for day 30 and expects what the calendar itself gives for day 29 of the
            // same month.
            QTest::newRow("day past the month's end")
                << 2026 << choice.month << choice.leap << 30
                << LunarCalendar::shared().gregorianDate({2026, choice.month, choice.leap, 29}).value();
            // One short month is enough, and stopping here also keeps the row name from appearing
            // twice.
            break;
        }
    }
}

// Resolves the chosen date to a civil day and then converts that day back, so both directions of
// the calendar are checked against each other.
void TestEditorRules::lunarResolve()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QFETCH(QDate, expected);
    const std::optional<QDate> resolved = LunarPicking::resolve({year, month, leap, day}, LunarCalendar::shared());
    QVERIFY(resolved);
    QCOMPARE(*resolved, expected);
    // The picker shows the resolved day as the lunar date it is.
    const std::optional<LunarDate> back = LunarCalendar::shared().lunarDate(*resolved);
    QVERIFY(back);
    // Year and month must survive the round trip. The leap mark and the day aren't compared,
    // because some rows change them by design: a leap month 2 asked of 2026 comes back as
    // ordinary, and a 30th as the 29th.
    QCOMPARE(back->year, year);
    QCOMPARE(back->month, month);
}

// Covers the list of years in the picker for a current year inside the table, before it and after
// it.
void TestEditorRules::lunarYearsOutsideTheTable()
{
    const LunarCalendar &calendar = LunarCalendar::shared();
    const QList<int> plain = LunarPicking::years(calendar, 2026);
    QCOMPARE(plain.first(), calendar.firstTableYear());
    QCOMPARE(plain.last(), calendar.lastTableYear());
    // Both ends are included, hence the added one. With the first and last entries checked above,
    // the size rules out gaps as long as no year appears twice.
    QCOMPARE(plain.size(), calendar.lastTableYear() - calendar.firstTableYear() + 1);
    // A stored year outside the table is offered too, in order, so the picker can show it.
    const QList<int> early = LunarPicking::years(calendar, 1850);
    QCOMPARE(early.first(), 1850);
    // Just the stored year is added, not the years between it and the table, so the list grows by
    // a single entry.
    QCOMPARE(early.size(), plain.size() + 1);
    const QList<int> late = LunarPicking::years(calendar, 2200);
    // A later year goes to the end of the list, as an earlier one goes to the front.
    QCOMPARE(late.last(), 2200);
}

// These keys are put together at run time, so a search of the sources for a full key wouldn't find
// them all. The test builds each one from the enumerations, the registry and the lunar ranges; a
// new event type listed by allCases() is covered without a change here.
void TestEditorRules::composedKeysHaveBothLanguages()
{
    // The lunar part alone adds 55 keys: 12 ordinary months, 12 leap months, 30 days and one for
    // the year.
    QStringList wanted;
    for (const EventType type : allCases<EventType>())
        wanted << EditorRules::typeKey(type);
    for (const QString &id : ThemeRegistry::ids())
        wanted << EditorRules::themeKey(id);
    for (const RecurrenceFrequency frequency : allCases<RecurrenceFrequency>())
        wanted << EditorRules::repeatKey(frequency);
    // A leap form is demanded for all twelve months, since a leap month can carry different
    // numbers in different years.
    for (int month = 1; month <= 12; ++month)
        wanted << QStringLiteral("lunar.month.%1").arg(month) << QStringLiteral("lunar.leap.%1").arg(month);
    for (int day = 1; day <= 30; ++day)
        wanted << QStringLiteral("lunar.day.%1").arg(day);
    wanted << QStringLiteral("lunar.year");
    // A composed key is no English text, so both languages must give it a form of its own.
    for (const QString &key : std::as_const(wanted)) {
        for (const InterfaceLanguage language : {InterfaceLanguage::english, InterfaceLanguage::simplifiedChinese})
            QVERIFY2(Localization::lookup(key, language) != key, qPrintable(key));
    }

    // The labels follow the language set on the shared Localization instance, so it must be set
    // before they are read.
    Localization::instance().setLanguageSetting(QStringLiteral("simplifiedChinese"));
    QCOMPARE(LunarPicking::monthLabel(4, true), QStringLiteral("闰四月"));
    // The twelfth month has a traditional name instead of a numeral, so a label built from the
    // number alone would fail here.
    QCOMPARE(LunarPicking::monthLabel(12, false), QStringLiteral("腊月"));
    QCOMPARE(LunarPicking::dayLabel(1), QStringLiteral("初一"));
    QCOMPARE(LunarPicking::dayLabel(21), QStringLiteral("廿一"));
    QCOMPARE(LunarPicking::yearLabel(2026), QStringLiteral("2026年"));
    // The same calls now have to answer in English, which shows that labels aren't held over from
    // the previous language. The shared instance is left in English afterwards.
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
    QCOMPARE(LunarPicking::monthLabel(4, true), QStringLiteral("Leap Month 4"));
    QCOMPARE(LunarPicking::dayLabel(21), QStringLiteral("21"));
    // English shows the bare number, while the Chinese form above adds a character after it.
    QCOMPARE(LunarPicking::yearLabel(2026), QStringLiteral("2026"));
}

// No window is opened here, so an application object without a GUI is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(TestEditorRules)
#include "tst_editorrules.moc"
