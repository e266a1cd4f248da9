/*
 * Checks the pregnancy, baby-age and anniversary calculators against fixed dates, mostly in
 * Berlin. Table-driven tests come in pairs: Qt Test calls the slot ending in _data to fill the
 * rows, then runs its partner once per row, which fetches the columns by name and compares the
 * result. The other slots hold single cases. Tests share just constants and small helpers that
 * build instants and look into milestone lists, so none depends on another having run.
 */
#include "QuorlinMacCore/datetools/FamilyTools.h"
#include "tests/support/BerlinCalendar.h"

#include <QtTest>

using namespace DateTools;

namespace {

using TestSupport::berlin;
using TestSupport::berlinZone;

// A Monday, 27 days before Berlin moves to summer time on 30 March 2025, so dates counted forward
// from here cross a clock change and must still land on local midnight. The offsets and counts in
// the tables are worked out from this day; moving it means working them out again.
const QDate today(2025, 3, 3);

// With the default hour this is Berlin midnight, the form in which due dates and milestones are
// expected. Tests pass other hours where the time of day must not change the result.
QDateTime day(const QDate &d, int h = 0) { return QDateTime(d, QTime(h, 0), berlinZone); }

// Keeps the list's order, so comparing with an expected list checks the sorting as well as the
// content.
QStringList ids(const QList<Milestone> &milestones)
{
    QStringList out;
    for (const Milestone &m : milestones)
        out << m.id();
    return out;
}

// The pointer refers into the list passed in, so it holds only while that list lives unchanged. An
// id that is not in the list gives null.
const Milestone *find(const QList<Milestone> &milestones, const QString &id)
{
    for (const Milestone &m : milestones) {
        if (m.id() == id)
            return &m;
    }
    return nullptr;
}

} // namespace

// The slots bear the names of the functions they test, so calls inside the class are qualified
// with DateTools::. Unqualified, the name would find the member slot and hide the function.
class TestFamilyTools : public QObject
{
    Q_OBJECT
private slots:
    // In each valid row the pregnancy's age in days is 280 - dueOffset. Weeks and days are that
    // number divided by 7, and they are expected while it lies between 0 and 300.
    void pregnancy_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<qint64>("cycle");
        QTest::addColumn<int>("refOffset"); // days from today
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("dueOffset");                  // from today
        QTest::addColumn<QList<qint64>>("weekDayTrimester"); // empty: absent

        QTest::newRow("lmp 28, today") << qint64(0) << qint64(28) << 0 << true << 280 << QList<qint64>{0, 0, 1};
        // 280 + (20 - 28) = 272 days to go, so 8 days count as elapsed: week 1, day 1.
        QTest::newRow("lmp cycle 14 clamps to 20")
            << qint64(0) << qint64(14) << 0 << true << 272 << QList<qint64>{1, 1, 1};
        // 280 + (45 - 28) = 297 puts the pregnancy's day 0 at 17 days from now. The due date is
        // still given, but week, day and trimester are absent.
        QTest::newRow("lmp cycle 60 clamps to 45") << qint64(0) << qint64(60) << 0 << true << 297 << QList<qint64>{};
        // A longer cycle moves the due date back and the reference day moves it forward: 280 + 2 -
        // 10 = 272.
        QTest::newRow("lmp cycle 30") << qint64(0) << qint64(30) << -10 << true << 272 << QList<qint64>{1, 1, 1};
        // Conception counts as day 14, so 266 days remain. The two transfer rows add the embryo's
        // age to that: 14 + 3 = 17 and 14 + 5 = 19 days.
        QTest::newRow("conception") << qint64(1) << qint64(28) << 0 << true << 266 << QList<qint64>{2, 0, 1};
        QTest::newRow("day-3 transfer") << qint64(2) << qint64(28) << 0 << true << 263 << QList<qint64>{2, 3, 1};
        QTest::newRow("day-5 transfer") << qint64(3) << qint64(28) << 0 << true << 261 << QList<qint64>{2, 5, 1};
        QTest::newRow("code 4 is lmp") << qint64(4) << qint64(28) << 0 << true << 280 << QList<qint64>{0, 0, 1};
        QTest::newRow("code -1 is lmp") << qint64(-1) << qint64(35) << 0 << true << 287 << QList<qint64>{};
        // The next four rows sit on both sides of the trimester limits: day 97 is still the first
        // and day 98 the second, day 195 still the second and day 196 the third.
        QTest::newRow("e 97") << qint64(0) << qint64(28) << -97 << true << 183 << QList<qint64>{13, 6, 1};
        QTest::newRow("e 98") << qint64(0) << qint64(28) << -98 << true << 182 << QList<qint64>{14, 0, 2};
        QTest::newRow("e 195") << qint64(0) << qint64(28) << -195 << true << 85 << QList<qint64>{27, 6, 2};
        QTest::newRow("e 196") << qint64(0) << qint64(28) << -196 << true << 84 << QList<qint64>{28, 0, 3};
        // Day 300 is the last with a week, 42 weeks and 6 days. The due date has passed by then,
        // so the days left are negative; from day 301 just the due date and that count remain.
        QTest::newRow("e 300") << qint64(0) << qint64(28) << -300 << true << -20 << QList<qint64>{42, 6, 3};
        QTest::newRow("e 301") << qint64(0) << qint64(28) << -301 << true << -21 << QList<qint64>{};
        QTest::newRow("reference tomorrow") << qint64(0) << qint64(28) << 1 << false << 0 << QList<qint64>{};
    }
    void pregnancy()
    {
        QFETCH(qint64, code);
        QFETCH(qint64, cycle);
        QFETCH(int, refOffset);
        QFETCH(bool, valid);
        QFETCH(int, dueOffset);
        QFETCH(QList<qint64>, weekDayTrimester);
        // The reference is at 15:00 and the as-of time at 09:00, so in the rows with offset 0 the
        // reference is the later instant and must still be accepted: whole days are compared, not
        // times.
        const std::optional<Pregnancy> p = DateTools::pregnancy(
            PregnancyMethod::fromCode(code, cycle), day(today.addDays(refOffset), 15), day(today, 9), berlin());
        QCOMPARE(p.has_value(), valid);
        // An absent result has nothing to dereference below.
        if (!valid)
            return;
        QCOMPARE(p->dueDate, day(today.addDays(dueOffset)));
        QCOMPARE(p->daysLeft, qint64(dueOffset));
        if (weekDayTrimester.isEmpty()) {
            // The three values come and go together; one without the others is an error.
            QVERIFY(!p->weeks && !p->days && !p->trimester);
        } else {
            QVERIFY(p->weeks && p->days && p->trimester);
            QCOMPARE((QList<qint64>{*p->weeks, *p->days, *p->trimester}), weekDayTrimester);
        }
    }

    void pregnancyMethodEquality()
    {
        QCOMPARE(PregnancyMethod::fromCode(0, 28), PregnancyMethod::lmp(28));
        QVERIFY(PregnancyMethod::lmp(28) != PregnancyMethod::lmp(30));
        // The cycle length matters to the last-period method alone, so two conception methods are
        // equal whatever length was passed.
        QCOMPARE(PregnancyMethod::fromCode(1, 28), PregnancyMethod::fromCode(1, 31));
        QVERIFY(PregnancyMethod::conception() != PregnancyMethod::ivfDay3());
    }

    void babyBornToday()
    {
        // Born at 06:00 and looked at 22:00 on the same day: no day has passed yet, and nothing
        // has dropped out of the milestone list.
        const std::optional<BabyAge> age =
            DateTools::babyAge(day(today, 6), day(today, 22), DayCount::after, LeapDayRule::feb28, berlin());
        QVERIFY(age);
        QCOMPARE((QList<qint64>{age->months, age->monthDays, age->weeks, age->weekDays, age->days}),
                 (QList<qint64>{0, 0, 0, 0, 0}));
        // The order is by date, not by kind: day 100 is 11 June, between month 3 on 3 June and
        // month 4 on 3 July. The half birthday stands in for month 6.
        QCOMPARE(ids(age->milestones),
                 (QStringList{"fullMonth-1", "month-2", "month-3", "hundredDays-100", "month-4", "month-5",
                              "halfBirthday-0", "month-7", "month-8", "month-9", "month-10", "month-11", "birthday-1",
                              "birthday-2", "birthday-3"}));
        QCOMPARE(find(age->milestones, "hundredDays-100")->date, day(today.addDays(100)));
        QCOMPARE(find(age->milestones, "halfBirthday-0")->date, day(QDate(2025, 9, 3)));
        // Counting from 1 makes the birth day itself day 1, so day 100 comes 99 days later, one
        // day earlier than above.
        const std::optional<BabyAge> from1 =
            DateTools::babyAge(day(today), day(today), DayCount::from1, LeapDayRule::feb28, berlin());
        QCOMPARE(find(from1->milestones, "hundredDays-100")->date, day(today.addDays(99)));
    }

    void babyAge_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("asOf");
        QTest::addColumn<bool>("mar1");
        QTest::addColumn<QList<qint64>>("fields"); // months, monthDays, weeks, weekDays, days
        QTest::addColumn<QString>("firstId");
        QTest::addColumn<QDate>("firstDate");
        QTest::addColumn<int>("count");

        // 3 February to 3 March is 28 days. A milestone that falls on the as-of day is still
        // listed, so all 15 remain.
        QTest::newRow("exactly one month: today's milestone stays")
            << QDate(2025, 2, 3) << today << false << QList<qint64>{1, 0, 4, 0, 28} << "fullMonth-1" << today << 15;
        // February has no 31st, so the first month ends on its last day, the 28th.
        QTest::newRow("born 31 January") << QDate(2025, 1, 31) << QDate(2025, 2, 1) << false
                                         << QList<qint64>{0, 1, 0, 1, 1} << "fullMonth-1" << QDate(2025, 2, 28) << 15;
        // Months 1 and 2 ended on 1 February and 1 March, which leaves 13 of the 15. 61 days are 8
        // weeks and 5 days.
        QTest::newRow("two months and two days") << QDate(2025, 1, 1) << today << false << QList<qint64>{2, 2, 8, 5, 61}
                                                 << "month-3" << QDate(2025, 4, 1) << 13;
        QTest::newRow("27 months: months not reduced")
            << QDate(2022, 12, 3) << today << false << QList<qint64>{27, 0, 117, 2, 821} << "birthday-3"
            << QDate(2025, 12, 3) << 1;
        // The third birthday was yesterday and is the last milestone, so the list is empty while
        // the age itself is still computed.
        QTest::newRow("three years: nothing left")
            << QDate(2022, 3, 2) << today << false << QList<qint64>{36, 1, 156, 5, 1097} << "" << QDate() << 0;
        // Eleven months end on 29 January and three more days reach 1 February. The rule for 29
        // February changes the birthday's date in this pair of rows, not the age.
        QTest::newRow("leap-day birth, feb28")
            << QDate(2024, 2, 29) << QDate(2025, 2, 1) << false << QList<qint64>{11, 3, 48, 2, 338} << "birthday-1"
            << QDate(2025, 2, 28) << 3;
        QTest::newRow("leap-day birth, mar1")
            << QDate(2024, 2, 29) << QDate(2025, 2, 1) << true << QList<qint64>{11, 3, 48, 2, 338} << "birthday-1"
            << QDate(2025, 3, 1) << 3;
    }
    void babyAge()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, asOf);
        QFETCH(bool, mar1);
        QFETCH(QList<qint64>, fields);
        QFETCH(QString, firstId);
        QFETCH(QDate, firstDate);
        QFETCH(int, count);
        const std::optional<BabyAge> age = DateTools::babyAge(day(birth), day(asOf), DayCount::after,
                                                              mar1 ? LeapDayRule::mar1 : LeapDayRule::feb28, berlin());
        QVERIFY(age);
        QCOMPARE((QList<qint64>{age->months, age->monthDays, age->weeks, age->weekDays, age->days}), fields);
        QCOMPARE(age->milestones.size(), count);
        // Rows with an empty list have no first milestone to compare.
        if (count == 0)
            return;
        QCOMPARE(age->milestones.first().id(), firstId);
        QCOMPARE(age->milestones.first().date, day(firstDate));
    }

    // Cairo skipped the hour after midnight on 1995-04-28, so that day starts at 01:00; the milestones
    // counted from it start their own days.
    void milestonesFromADayWithoutMidnight()
    {
        const CivilCalendar cairo{QTimeZone("Africa/Cairo")};
        const QDateTime birth = cairo.startOfDay(QDate(1995, 4, 28));
        // Asked on the day of the first month, which must stay in the list although birth was at
        // 01:00 and this day starts at midnight.
        const std::optional<BabyAge> age =
            DateTools::babyAge(birth, cairo.startOfDay(QDate(1995, 5, 28)), DayCount::after, LeapDayRule::feb28, cairo);
        QVERIFY(age);
        QCOMPARE((QList<qint64>{age->months, age->monthDays, age->days}), (QList<qint64>{1, 0, 30}));
        QCOMPARE(age->milestones.first().id(), QStringLiteral("fullMonth-1"));
        QCOMPARE(age->milestones.first().date, cairo.startOfDay(QDate(1995, 5, 28)));
        // 100 days after 28 April is 6 August. Carrying the birth's 01:00 along would miss the
        // start of that day.
        QCOMPARE(find(age->milestones, "hundredDays-100")->date, cairo.startOfDay(QDate(1995, 8, 6)));
        const QList<Milestone> years = DateTools::anniversaryMilestones(birth, cairo.startOfDay(QDate(1995, 5, 1)),
                                                                        DayCount::after, LeapDayRule::feb28, cairo);
        QCOMPARE(find(years, "year-1")->date, cairo.startOfDay(QDate(1996, 4, 28)));
    }

    void babyLeapDayBirthdays()
    {
        const std::optional<BabyAge> age = DateTools::babyAge(day(QDate(2024, 2, 29)), day(QDate(2024, 3, 1)),
                                                              DayCount::after, LeapDayRule::mar1, berlin());
        QCOMPARE(find(age->milestones, "birthday-1")->date, day(QDate(2025, 3, 1)));
        QCOMPARE(find(age->milestones, "birthday-2")->date, day(QDate(2026, 3, 1)));
        QCOMPARE(find(age->milestones, "birthday-3")->date, day(QDate(2027, 3, 1)));
        // The leap-day rule applies to a year without 29 February; one month on, the 29th exists
        // and is used as it is.
        QCOMPARE(find(age->milestones, "fullMonth-1")->date, day(QDate(2024, 3, 29)));
    }

    void babyBornLater()
    {
        // Birth after the as-of day gives no result at all, not a negative age.
        QVERIFY(!DateTools::babyAge(day(today.addDays(1)), day(today), DayCount::after, LeapDayRule::feb28, berlin()));
    }

    void anniversaryDayAndYearOnOneDate()
    {
        const QList<Milestone> after = DateTools::anniversaryMilestones(day(QDate(2023, 1, 1)), day(QDate(2023, 1, 1)),
                                                                        DayCount::after, LeapDayRule::feb28, berlin());
        QCOMPARE(after.size(), 68);
        // 365 days after 1 January 2023 is 1 January 2024, also the first anniversary. On equal
        // dates the day count comes before the year.
        QCOMPARE(ids(after.mid(0, 4)), (QStringList{"day-100", "day-365", "year-1", "day-500"}));
        QCOMPARE(after.at(1).date, day(QDate(2024, 1, 1)));
        QCOMPARE(after.at(2).date, day(QDate(2024, 1, 1)));

        const QList<Milestone> from1 = DateTools::anniversaryMilestones(day(QDate(2023, 1, 1)), day(QDate(2023, 1, 1)),
                                                                        DayCount::from1, LeapDayRule::feb28, berlin());
        QCOMPARE(from1.at(0).date, day(QDate(2023, 4, 10)));
        QCOMPARE(ids(from1.mid(1, 2)), (QStringList{"day-365", "year-1"}));
        // Counted from 1, day 365 is 364 days after the start and no longer shares its date with
        // the first anniversary.
        QCOMPARE(from1.at(1).date, day(QDate(2023, 12, 31)));
    }

    void anniversaryMilestones_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<bool>("mar1");
        QTest::addColumn<QStringList>("firstIds");
        QTest::addColumn<int>("count");
        // Unlike a birth, a start in the future is accepted, and all 68 milestones are still
        // ahead.
        QTest::newRow("starts tomorrow") << today.addDays(1) << false << QStringList{"day-100", "day-365", "year-1"}
                                         << 68;
        // Days 100, 365 and 500 and years 1 and 2 have passed, which leaves 63. Day 1000 is 84
        // days away.
        QTest::newRow("916 days ago") << today.addDays(-916) << false << QStringList{"day-1000", "year-3", "year-4"}
                                      << 63;
        QTest::newRow("1000 days ago: today's stays")
            << today.addDays(-1000) << false << QStringList{"day-1000", "year-3"} << 63;
        QTest::newRow("all passed") << QDate(1950, 1, 1) << false << QStringList{} << 0;
        // The 60th anniversary on 1 June 2025 is the last milestone there is. For the 1950 start
        // above, it passed in 2010.
        QTest::newRow("last year only") << QDate(1965, 6, 1) << false << QStringList{"year-60"} << 1;
    }
    void anniversaryMilestones()
    {
        QFETCH(QDate, start);
        QFETCH(bool, mar1);
        QFETCH(QStringList, firstIds);
        QFETCH(int, count);
        // As of 08:00, today's milestone, dated midnight, already lies in the past as an instant;
        // the row for 1000 days ago keeps it because days are compared.
        const QList<Milestone> list = DateTools::anniversaryMilestones(
            day(start, 18), day(today, 8), DayCount::after, mar1 ? LeapDayRule::mar1 : LeapDayRule::feb28, berlin());
        QCOMPARE(list.size(), count);
        QCOMPARE(ids(list.mid(0, firstIds.size())), firstIds);
        for (qsizetype i = 1; i < list.size(); ++i)
            QVERIFY(list.at(i - 1).date <= list.at(i).date);
    }

    void anniversaryLeapDay()
    {
        const QList<Milestone> mar1 = DateTools::anniversaryMilestones(day(QDate(2024, 2, 29)), day(QDate(2024, 2, 29)),
                                                                       DayCount::after, LeapDayRule::mar1, berlin());
        QCOMPARE(find(mar1, "year-1")->date, day(QDate(2025, 3, 1)));
        // 2028 has a 29 February, so the real date is used and the rule does not apply.
        QCOMPARE(find(mar1, "year-4")->date, day(QDate(2028, 2, 29)));
        const QList<Milestone> feb28 = DateTools::anniversaryMilestones(
            day(QDate(2024, 2, 29)), day(QDate(2024, 2, 29)), DayCount::after, LeapDayRule::feb28, berlin());
        QCOMPARE(find(feb28, "year-1")->date, day(QDate(2025, 2, 28)));
    }

    // The zh rows show that case and what follows the two letters do not matter, while a lone z is
    // not enough.
    void dayCountForLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("from1");
        QTest::newRow("zh-Hans") << "zh-Hans" << true;
        QTest::newRow("upper-case ZH") << "ZH" << true;
        QTest::newRow("zh_CN") << "zh_CN" << true;
        QTest::newRow("en") << "en" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("z only") << "z" << false;
    }
    void dayCountForLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, from1);
        QCOMPARE(DateTools::dayCountForLanguage(language) == DayCount::from1, from1);
    }
};

// Runs without a GUI application object, so no display is needed. The moc file included next is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFamilyTools)
#include "tst_familytools.moc"
