#include "QuorlinMacCore/catalogs/HolidayCatalog.h"
#include "tests/catalogs/CatalogTestData.h"

#include <QtTest>

using namespace CatalogTestData;

namespace {
const QByteArray allNames =
    names(R"({"k": ["节", "Holiday K"], "a": ["甲", "A"], "b": ["乙", "B"], "j": ["丁", "J"]})");

QString day(const QDateTime &instant, const QTimeZone &zone)
{
    return instant.toTimeZone(zone).date().toString(Qt::ISODate);
}

// "k 2026-01-02 public off 2026-01-02..2026-01-05 work 2026-01-10 est"
QString describe(const HolidayCatalog::MergedRegionItem &item, const QTimeZone &zone)
{
    QString text = item.key + QLatin1Char(' ') + day(item.date, zone) + QLatin1Char(' ')
        + HolidayTypes::rawValue(item.type).replace(QStringLiteral("Holiday"), QString());
    if (item.offStart)
        text += QStringLiteral(" off ") + day(*item.offStart, zone) + QStringLiteral("..") + day(*item.offEnd, zone);
    if (!item.workdays.isEmpty()) {
        QStringList days;
        for (const QDateTime &w : item.workdays)
            days.append(day(w, zone));
        text += QStringLiteral(" work ") + days.join(QLatin1Char(','));
    }
    if (item.isEstimated)
        text += QStringLiteral(" est");
    return text;
}

QStringList describeAll(const QList<HolidayCatalog::MergedRegionItem> &items, const QTimeZone &zone)
{
    QStringList out;
    for (const auto &item : items)
        out.append(describe(item, zone));
    return out;
}
}

class TestHolidayBreaks : public QObject
{
    Q_OBJECT
private slots:
    void runs_data()
    {
        QTest::addColumn<QByteArray>("rows"); // rows of US in 2026
        QTest::addColumn<QByteArray>("estFrom");
        QTest::addColumn<QStringList>("expected");
        const QByteArray none = "{}";

        QTest::newRow("single public holiday, no break")
            << QByteArray(R"(["0101", "k", 1])") << none << QStringList{"k 2026-01-01 public"};
        QTest::newRow("invalid days yield nothing") << QByteArray(
            R"(["0230", "k", 1], ["1301", "k", 1], ["0000", "k", 1], ["123", "k", 1], ["0a01", "k", 1], ["0431", "k", 1])")
                                                    << none << QStringList{};
        QTest::newRow("Friday and Monday bridge the weekend")
            << QByteArray(R"(["0102", "k", 1], ["0105", "k", 2])") << none
            << QStringList{"k 2026-01-02 public off 2026-01-02..2026-01-05"};
        QTest::newRow("a working Saturday splits")
            << QByteArray(R"(["0102", "k", 1], ["0105", "k", 2], ["0103", "rest", 3])") << none
            << QStringList{"k 2026-01-02 public", "k 2026-01-05 public"};
        QTest::newRow("a working day of another named key splits")
            << QByteArray(R"(["0102", "k", 1], ["0105", "k", 2], ["0104", "j", 3])") << none
            << QStringList{"k 2026-01-02 public", "k 2026-01-05 public"};
        QTest::newRow("a plain Monday inside a four-day gap splits")
            << QByteArray(R"(["0102", "k", 1], ["0106", "k", 2])") << none
            << QStringList{"k 2026-01-02 public", "k 2026-01-06 public"};
        QTest::newRow("five days apart never join") << QByteArray(
            R"(["0105", "k", 1], ["0110", "k", 2], ["0106", "rest", 2], ["0107", "rest", 2], ["0108", "rest", 2], ["0109", "rest", 2])")
                                                    << none
                                                    << QStringList{"k 2026-01-05 public", "k 2026-01-10 public"};
        QTest::newRow("a rest day off bridges a weekday")
            << QByteArray(R"(["0106", "k", 1], ["0108", "k", 2], ["0107", "rest", 2])") << none
            << QStringList{"k 2026-01-06 public off 2026-01-06..2026-01-08"};
        QTest::newRow("a rest working day splits")
            << QByteArray(R"(["0106", "k", 1], ["0108", "k", 2], ["0107", "rest", 3])") << none
            << QStringList{"k 2026-01-06 public", "k 2026-01-08 public"};
        QTest::newRow("a run grows step by step")
            << QByteArray(R"(["0102", "k", 1], ["0105", "k", 2], ["0107", "k", 2], ["0106", "rest", 2])") << none
            << QStringList{"k 2026-01-02 public off 2026-01-02..2026-01-07"};
        QTest::newRow("days off of an unnamed key bridge")
            << QByteArray(R"(["0106", "k", 1], ["0108", "k", 2], ["0107", "unnamed", 1])") << none
            << QStringList{"k 2026-01-06 public off 2026-01-06..2026-01-08"};
        QTest::newRow("working days of an unnamed key split")
            << QByteArray(R"(["0106", "k", 1], ["0108", "k", 2], ["0107", "unnamed", 3])") << none
            << QStringList{"k 2026-01-06 public", "k 2026-01-08 public"};
        QTest::newRow("observance only, never a make-up day")
            << QByteArray(R"(["0214", "k", 0], ["0215", "k", 3])") << none << QStringList{"k 2026-02-14 observance"};
        QTest::newRow("observance with a day off before it")
            << QByteArray(R"(["0214", "k", 0], ["0213", "k", 2])") << none
            << QStringList{"k 2026-02-14 public off 2026-02-13..2026-02-13"};
        QTest::newRow("a day-off run shows its first day")
            << QByteArray(R"(["0106", "k", 2], ["0107", "k", 2])") << none
            << QStringList{"k 2026-01-06 public off 2026-01-06..2026-01-07"};
        QTest::newRow("make-up day 45 days from the break start")
            << QByteArray(R"(["0301", "k", 1], ["0415", "k", 3])") << none
            << QStringList{"k 2026-03-01 public work 2026-04-15"};
        QTest::newRow("make-up day 46 days away is dropped")
            << QByteArray(R"(["0301", "k", 1], ["0416", "k", 3])") << none << QStringList{"k 2026-03-01 public"};
        QTest::newRow("make-up days measured from the first day off")
            << QByteArray(R"(["0302", "k", 1], ["0227", "k", 2], ["0413", "k", 3], ["0416", "k", 3])") << none
            << QStringList{"k 2026-03-02 public off 2026-02-27..2026-03-02 work 2026-04-13"};
        QTest::newRow("make-up day before the holiday") << QByteArray(R"(["0301", "k", 1], ["0120", "k", 3])") << none
                                                        << QStringList{"k 2026-03-01 public work 2026-01-20"};
        QTest::newRow("equal distance goes to the earlier run")
            << QByteArray(R"(["0301", "k", 1], ["0331", "k", 1], ["0316", "k", 3])") << none
            << QStringList{"k 2026-03-01 public work 2026-03-16", "k 2026-03-31 public"};
        QTest::newRow("the nearer run wins")
            << QByteArray(R"(["0301", "k", 1], ["0331", "k", 1], ["0317", "k", 3])") << none
            << QStringList{"k 2026-03-01 public", "k 2026-03-31 public work 2026-03-17"};
        QTest::newRow("make-up days sorted") << QByteArray(R"(["0301", "k", 1], ["0320", "k", 3], ["0310", "k", 3])")
                                             << none << QStringList{"k 2026-03-01 public work 2026-03-10,2026-03-20"};
        QTest::newRow("make-up days of another key stay away")
            << QByteArray(R"(["0301", "k", 1], ["0302", "j", 3])") << none << QStringList{"k 2026-03-01 public"};
        QTest::newRow("estimated year: no break, no make-up days")
            << QByteArray(
                   R"(["0102", "k", 1], ["0105", "k", 2], ["0110", "k", 3], ["0301", "a", 0], ["0302", "b", 0, 1])")
            << QByteArray(R"({"US": 2026})")
            << QStringList{"k 2026-01-02 public est", "a 2026-03-01 observance", "b 2026-03-02 observance est"};
        QTest::newRow("estimated mark of a row before estFrom")
            << QByteArray(R"(["0102", "k", 1, 1])") << QByteArray(R"({"US": 2027})")
            << QStringList{"k 2026-01-02 public est"};
        QTest::newRow("same date ordered by key") << QByteArray(R"(["0101", "b", 1], ["0101", "a", 1])") << none
                                                  << QStringList{"a 2026-01-01 public", "b 2026-01-01 public"};
        QTest::newRow("two rows of one key on one day")
            << QByteArray(R"(["0101", "k", 1], ["0101", "k", 2])") << none << QStringList{"k 2026-01-01 public"};
    }
    void runs()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QByteArray, estFrom);
        QFETCH(QStringList, expected);
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [)" + rows + "]}}", estFrom), allNames);
        const QDateTime around(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());
        QCOMPARE(describeAll(catalog.mergeRegion(QStringLiteral("US"), around, utc()), utc()), expected);
    }

    void yearsRead_data()
    {
        QTest::addColumn<QDate>("around");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first year") << QDate(2025, 3, 1)
                                    << QStringList{"k 2025-06-01 public", "k 2026-06-01 public", "k 2027-06-01 public"};
        QTest::newRow("middle") << QDate(2026, 3, 1)
                                << QStringList{"k 2025-06-01 public", "k 2026-06-01 public", "k 2027-06-01 public",
                                               "k 2028-06-01 public"};
        QTest::newRow("last year") << QDate(2028, 3, 1) << QStringList{"k 2027-06-01 public", "k 2028-06-01 public"};
        QTest::newRow("after the last year") << QDate(2031, 3, 1) << QStringList{};
        QTest::newRow("before the first year") << QDate(2022, 3, 1) << QStringList{};
    }
    void yearsRead()
    {
        QFETCH(QDate, around);
        QFETCH(QStringList, expected);
        QByteArray regions = R"({"US": {)";
        for (int year = 2024; year <= 2029; ++year)
            regions +=
                QByteArray(year > 2024 ? ", " : "") + quoted(QByteArray::number(year)) + R"(: [["0601", "k", 1]])";
        regions += "}}";
        const HolidayCatalog catalog(holidays(regions, "{}", 1, "[2025, 2028]"), allNames);
        QCOMPARE(
            describeAll(catalog.mergeRegion(QStringLiteral("US"), around.startOfDay(QTimeZone::utc()), utc()), utc()),
            expected);
    }

    void unknownCountryAndExactCode()
    {
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [["0101", "k", 1]]}})"), allNames);
        const QDateTime around = QDate(2026, 1, 1).startOfDay(QTimeZone::utc());
        QVERIFY(catalog.mergeRegion(QStringLiteral("ZZ"), around, utc()).isEmpty());
        QVERIFY(catalog.mergeRegion(QStringLiteral("us"), around, utc()).isEmpty());
    }

    void datesAreCivilDaysOfTheZone()
    {
        // The break's weekend test is in UTC, the dates are midnights of the caller's zone.
        const HolidayCatalog catalog(
            holidays(R"({"US": {"2026": [["0102", "k", 1], ["0105", "k", 2], ["0110", "k", 3]]}})"), allNames);
        const QTimeZone zone = berlin();
        const QList<HolidayCatalog::MergedRegionItem> items =
            catalog.mergeRegion(QStringLiteral("US"), QDate(2026, 1, 1).startOfDay(zone), zone);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].date, QDate(2026, 1, 2).startOfDay(zone));
        QCOMPARE(items[0].date.toUTC(), QDateTime(QDate(2026, 1, 1), QTime(23, 0), QTimeZone::utc()));
        QCOMPARE(*items[0].offEnd, QDate(2026, 1, 5).startOfDay(zone));
        QCOMPARE(items[0].workdays, QList<QDateTime>{QDate(2026, 1, 10).startOfDay(zone)});
        QCOMPARE(items[0].dateDN, 20455);
        QCOMPARE(*items[0].offStartDN, 20455);
    }
};

QTEST_GUILESS_MAIN(TestHolidayBreaks)
#include "tst_holidaybreaks.moc"
