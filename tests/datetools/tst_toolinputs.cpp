/*
 * Checks the stored inputs of the date calculators: their JSON form, which input is accepted when
 * reading, resetting one calculator, and the values used when a field is absent. Optional fields
 * stay absent in the object and in its JSON. The resolved... functions fill them in from the
 * current time, and from a calendar or zone where one is needed, without storing anything. The
 * tests therefore pass a fixed "now" in Berlin and compare exact results. Required fields have
 * fixed defaults instead and must be present in the JSON.
 */
#include "QuorlinMacCore/datetools/ToolInputs.h"
#include "tests/support/BerlinCalendar.h"

#include <QJsonDocument>
#include <QtTest>

using namespace DateTools;

namespace {

using TestSupport::berlin;
using TestSupport::berlinZone;

// Builds expected values as wall time in a zone, midnight unless told otherwise, so day starts are
// easy to read in the tables.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, const QTimeZone &zone = berlinZone)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), zone);
}

// Text that is not a JSON object yields an empty object here, so a typing error in a literal shows
// up as missing keys.
QJsonObject parse(const QByteArray &json) { return QJsonDocument::fromJson(json).object(); }

} // namespace

// Some slots share names with fields of the inputs, such as zoneFrom and zoneTo; the fields are
// therefore reached through an object.
class TestToolInputs : public QObject
{
    Q_OBJECT
private slots:
    void defaultsEncodeToFiveKeys()
    {
        const ToolInputs defaults;
        const QJsonObject json = defaults.toJson();
        // Absent optionals are left out altogether, not written as null, so the defaults give five
        // keys. Comparing objects ignores key order and spacing.
        QCOMPARE(json, parse(R"({"betweenInclusive": false, "addAmount": 100, "addUnit": "days",
                                 "pregnancyMethod": 0, "pregnancyCycleDays": 28})"));
        QCOMPARE(ToolInputs::decode(defaults.toJsonBytes()), defaults);
        // The key names the place where values are saved; with another one, inputs saved under
        // this name would no longer be found.
        QCOMPARE(QByteArray(ToolInputs::storageKey), QByteArray("mac.toolInputs"));
    }

    void fullValueRoundTrips()
    {
        // All 21 fields are set, most of them to something other than what a default would give,
        // so one dropped by the encoder or the decoder breaks the equality below.
        ToolInputs in;
        in.betweenStart = local(2025, 3, 3, 15, 20);
        // Ends in 123 milliseconds, which the round trip has to keep.
        in.betweenEnd = QDateTime::fromMSecsSinceEpoch(1'741'000'000'123, QTimeZone::utc());
        in.betweenInclusive = true;
        // Close to the earliest date that can be read back, as the zone source time below is close
        // to the latest.
        in.addStart = local(1, 1, 2, 0, 0, QTimeZone::utc());
        in.addAmount = -4'000'000;
        in.addUnit = Unit::years;
        in.ageBirth = local(1990, 5, 10);
        in.ageAsOf = local(2024, 5, 10);
        in.pregnancyMethod = 3;
        in.pregnancyRefDate = local(2024, 12, 1);
        in.pregnancyAsOf = local(2025, 1, 1);
        in.pregnancyCycleDays = 31;
        in.babyBirth = local(2024, 2, 29);
        in.babyAsOf = local(2025, 2, 28);
        in.anniversaryStart = local(2000, 1, 1);
        in.anniversaryAsOf = local(2025, 1, 1);
        in.zoneSourceTime = local(9999, 12, 31, 23, 0, QTimeZone::utc());
        in.zoneFrom = QStringLiteral("Asia/Tokyo");
        // Not a real zone. Storing and reading leave the text alone; it is judged later, when the
        // zone is resolved.
        in.zoneTo = QStringLiteral("Not/AZone");
        in.diffStart = local(2025, 3, 9, 1, 0);
        in.diffEnd = local(2025, 3, 9, 4, 0);
        const QJsonObject json = in.toJson();
        QCOMPARE(json.size(), 21);
        QCOMPARE(ToolInputs::fromJson(json), in);
        QCOMPARE(ToolInputs::decode(in.toJsonBytes()), in);
        // Equality must take the optionals into account: dropping a single one makes the values
        // differ.
        ToolInputs other = in;
        other.zoneTo.reset();
        QVERIFY(other != in);
    }

    // The eight lists together name all 21 keys, each exactly once. A new field has to be added to
    // the list of the calculator that owns it.
    void resetting_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("daysBetween") << "daysBetween" << QStringList{"betweenStart", "betweenEnd", "betweenInclusive"};
        QTest::newRow("add") << "add" << QStringList{"addStart", "addAmount", "addUnit"};
        QTest::newRow("age") << "age" << QStringList{"ageBirth", "ageAsOf"};
        QTest::newRow("pregnancy") << "pregnancy"
                                   << QStringList{"pregnancyMethod", "pregnancyRefDate", "pregnancyAsOf",
                                                  "pregnancyCycleDays"};
        QTest::newRow("baby") << "baby" << QStringList{"babyBirth", "babyAsOf"};
        QTest::newRow("milestones") << "milestones" << QStringList{"anniversaryStart", "anniversaryAsOf"};
        QTest::newRow("zones") << "zones" << QStringList{"zoneSourceTime", "zoneFrom", "zoneTo"};
        QTest::newRow("timeDifference") << "timeDifference" << QStringList{"diffStart", "diffEnd"};
    }
    void resetting()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, fields);
        const std::optional<DateCalculator> c = fromRawValue<DateCalculator>(calculator);
        QVERIFY(c);
        // Every field away from its default, so the reset shows in exactly the calculator's keys.
        ToolInputs in;
        // Each instant is one day after the one before, so no two fields hold the same value.
        QDateTime t = local(2020, 1, 1, 9);
        for (std::optional<QDateTime> *f :
             {&in.betweenStart, &in.betweenEnd, &in.addStart, &in.ageBirth, &in.ageAsOf, &in.pregnancyRefDate,
              &in.pregnancyAsOf, &in.babyBirth, &in.babyAsOf, &in.anniversaryStart, &in.anniversaryAsOf,
              &in.zoneSourceTime, &in.diffStart, &in.diffEnd}) {
            *f = t;
            t = t.addDays(1);
        }
        in.betweenInclusive = true;
        in.addAmount = 5;
        in.addUnit = Unit::months;
        in.pregnancyMethod = 2;
        in.pregnancyCycleDays = 30;
        in.zoneFrom = QStringLiteral("Europe/London");
        in.zoneTo = QStringLiteral("Asia/Tokyo");

        // Every field is set, so this object holds all the keys and looping over them misses none.
        const QJsonObject before = in.toJson();
        const QJsonObject after = in.resetting(*c).toJson();
        const QJsonObject defaults = ToolInputs().toJson();
        QStringList changed;
        for (const QString &key : before.keys()) {
            // A reset optional is missing from the second object, where value() gives undefined;
            // that differs from the old value and equals what the defaults give for the same key.
            if (before.value(key) != after.value(key)) {
                changed << key;
                QCOMPARE(after.value(key), defaults.value(key));
            }
        }
        // The changed keys were gathered in the sorted order in which QJsonObject returns them, so
        // the expected list must be sorted too.
        fields.sort();
        QCOMPARE(changed, fields);
    }

    void instantsAreSecondsSince2001()
    {
        ToolInputs in;
        // Ten and a half seconds after the start of 2001 in UTC is written as 10.5: fractions are
        // kept, and instants before 2001 are negative.
        in.diffStart = QDateTime(QDate(2001, 1, 1), QTime(0, 0, 10, 500), QTimeZone::utc());
        in.diffEnd = QDateTime(QDate(2000, 12, 31), QTime(23, 59), QTimeZone::utc());
        QCOMPARE(in.toJson().value("diffStart").toDouble(), 10.5);
        QCOMPARE(in.toJson().value("diffEnd").toDouble(), -60.0);
        // 2001 to 2025 is 24 years with 6 leap days, 8766 days of 86,400 seconds: 757,382,400.
        const std::optional<ToolInputs> back = ToolInputs::decode(
            R"({"betweenInclusive": false, "addAmount": 100, "addUnit": "days", "pregnancyMethod": 0,
                "pregnancyCycleDays": 28, "diffStart": 757382400})");
        QVERIFY(back);
        QCOMPARE(*back->diffStart, QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc()));
    }

    // Each row starts from the encoded defaults and either overrides keys or removes one, never
    // both, so a failure can be traced to that single change.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("extra"); // merged into a valid default object
        QTest::addColumn<QString>("removed");  // key taken out first
        QTest::addColumn<bool>("readable");
        QTest::newRow("defaults") << QByteArray("{}") << QString() << true;
        QTest::newRow("no pregnancyCycleDays") << QByteArray("{}") << "pregnancyCycleDays" << false;
        QTest::newRow("no betweenInclusive") << QByteArray("{}") << "betweenInclusive" << false;
        QTest::newRow("no addUnit") << QByteArray("{}") << "addUnit" << false;
        // Null counts as absent: fatal for a required key, harmless for an optional one, as the
        // next row shows.
        QTest::newRow("null required") << QByteArray(R"({"addAmount": null})") << QString() << false;
        QTest::newRow("null optional") << QByteArray(R"({"betweenStart": null, "zoneFrom": null})") << QString()
                                       << true;
        // Unit names must match exactly, in spelling and in case.
        QTest::newRow("unknown unit") << QByteArray(R"({"addUnit": "hours"})") << QString() << false;
        QTest::newRow("unit in capitals") << QByteArray(R"({"addUnit": "Days"})") << QString() << false;
        QTest::newRow("boolean as text") << QByteArray(R"({"betweenInclusive": "true"})") << QString() << false;
        // Types are not converted: an amount with a fraction, a boolean as text or a zone as a
        // number makes the whole value unreadable instead of falling back to a default.
        QTest::newRow("fractional amount") << QByteArray(R"({"addAmount": 1.5})") << QString() << false;
        QTest::newRow("instant as text") << QByteArray(R"({"betweenStart": "2025-01-01"})") << QString() << false;
        QTest::newRow("zone as number") << QByteArray(R"({"zoneFrom": 3})") << QString() << false;
        // The next rows mark the accepted range, from the first second of year 1 up to, but not
        // including, the start of year 10000. One second outside on either side is refused.
        QTest::newRow("instant in year 10000") << QByteArray(R"({"ageBirth": 252423993600})") << QString() << false;
        QTest::newRow("last second of 9999") << QByteArray(R"({"ageBirth": 252423993599})") << QString() << true;
        QTest::newRow("instant before year 1") << QByteArray(R"({"ageBirth": -63113904001})") << QString() << false;
        QTest::newRow("first second of year 1") << QByteArray(R"({"ageBirth": -63113904000})") << QString() << true;
        QTest::newRow("instant far beyond") << QByteArray(R"({"diffEnd": 1e300})") << QString() << false;
        QTest::newRow("unknown keys ignored")
            << QByteArray(R"({"legacy": [1, 2], "zoneTo": "UTC"})") << QString() << true;
        // Reading does not limit the amount; a large number is kept as stored.
        QTest::newRow("amount beyond the add bound is kept")
            << QByteArray(R"({"addAmount": 9000000000})") << QString() << true;
    }
    void decode()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, removed);
        QFETCH(bool, readable);
        QJsonObject object = ToolInputs().toJson();
        const QJsonObject overrides = parse(extra);
        // Inserting replaces a key that is already there, so an override takes the place of the
        // default.
        for (auto it = overrides.begin(); it != overrides.end(); ++it)
            object.insert(it.key(), it.value());
        if (!removed.isEmpty())
            object.remove(removed);
        QCOMPARE(ToolInputs::decode(QJsonDocument(object).toJson()).has_value(), readable);
    }

    void decodeRejectsNonObjects()
    {
        // Valid JSON that is not an object is refused just like broken or empty text.
        QVERIFY(!ToolInputs::decode("[]"));
        QVERIFY(!ToolInputs::decode("not json"));
        QVERIFY(!ToolInputs::decode(""));
    }

    void decodedOptionalsAreAbsent()
    {
        const std::optional<ToolInputs> in = ToolInputs::decode(
            R"({"betweenStart": null, "betweenInclusive": true, "addAmount": 7, "addUnit": "weeks",
                "pregnancyMethod": 2, "pregnancyCycleDays": 30, "zoneTo": "Asia/Tokyo"})");
        QVERIFY(in);
        // A null and a missing key end up the same: an empty optional.
        QVERIFY(!in->betweenStart);
        QVERIFY(in->betweenInclusive);
        QCOMPARE(in->addAmount, 7);
        QCOMPARE(in->addUnit, Unit::weeks);
        QCOMPARE(in->zoneTo, QStringLiteral("Asia/Tokyo"));
        QVERIFY(!in->zoneFrom);
    }

    void dateDefaults_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDateTime>("expected");
        // now: 10:20 on Monday 3 March 2025 in Berlin; today starts at 00:00 there.
        QTest::newRow("betweenStart") << "betweenStart" << local(2025, 3, 3);
        // 3 March + 43 days = 15 April. Summer time begins on 30 March, so adding 43 times 24
        // hours would give 01:00 instead of midnight.
        QTest::newRow("betweenEnd: 43 days, across DST") << "betweenEnd" << local(2025, 4, 15);
        QTest::newRow("addStart") << "addStart" << local(2025, 3, 3);
        QTest::newRow("ageBirth") << "ageBirth" << local(1996, 5, 18);
        QTest::newRow("ageAsOf") << "ageAsOf" << local(2025, 3, 3);
        // 171 days before today, at the start of that day although it lies in summer time.
        QTest::newRow("pregnancyRefDate") << "pregnancyRefDate" << local(2024, 9, 13);
        QTest::newRow("pregnancyAsOf") << "pregnancyAsOf" << local(2025, 3, 3);
        // Six months back is 3 September 2024, and 12 days before that is 22 August.
        QTest::newRow("babyBirth") << "babyBirth" << local(2024, 8, 22);
        QTest::newRow("babyAsOf") << "babyAsOf" << local(2025, 3, 3);
        // 916 days before today.
        QTest::newRow("anniversaryStart") << "anniversaryStart" << local(2022, 8, 30);
        QTest::newRow("anniversaryAsOf") << "anniversaryAsOf" << local(2025, 3, 3);
        QTest::newRow("zoneSourceTime: now itself") << "zoneSourceTime" << local(2025, 3, 3, 10, 20);
        QTest::newRow("diffStart") << "diffStart" << local(2025, 3, 3, 10, 20);
        // Seven and a half hours after the start: 10:20 + 7:30 = 17:50.
        QTest::newRow("diffEnd") << "diffEnd" << local(2025, 3, 3, 17, 50);
    }
    void dateDefaults()
    {
        QFETCH(QString, field);
        QFETCH(QDateTime, expected);
        const ToolInputs in;
        const QDateTime now = local(2025, 3, 3, 10, 20);
        // All the defaults are resolved for every row and the row picks one by name. The zone
        // source time and the two difference fields take no calendar, since they start from the
        // instant itself and not from the start of a day.
        const QHash<QString, QDateTime> resolved{
            {"betweenStart", in.resolvedBetweenStart(now, berlin())},
            {"betweenEnd", in.resolvedBetweenEnd(now, berlin())},
            {"addStart", in.resolvedAddStart(now, berlin())},
            {"ageBirth", in.resolvedAgeBirth(now, berlin())},
            {"ageAsOf", in.resolvedAgeAsOf(now, berlin())},
            {"pregnancyRefDate", in.resolvedPregnancyRefDate(now, berlin())},
            {"pregnancyAsOf", in.resolvedPregnancyAsOf(now, berlin())},
            {"babyBirth", in.resolvedBabyBirth(now, berlin())},
            {"babyAsOf", in.resolvedBabyAsOf(now, berlin())},
            {"anniversaryStart", in.resolvedAnniversaryStart(now, berlin())},
            {"anniversaryAsOf", in.resolvedAnniversaryAsOf(now, berlin())},
            {"zoneSourceTime", in.resolvedZoneSourceTime(now)},
            {"diffStart", in.resolvedDiffStart(now)},
            {"diffEnd", in.resolvedDiffEnd(now)},
        };
        QCOMPARE(resolved.value(field), expected);
    }

    void todayIsTheCalendarsDay()
    {
        const ToolInputs in;
        // 23:30 UTC on 3 March is already 08:30 on 4 March in Tokyo, so "today" depends on the
        // calendar passed in, not on the zone that the instant carries.
        const QDateTime now(QDate(2025, 3, 3), QTime(23, 30), QTimeZone::utc());
        const QTimeZone tokyo("Asia/Tokyo");
        QCOMPARE(in.resolvedBetweenStart(now, CivilCalendar(tokyo)), local(2025, 3, 4, 0, 0, tokyo));
        QCOMPARE(in.resolvedBetweenStart(now, CivilCalendar(QTimeZone::utc())),
                 local(2025, 3, 3, 0, 0, QTimeZone::utc()));
    }

    void ageBirthBeforeTheSampleDay()
    {
        const ToolInputs in;
        // The usual default, 18 May 1996, would lie in the future here, so the birth date becomes
        // the day 30 years before today.
        QCOMPARE(in.resolvedAgeBirth(local(1990, 7, 1, 12), berlin()), local(1960, 7, 1));
        QCOMPARE(in.resolvedAgeBirth(local(1996, 5, 18, 0, 0), berlin()), local(1996, 5, 18)); // not after today
        // One minute before the sample day begins, the fallback still applies: 17 May 1996 less 30
        // years.
        QCOMPARE(in.resolvedAgeBirth(local(1996, 5, 17, 23, 59), berlin()), local(1966, 5, 17));
    }

    void babyBirthClampsTheMonth()
    {
        const ToolInputs in;
        // 31 August - 6 months = 28 February (clamped), then 12 days back.
        QCOMPARE(in.resolvedBabyBirth(local(2025, 8, 31, 9), berlin()), local(2025, 2, 16));
    }

    void storedValuesAreKept()
    {
        ToolInputs in;
        // A stored value keeps its time of day; only defaults are set to the start of the day.
        in.betweenStart = local(2024, 6, 1, 15, 20);
        in.diffStart = local(2024, 6, 1, 8, 0);
        const QDateTime now = local(2025, 3, 3, 10, 20);
        QCOMPARE(in.resolvedBetweenStart(now, berlin()), local(2024, 6, 1, 15, 20));
        // The end is absent, so its default follows the stored start and not the current time:
        // 08:00 + 7:30 = 15:30.
        QCOMPARE(in.resolvedDiffEnd(now), local(2024, 6, 1, 15, 30));
        // An end before the start is kept as it is; the difference may be negative.
        in.diffEnd = local(2024, 6, 1, 7, 0);
        QCOMPARE(in.resolvedDiffEnd(now), local(2024, 6, 1, 7, 0));
    }

    // A stored zone goes before the current one. An unusable identifier gives New York, and Tokyo
    // as a source is replaced by Singapore, wherever either came from.
    void zoneFrom_data()
    {
        QTest::addColumn<QString>("stored"); // "-": absent
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        QTest::newRow("current zone") << "-"
                                      << "Europe/Berlin"
                                      << "Europe/Berlin";
        QTest::newRow("current Tokyo") << "-"
                                       << "Asia/Tokyo"
                                       << "Asia/Singapore";
        QTest::newRow("stored Tokyo") << "Asia/Tokyo"
                                      << "Europe/Berlin"
                                      << "Asia/Singapore";
        // An unusable stored zone does not fall back to the current one: Berlin is at hand, yet
        // New York is expected.
        QTest::newRow("stored unknown") << "Nowhere/Land"
                                        << "Europe/Berlin"
                                        << "America/New_York";
        QTest::newRow("current unknown") << "-"
                                         << ""
                                         << "America/New_York";
        QTest::newRow("stored London") << "Europe/London"
                                       << "Asia/Tokyo"
                                       << "Europe/London";
        // A zone may be valid without appearing in Qt's list of available identifiers, so that
        // list cannot be the test of validity. Offset names, further down, are refused all the
        // same.
        QTest::newRow("current Etc/UTC, a zone Qt does not list") << "-"
                                                                  << "Etc/UTC"
                                                                  << "Etc/UTC";
        QTest::newRow("stored US/Eastern") << "US/Eastern"
                                           << "Europe/Berlin"
                                           << "US/Eastern";
        QTest::newRow("stored offset name") << "UTC+05:00"
                                            << "Europe/Berlin"
                                            << "America/New_York";
        QTest::newRow("current offset name") << "-"
                                             << "UTC-08:00"
                                             << "America/New_York";
    }
    void zoneFrom()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        ToolInputs in;
        // The dash stands for a field that was never stored, which differs from a stored but
        // unusable text.
        if (stored != QLatin1String("-"))
            in.zoneFrom = stored;
        QCOMPARE(in.resolvedZoneFrom(current), expected);
    }

    // An absent or unusable target becomes Paris, or New York when the source is already Paris, so
    // the default never equals the source.
    void zoneTo_data()
    {
        QTest::addColumn<QString>("storedFrom"); // "-": absent
        QTest::addColumn<QString>("storedTo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent, source Paris") << "Europe/Paris"
                                              << "-"
                                              << "America/New_York";
        QTest::newRow("absent, source London") << "Europe/London"
                                               << "-"
                                               << "Europe/Paris";
        // The replacement of Tokyo applies to the source alone; as a target it stays.
        QTest::newRow("Tokyo allowed as target") << "Europe/London"
                                                 << "Asia/Tokyo"
                                                 << "Asia/Tokyo";
        // A target chosen by the user may equal the source; only the default avoids that.
        QTest::newRow("same as source") << "Europe/London"
                                        << "Europe/London"
                                        << "Europe/London";
        QTest::newRow("unknown, source Paris") << "Europe/Paris"
                                               << "Mars/Base"
                                               << "America/New_York";
        QTest::newRow("unknown, source New York") << "America/New_York"
                                                  << "Mars/Base"
                                                  << "Europe/Paris";
        // The source resolves to Singapore first, and the target's default is chosen against that
        // result.
        QTest::newRow("absent, source resolved from Tokyo") << "Asia/Tokyo"
                                                            << "-"
                                                            << "Europe/Paris";
        QTest::newRow("zone Qt does not list") << "Europe/London"
                                               << "Etc/GMT+5"
                                               << "Etc/GMT+5";
        QTest::newRow("offset name, source Paris") << "Europe/Paris"
                                                   << "UTC+14:00"
                                                   << "America/New_York";
    }
    void zoneTo()
    {
        QFETCH(QString, storedFrom);
        QFETCH(QString, storedTo);
        QFETCH(QString, expected);
        ToolInputs in;
        in.zoneFrom = storedFrom;
        if (storedTo != QLatin1String("-"))
            in.zoneTo = storedTo;
        QCOMPARE(in.resolvedZoneTo(QStringLiteral("Europe/Berlin")), expected);
    }

    // Codes 1 to 3 name a method of their own; the rows on either side of them show that other
    // numbers are read as last period.
    void pregnancyCalculation_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<int>("kind");
        QTest::newRow("0 last period") << qint64(0) << int(PregnancyMethod::Kind::lmp);
        QTest::newRow("1 conception") << qint64(1) << int(PregnancyMethod::Kind::conception);
        QTest::newRow("2 day-3 transfer") << qint64(2) << int(PregnancyMethod::Kind::ivfDay3);
        QTest::newRow("3 day-5 transfer") << qint64(3) << int(PregnancyMethod::Kind::ivfDay5);
        QTest::newRow("4 last period") << qint64(4) << int(PregnancyMethod::Kind::lmp);
        QTest::newRow("-1 last period") << qint64(-1) << int(PregnancyMethod::Kind::lmp);
    }
    void pregnancyCalculation()
    {
        QFETCH(qint64, code);
        QFETCH(int, kind);
        ToolInputs in;
        in.pregnancyMethod = code;
        // Differs from the default of 28, so the check below shows that the stored cycle length is
        // handed on.
        in.pregnancyCycleDays = 33;
        const PregnancyMethod method = in.resolvedPregnancyCalculation();
        QCOMPARE(int(method.kind), kind);
        // The cycle length plays no part in the other methods, so it is checked for last period
        // alone.
        if (method.kind == PregnancyMethod::Kind::lmp)
            QCOMPARE(method.cycleDays, 33);
    }
};

QTEST_GUILESS_MAIN(TestToolInputs)
#include "tst_toolinputs.moc"
