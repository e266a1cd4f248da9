/*
 * Feeds one-line texts to QuickAdd::parse and compares the resulting moment, or the refusal, with
 * a table. The data functions declare the columns through addColumns and fill them through row and
 * nothing; check then fetches one row, parses it at 09:00 on the row's day in the given zone and
 * tests the fields. English lines run in New York and Chinese ones in Shanghai, so daylight saving
 * and lunar dates are both covered. Smaller tables call the numeral reader and the type inference
 * directly, and a last test looks at the ids.
 */
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/QuickAddParser.h"
#include "QuorlinMacCore/model/Recurrence.h"

#include <QTest>
#include <QUuid>

namespace {

// Wednesday 11 June 2025, 09:00 on the wall clock, unless a row names another day.
const QDate defaultToday(2025, 6, 11);

// The locale is passed explicitly, so the calendar does not take one from the machine that runs
// the test.
CivilCalendar calendarIn(const QByteArray &zone)
{
    return CivilCalendar(QTimeZone(zone), QLocale(QLocale::English, QLocale::UnitedStates));
}

// The order here must match the order of the << chains in row and nothing. QTest checks the type
// of a cell but not its meaning, so two swapped string columns would go unnoticed.
void addColumns()
{
    QTest::addColumn<QString>("today"); // "" = the default day
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title"); // "" = no moment
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("when"); // "yyyy-MM-dd" all-day, "yyyy-MM-dd HH:mm" timed
    QTest::addColumn<bool>("lunar");
}

// The rarely needed day and lunar flag come last so that they can be left out; the stream below
// puts them back into column order.
void row(const char *name, const QString &line, const QString &title, const QString &type, const QString &when,
         const QString &today = QString(), bool lunar = false)
{
    QTest::newRow(name) << today << line << title << type << when << lunar;
}

// The empty title is what tells check to expect no moment; the other empty cells are never looked
// at.
void nothing(const char *name, const QString &line, const QString &today = QString())
{
    QTest::newRow(name) << today << line << QString() << QString() << QString() << false;
}

// A failed QVERIFY or QCOMPARE returns from this function only, so callers should do nothing after
// it.
void check(const QByteArray &zoneId)
{
    QFETCH(QString, today);
    QFETCH(QString, line);
    QFETCH(QString, title);
    QFETCH(QString, type);
    QFETCH(QString, when);
    QFETCH(bool, lunar);

    const QTimeZone zone(zoneId);
    const CivilCalendar calendar = calendarIn(zoneId);
    const QDate day = today.isEmpty() ? defaultToday : QDate::fromString(today, Qt::ISODate);
    const QDateTime now(day, QTime(9, 0), zone);

    const std::optional<Moment> moment = QuickAdd::parse(line, now, calendar);
    if (title.isEmpty()) {
        // The message looks at moment again because it may dereference it only when the parser
        // returned something.
        QVERIFY2(
            !moment,
            qPrintable(moment ? moment->title + QLatin1Char('@') + moment->date.toString(Qt::ISODate) : QString()));
        return;
    }
    QVERIFY(moment);
    QCOMPARE(moment->title, title);
    QCOMPARE(rawValue(moment->type), type);
    // The table has no recurrence column: the parser is expected to give each type its default
    // recurrence.
    QCOMPARE(moment->recurrence, defaultRecurrence(moment->type));
    QCOMPARE(moment->direction, Direction::countdown);
    QCOMPARE(moment->calendarSystem, lunar ? CalendarSystem::lunar : CalendarSystem::gregorian);
    QVERIFY(!moment->pinned);
    // Both stay unset even for titles that name a festival, such as 春节.
    QVERIFY(!moment->themeId && !moment->holidayKey);
    QVERIFY(!moment->id.isEmpty());

    // A plain yyyy-MM-dd has exactly 10 characters, so a longer text includes a clock time.
    if (when.size() > 10) {
        const QDateTime expected = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm"));
        QVERIFY(!moment->allDay);
        QCOMPARE(moment->timeZone, std::optional(QString::fromUtf8(zoneId)));
        // The expected value is read in the machine's own zone, so the two sides are compared as
        // wall-clock text and not as instants.
        QCOMPARE(moment->date.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 expected.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        QCOMPARE(moment->civilDate, std::nullopt);
    } else {
        QVERIFY(moment->allDay);
        QCOMPARE(moment->timeZone, std::nullopt);
        QCOMPARE(moment->civilDate, std::optional(when));
        // An all-day moment is stored as the first instant of its day in the user's zone, which is
        // not 00:00 where the clocks change at midnight.
        QCOMPARE(moment->date, QDate::fromString(when, Qt::ISODate).startOfDay(zone));
    }
}

} // namespace

class TestQuickAdd : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds the table of a test by its name with _data added, so the two must be renamed
    // together.
    void english_data();
    void english() { check("America/New_York"); }
    void chinese_data();
    void chinese() { check("Asia/Shanghai"); }
    void chineseNumber_data();
    void chineseNumber();
    void inferType_data();
    void inferType();
    void freshIdEachTime();
};

void TestQuickAdd::english_data()
{
    addColumns();
    // Clock times.
    row("12-hour clock and tomorrow", "Mom's birthday tomorrow 7pm", "Mom's birthday", "birthday", "2025-06-12 19:00");
    row("minutes and tonight", "concert tonight 8:15pm", "concert", "concert", "2025-06-11 20:15");
    // Midnight opens the named day: 12am tomorrow is 00:00 on the 12th, not the end of that day.
    row("12am is midnight", "flight 12am tomorrow", "flight", "travel", "2025-06-12 00:00");
    row("12pm is noon", "lunch 12PM today", "lunch", "custom", "2025-06-11 12:00");
    // A clock that cannot be read stays in the title, and the moment becomes an all-day one.
    row("13pm is no clock", "meeting 13pm tomorrow", "meeting 13pm", "custom", "2025-06-12");
    // June 3 is already past on June 11, so a date without a year moves to 2026. The words at and
    // on are removed along with the clock and the date.
    row("24-hour clock with at and on", "at 10:30 meeting on Jun 3", "meeting", "custom", "2026-06-03 10:30");
    row("24-hour clock out of range", "call at 25:00 tomorrow", "call at 25:00", "custom", "2025-06-12");
    // In New York the clocks jump from 2:00 to 3:00 on that day, so 2:30 does not exist and is
    // carried forward to 3:30.
    row("clock in a daylight-saving gap", "brunch 2:30 on March 8 2026", "brunch", "custom", "2026-03-08 03:30");
    // Absolute and month-name dates.
    row("ISO date in the past", "trip 2025-02-03", "trip", "travel", "2025-02-03");
    row("dotted date", "wedding 2025.10.01", "wedding", "wedding", "2025-10-01");
    // A year that is written out is respected even when it lies in the past; the search for the
    // next occurrence applies only without one.
    row("month name with a past year", "party Dec 25, 2020", "party", "custom", "2020-12-25");
    row("month name this year", "party Dec 25", "party", "custom", "2025-12-25");
    row("month name already passed", "dentist Mar 3", "dentist", "custom", "2026-03-03");
    row("day first with ordinal", "exam 3rd of July", "exam", "exam", "2025-07-03");
    row("full month name and ordinal", "Anniversary dinner on June 20th", "Anniversary dinner", "anniversary",
        "2025-06-20");
    // Neither 2026 nor 2027 has a February 29, so the search goes on to 2028 instead of settling
    // for the 28th.
    row("Feb 29 finds the next leap year", "Feb 29 party", "party", "custom", "2028-02-29");
    // Today still counts as ahead, so the date does not move to next year.
    row("today's own date", "retro June 11", "retro", "custom", "2025-06-11");
    // Numeric dates.
    row("two-digit year", "dinner 5/1/25", "dinner", "custom", "2025-05-01");
    // The month comes first: 5/1 is May 1, already past, hence 2026. The second date stays in the
    // title as ordinary text.
    row("only the first numeric date", "lunch 5/1 and 6/1", "lunch and 6/1", "custom", "2026-05-01");
    row("numeric without year", "moving day 6/30", "moving day", "home", "2025-06-30");
    // Relative days and amounts ahead.
    row("tmrw", "Tmrw dentist", "dentist", "custom", "2025-06-12");
    row("the day after tomorrow", "the day after tomorrow picnic", "picnic", "custom", "2025-06-13");
    row("in N weeks", "in 3 weeks vacation", "vacation", "travel", "2025-07-02");
    row("N days from now", "review 10 days from now", "review", "custom", "2025-06-21");
    row("in N months", "launch in 2 months", "launch", "launch", "2025-08-11");
    row("payday in 2 weeks", "payday in 2 weeks", "payday", "payday", "2025-06-25");
    // January 31 plus one month has no day 31, so it falls back to February 28.
    row("month end clamps", "rent in 1 month", "rent", "custom", "2025-02-28", "2025-01-31");
    // Weekdays (default today is a Wednesday).
    row("plain weekday ahead", "friday game", "game", "sports", "2025-06-13");
    // Next means the following Monday-to-Sunday week, not the nearest such day: from Wednesday the
    // 11th, friday is the 13th and next friday the 20th.
    row("next weekday", "next friday game", "game", "sports", "2025-06-20");
    row("this sunday", "this sunday picnic", "picnic", "custom", "2025-06-15");
    row("friday on a friday is today", "friday yoga", "yoga", "wellness", "2025-06-13", "2025-06-13");
    row("next friday on a friday", "next friday yoga", "yoga", "wellness", "2025-06-20", "2025-06-13");
    // On Sunday the 15th the next week starts the day after, so this is only one day ahead, not
    // eight.
    row("next monday on a sunday", "standup next Monday", "standup", "custom", "2025-06-16", "2025-06-15");
    // Keyword inference: the first row of the table wins, words need Unicode boundaries.
    row("exam row before new car", "test drive new car day after tomorrow", "test drive new car", "exam", "2025-06-13");
    row("pet", "pet vaccination in 3 days", "pet vaccination", "pet", "2025-06-14");
    row("b-day", "Sam's b-day 3rd of July", "Sam's b-day", "birthday", "2025-07-03");
    // The day is found in the Chinese calendar, but the moment starts at midnight in New York.
    row("lunar date in another zone", QString::fromUtf8("Mid-Autumn 农历八月十五"), "Mid-Autumn", "custom",
        "2025-10-06", QString(), true);
    // Letters directly before the keyword leave no word boundary, so the type stays custom. The
    // next row shows that a Chinese character counts as such a letter.
    row("no boundary inside a word", "mybirthday tomorrow", "mybirthday", "custom", "2025-06-12");
    row("no boundary after a Chinese letter", QString::fromUtf8("同学birthday tomorrow"),
        QString::fromUtf8("同学birthday"), "custom", "2025-06-12");
    // Lines that give nothing.
    nothing("only a date", "tomorrow");
    nothing("no date", "birthday");
    nothing("empty", "");
    nothing("blank", "   ");
    // The malformed date ends the reading: the valid word tomorrow later in the line is not used
    // instead.
    nothing("impossible ISO date stops the search", "2025-02-30 trip tomorrow");
    nothing("Feb 30", "Feb 30 party");
    nothing("impossible numeric date", "party 2/30");
    nothing("next week is not a weekday", "exam next week");
    nothing("amount too large", "trip in 4000001 days");
    // Twenty nines do not fit into 64 bits, so the conversion itself has to fail cleanly.
    nothing("amount overflows", "trip in 99999999999999999999 days");
    // Once the date is cut out only punctuation is left, which is trimmed to an empty title, and a
    // moment needs a title.
    nothing("punctuation only title", "tomorrow -- !!");
}

void TestQuickAdd::chinese_data()
{
    addColumns();
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    // Clock times and their periods.
    row("afternoon half past", u("明天下午3点半 开会"), u("开会"), "custom", "2025-06-12 15:30");
    // 三点 can also mean three points, so a spelled-out hour needs a period such as 下午 before it;
    // compare the next row.
    row("bare numeral is no clock", u("三点 明天"), u("三点"), "custom", "2025-06-12");
    row("numeral with a period", u("明天下午三点 开会"), u("开会"), "custom", "2025-06-12 15:00");
    row("noon 12 stays 12", u("中午12点 午饭 明天"), u("午饭"), "custom", "2025-06-12 12:00");
    // 中午 covers both sides of noon: 12 stays 12, but 1 becomes 13.
    row("noon 1 is 13", u("中午1点 午饭 明天"), u("午饭"), "custom", "2025-06-12 13:00");
    // 凌晨12点 is hour 0 of the named day, here the 13th, and does not run over into the day after.
    row("small hours 12 is 0", u("凌晨12点 航班 后天"), u("航班"), "travel", "2025-06-13 00:00");
    row("small hours 3", u("凌晨3点 出发 明天"), u("出发"), "custom", "2025-06-12 03:00");
    row("afternoon 12 stays 12", u("下午12点 会议 明天"), u("会议"), "custom", "2025-06-12 12:00");
    // 晚上 turns 8 into 20, and 一刻 adds 15 minutes; 三刻 in the next row adds 45.
    row("quarter past", u("晚上8点一刻 演唱会 明天"), u("演唱会"), "concert", "2025-06-12 20:15");
    row("three quarters", u("早上十点三刻 体检 明天"), u("体检"), "wellness", "2025-06-12 10:45");
    row("decimal minutes", u("18点05分 比赛 明天"), u("比赛"), "sports", "2025-06-12 18:05");
    // An impossible minute spoils the whole clock: 下午3点 is not rescued from it, and the text stays
    // in the title.
    row("minute out of range", u("下午3点75分 明天 开会"), u("下午3点75分 开会"), "custom", "2025-06-12");
    // Dates.
    row("month-day is Gregorian", u("3月5日 party"), u("party"), "custom", "2026-03-05");
    row("numeral month-day", u("十月一日 出游"), u("出游"), "travel", "2025-10-01");
    row("full date", u("2025年10月1日 国庆 旅行"), u("国庆 旅行"), "travel", "2025-10-01");
    row("full date in the past", u("2020年1月2日 结婚"), u("结婚"), "wedding", "2020-01-02");
    row("days ahead", u("3天后 考试"), u("考试"), "exam", "2025-06-14");
    row("months ahead", u("两个月后 搬家"), u("搬家"), "home", "2025-08-11");
    row("weeks ahead", u("2周后 聚会"), u("聚会"), "reunion", "2025-06-25");
    row("星期 weeks ahead", u("三个星期后 露营"), u("露营"), "camping", "2025-07-02");
    row("三天之后", u("三天之后 续费"), u("续费"), "renewal", "2025-06-14");
    row("the day after the day after tomorrow", u("大后天 退休派对"), u("退休派对"), "retirement", "2025-06-14");
    row("today", u("今天 约会"), u("约会"), "romance", "2025-06-11");
    // Weekdays, weeks running Monday to Sunday (today is a Wednesday).
    row("the week after next", u("下下周三 婚礼"), u("婚礼"), "wedding", "2025-06-25");
    // The current week began on Monday the 9th, so 下周一 is the 16th, and the 下下周三 of the row above
    // falls in the week of the 23rd.
    row("next week's Monday", u("下周一 体检"), u("体检"), "wellness", "2025-06-16");
    row("Sunday as 日", u("周日 野营"), u("野营"), "camping", "2025-06-15");
    row("Sunday as 天", u("星期天 宠物疫苗"), u("宠物疫苗"), "pet", "2025-06-15");
    // A weekday of this week that is today gives today, not a week later.
    row("this week's today", u("这周三 发布会"), u("发布会"), "launch", "2025-06-11");
    row("travel keyword with a gap", u("去三亚玩 下周五"), u("去三亚玩"), "travel", "2025-06-20");
    row("next Sunday's week on a Sunday", u("下周一 复盘"), u("复盘"), "custom", "2025-06-16", "2025-06-15");
    // Lunar dates: the next such day not before today, at midnight in the user's zone.
    row("Mid-Autumn", u("农历八月十五 中秋"), u("中秋"), "custom", "2025-10-06", QString(), true);
    // This year's first month is over, so the date is the New Year of 2026.
    row("new year's day", u("正月初一 春节"), u("春节"), "custom", "2026-02-17", QString(), true);
    // Unlike the month end in the English table, a missing 30th is not clamped to the 29th; years
    // without it are skipped.
    row("30th of a 29-day twelfth month waits for a long one", u("腊月三十 除夕"), u("除夕"), "custom", "2030-02-02",
        QString(), true);
    // The ordinary sixth month begins a month earlier, so losing the 闰 would give a wrong but
    // plausible date.
    row("leap month", u("闰六月初一 测试"), u("测试"), "custom", "2025-07-25", QString(), true);
    row("named eleventh month", u("冬月初一 冬至"), u("冬至"), "custom", "2025-12-20", QString(), true);
    // 初 before the day is enough to make the date lunar, without 农历 or 阴历 in front.
    row("bare month with a 初 day", u("十二月初一 聚餐"), u("聚餐"), "custom", "2026-01-19", QString(), true);
    row("today's lunar date is today", u("阴历五月十六 纪念日"), u("纪念日"), "anniversary", "2025-06-11", QString(),
        true);
    row("lunar with a clock", u("农历八月十五 晚上8点 赏月"), u("赏月"), "custom", "2025-10-06 20:00", QString(), true);
    // The same numerals as in the 阴历 row above, where they mean today. Without a lunar marker they
    // are May 16, already past and so in 2026.
    row("bare month-day without lunar spelling", u("五月十六 聚餐"), u("聚餐"), "custom", "2026-05-16");
    // If no such leap month comes within the range searched, the line gives nothing instead of
    // falling back to the ordinary first month.
    nothing("leap first month within 360 months", u("闰正月初一 春节"));
    // Titles.
    row("symbols outside the trim set stay", u("生日 明天 🎂"), u("生日 🎂"), "birthday", "2025-06-12");
    // Cutting out 明天 leaves 是 at the front, which only linked the date to the title and is
    // dropped.
    row("leading connector", u("明天是妈妈的生日"), u("妈妈的生日"), "birthday", "2025-06-12");
    row("trailing connector", u("毕业典礼在 后天"), u("毕业典礼"), "graduation", "2025-06-13");
    // The brackets around the date end up empty and go too, together with the full stop at the
    // end.
    row("full-width punctuation trimmed", u("（明天）！宝宝满月。"), u("宝宝满月"), "baby", "2025-06-12");
    // Lines that give nothing.
    nothing("no date", u("生日"));
    nothing("date only", u("明天"));
    // A day without a month is not taken as a date, so the line has none.
    nothing("day of month alone", u("发工资 15号"));
    nothing("impossible full date", u("2025年2月30日 旅行"));
    nothing("lunar month out of range", u("农历13月初一 祭祖"));
    nothing("month-day that never exists", u("2月30日 聚会"));
}

void TestQuickAdd::chineseNumber_data()
{
    QTest::addColumn<QString>("text");
    // Zero is a valid reading (〇), so the missing value needs a number that no reading can have.
    QTest::addColumn<qint64>("value"); // -1 = no value
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    QTest::newRow("decimal") << u("12") << qint64(12);
    QTest::newRow("ten") << u("十") << qint64(10);
    QTest::newRow("fifteen") << u("十五") << qint64(15);
    QTest::newRow("twenty-three") << u("二十三") << qint64(23);
    QTest::newRow("thirty") << u("三十") << qint64(30);
    QTest::newRow("廿一") << u("廿一") << qint64(21);
    QTest::newRow("卅") << u("卅") << qint64(30);
    // 初 only marks a day of the month and adds nothing: 初五 is 5 and 初十 is 10.
    QTest::newRow("初五") << u("初五") << qint64(5);
    QTest::newRow("初十") << u("初十") << qint64(10);
    QTest::newRow("两") << u("两") << qint64(2);
    QTest::newRow("〇") << u("〇") << qint64(0);
    // 正, 冬 and 腊 are names of months and stand for 1, 11 and 12.
    QTest::newRow("正 month") << u("正") << qint64(1);
    QTest::newRow("冬 month") << u("冬") << qint64(11);
    QTest::newRow("腊 month") << u("腊") << qint64(12);
    QTest::newRow("hundred") << u("一百") << qint64(-1);
    QTest::newRow("two tens") << u("十十") << qint64(-1);
    // Numerals are not read as a string of digits: 一二 is refused, while 十二 would be 12.
    QTest::newRow("two digits without ten") << u("一二") << qint64(-1);
    QTest::newRow("empty") << u("") << qint64(-1);
    QTest::newRow("full-width digit") << u("３") << qint64(-1);
}

void TestQuickAdd::chineseNumber()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(QuickAdd::chineseNumber(text).value_or(-1), value);
}

void TestQuickAdd::inferType_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    QTest::newRow("birthday plural, any case") << u("BIRTHDAYS") << "birthday";
    // The word wish comes first in the text, but anniversary comes first in the keyword table, and
    // the table decides.
    QTest::newRow("wish and anniversary: table order") << u("wish anniversary") << "anniversary";
    QTest::newRow("family gathering") << u("Family get-together") << "reunion";
    QTest::newRow("pay day with a space") << u("pay day") << "payday";
    QTest::newRow("check-up") << u("annual check-up") << "wellness";
    QTest::newRow("renewals") << u("passport renewals") << "renewal";
    QTest::newRow("match") << u("final match") << "sports";
    QTest::newRow("moving") << u("moving out") << "home";
    QTest::newRow("holiday is never inferred") << u("holiday") << "custom";
    QTest::newRow("traditional 戀愛") << u("戀愛紀念") << "romance";
    // Thirteen characters stand between 去 and 玩, one more than the pattern allows.
    QTest::newRow("travel gap too long") << u("去一二三四五六七八九十一二三玩") << "custom";
    QTest::newRow("nothing") << u("dentist") << "custom";
}

void TestQuickAdd::inferType()
{
    QFETCH(QString, title);
    QFETCH(QString, type);
    QCOMPARE(rawValue(QuickAdd::inferType(title)), type);
}

void TestQuickAdd::freshIdEachTime()
{
    const CivilCalendar calendar = calendarIn("Europe/Berlin");
    const QDateTime now(defaultToday, QTime(9, 0), calendar.timeZone());
    const auto first = QuickAdd::parse(QStringLiteral("trip tomorrow"), now, calendar);
    const auto second = QuickAdd::parse(QStringLiteral("trip tomorrow"), now, calendar);
    // Both results are tested before their ids are read, since dereferencing an empty optional is
    // undefined.
    QVERIFY(first && second);
    QVERIFY(first->id != second->id);
    QVERIFY(!QUuid::fromString(first->id).isNull());
}

// Only core types are used here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestQuickAdd)
#include "tst_quickadd.moc"
