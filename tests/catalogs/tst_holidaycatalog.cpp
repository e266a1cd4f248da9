/*
 * Checks how a holiday catalogue is built from JSON, how its files are validated, and how the
 * bundled set is loaded. Table-driven tests feed a document to the constructor and compare one
 * outcome word: ok, schema, decode or missing. Later tests read revisions, counts and rows back
 * from a built catalogue, and call the static helpers that pick a themes buffer and turn a month
 * and day into a day number. The loading tests redirect the resource root, a setting shared by the
 * whole process, so it has to be put back before another test reads resources.
 */
#include "QuorlinMacCore/catalogs/CatalogResources.h"
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"
#include "tests/catalogs/CatalogTestData.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

using namespace CatalogTestData;

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot
// with the same stem, which then runs once per row. Renaming one of a pair breaks the link, and
// QFETCH then has no table to read.
class TestHolidayCatalog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the slot with this name after each test run, even a failed one. Without it a
    // fixture root set by one loading test would still be in force in shippedResourcesLoad, which
    // relies on the default root.
    void cleanup() { CatalogResources::resetRoot(); }

    // Separates the two kinds of refusal: a document of the wrong version or year count gives
    // "schema", while a missing field or a wrong JSON type gives "decode".
    void holidaysValidation_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // The replace() rows below depend on the exact spacing of the text that holidays()
        // produces. If that text changes, replace() finds nothing and the row quietly tests the
        // valid document instead.
        const QByteArray ok = holidays(R"({"US": {"2026": [["0101", "new-year", 1]]}})");
        QTest::newRow("valid") << ok << "ok";
        // replace() edits in place, so each row works on its own copy and leaves the shared valid
        // document as it was.
        QTest::newRow("schema 2") << QByteArray(ok).replace(R"("schema": 1)", R"("schema": 2)") << "schema";
        // The last argument is the list of years. One year and three years are both well-formed
        // JSON, so they are refused as a schema matter rather than a decoding one.
        QTest::newRow("one year") << holidays("{}", "{}", 1, "[2025]") << "schema";
        QTest::newRow("three years") << holidays("{}", "{}", 1, "[2025, 2026, 2027]") << "schema";
        QTest::newRow("no flags") << QByteArray(ok).replace(R"("flags": {}, )", "") << "decode";
        QTest::newRow("rev as text") << QByteArray(ok).replace(R"("rev": 1)", R"("rev": "1")") << "decode";
        QTest::newRow("rev with a fraction") << QByteArray(ok).replace(R"("rev": 1)", R"("rev": 1.5)") << "decode";
        // The value is 2^53 + 1, the first whole number that a double cannot hold exactly. The row
        // asks only that such a revision is accepted, in contrast to 1.5 above; it does not
        // compare the stored value.
        QTest::newRow("64-bit rev") << QByteArray(ok).replace(R"("rev": 1)", R"("rev": 9007199254740993)") << "ok";
        QTest::newRow("estFrom as text") << holidays("{}", R"({"US": "2027"})") << "decode";
        QTest::newRow("source not a string")
            << QByteArray(ok).replace(R"("sources": {})", R"("sources": {"a": 1})") << "decode";
        // Flags 0 to 3 are the ones used in valid rows throughout these tests; the neighbours on
        // both sides, 4 and -1, fail the whole document instead of dropping the row.
        QTest::newRow("flag 4") << holidays(R"({"US": {"2026": [["0101", "new-year", 4]]}})") << "decode";
        QTest::newRow("flag -1") << holidays(R"({"US": {"2026": [["0101", "new-year", -1]]}})") << "decode";
        QTest::newRow("two elements") << holidays(R"({"US": {"2026": [["0101", "new-year"]]}})") << "decode";
        QTest::newRow("row as object") << holidays(R"({"US": {"2026": [{"md": "0101"}]}})") << "decode";
        QTest::newRow("day as number") << holidays(R"({"US": {"2026": [[101, "new-year", 1]]}})") << "decode";
        QTest::newRow("flag as text") << holidays(R"({"US": {"2026": [["0101", "new-year", "1"]]}})") << "decode";
        // The fourth element may be left out, but once present it has to be a number: text and
        // null both fail. Anything after it is not looked at, which is why the string in fifth
        // place does no harm.
        QTest::newRow("estimated as text") << holidays(R"({"US": {"2026": [["0101", "k", 1, "1"]]}})") << "decode";
        QTest::newRow("estimated null") << holidays(R"({"US": {"2026": [["0101", "k", 1, null]]}})") << "decode";
        QTest::newRow("fifth element ignored") << holidays(R"({"US": {"2026": [["0101", "k", 1, 1, "x"]]}})") << "ok";
        // Decoding does not test whether the date exists. 30 February is turned away later, when
        // civilDayNumber returns no value for it.
        QTest::newRow("invalid day still decodes") << holidays(R"({"US": {"2026": [["0230", "k", 1]]}})") << "ok";
        QTest::newRow("not JSON") << QByteArray("{\"schema\": 1,") << "decode";
        QTest::newRow("top-level array") << QByteArray("[]") << "decode";
    }
    void holidaysValidation()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        // The variable needs its name. Written as HolidayCatalog(json); the statement would
        // declare an empty catalogue called json, and the constructor under test would never run.
        QCOMPARE(outcome([&] { HolidayCatalog catalog(json); }), expected);
    }

    void otherFilesValidation_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // The names file may omit its schema, but a schema that is given has to match, as the next
        // row shows.
        QTest::newRow("names without schema") << "names" << QByteArray(R"({"names": {"k": ["中", "En"]}})") << "ok";
        QTest::newRow("names schema 2") << "names" << QByteArray(R"({"schema": 2, "names": {}})") << "schema";
        QTest::newRow("names without names") << "names" << QByteArray(R"({"schema": 1})") << "decode";
        QTest::newRow("names entry not a list") << "names" << QByteArray(R"({"names": {"k": "En"}})") << "decode";
        // The group here is complete and the schema number is right, so the empty region list
        // alone causes the refusal, and it counts as "schema" rather than "decode".
        QTest::newRow("regions empty list")
            << "regions"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "groups": {"europe": {"zh-Hans": "欧洲", "en": "Europe"}}, "regions": []})")
            << "schema";
        QTest::newRow("regions schema 2")
            << "regions"
            << QByteArray(
                   R"({"schema": 2, "rev": 1, "groups": {}, "regions": [{"code": "US", "zh-Hans": "美国", "en": "US", "group": "g"}]})")
            << "schema";
        QTest::newRow("region without group")
            << "regions"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "groups": {}, "regions": [{"code": "US", "zh-Hans": "美国", "en": "US"}]})")
            << "decode";
        QTest::newRow("group without en")
            << "regions"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "groups": {"g": {"zh-Hans": "组"}}, "regions": [{"code": "US", "zh-Hans": "美国", "en": "US", "group": "g"}]})")
            << "decode";
        QTest::newRow("themes without studio")
            << "themes" << QByteArray(R"({"schema": 1, "rev": 1, "overrides": {}})") << "ok";
        // The schema number inside the studio block is not checked, whereas the outer one is (next
        // row). The block itself is optional, but when present it needs both visuals and bindings.
        QTest::newRow("themes studio schema 7")
            << "themes"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "overrides": {}, "studio": {"schema": 7, "visuals": {}, "bindings": {}}})")
            << "ok";
        QTest::newRow("themes schema 2") << "themes" << QByteArray(R"({"schema": 2, "rev": 1, "overrides": {}})")
                                         << "schema";
        QTest::newRow("studio without bindings")
            << "themes"
            << QByteArray(R"({"schema": 1, "rev": 1, "overrides": {}, "studio": {"schema": 1, "visuals": {}}})")
            << "decode";
        // A single incomplete visual fails the whole themes file, even though no binding refers to
        // it.
        QTest::newRow("visual without gradient")
            << "themes"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "overrides": {}, "studio": {"schema": 1, "visuals": {"v": {"name": "n", "fallbackThemeId": "f", "mode": "m", "bg": "b", "accent": "a"}}, "bindings": {}}})")
            << "decode";
    }
    void otherFilesValidation()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        // The holidays argument is valid in every row, so an error can come only from the optional
        // file under test.
        const QByteArray base = holidays(R"({"US": {"2026": [["0101", "k", 1]]}})");
        QCOMPARE(outcome([&] {
                     // The optional files are positional, so std::nullopt fills the places before
                     // the one being tested. Any file word other than names or regions is treated
                     // as themes.
                     if (file == QLatin1String("names"))
                         HolidayCatalog(base, json);
                     else if (file == QLatin1String("regions"))
                         HolidayCatalog(base, std::nullopt, json);
                     else
                         HolidayCatalog(base, std::nullopt, std::nullopt, json);
                 }),
                 expected);
    }

    // In the first call the two broken files would give different words, schema for the holidays
    // and decode for the names. Getting "schema" shows that the holidays are judged first.
    void firstFailingFileDecides()
    {
        const QByteArray badHolidays = holidays("{}", "{}", 1, "[2025]");
        const QByteArray badNames = "{";
        QCOMPARE(outcome([&] { HolidayCatalog(badHolidays, badNames); }), QStringLiteral("schema"));
        QCOMPARE(outcome([&] { HolidayCatalog(holidays("{}"), badNames, QByteArray("{")); }), QStringLiteral("decode"));
    }

    // Only the value 1 marks a row as estimated. A 2 is accepted as a number but reads as false,
    // so the field is not a general truth value.
    void estimatedMark_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("estimated");
        QTest::newRow("three elements") << QByteArray(R"(["0101", "k", 1])") << false;
        QTest::newRow("fourth 1") << QByteArray(R"(["0101", "k", 1, 1])") << true;
        QTest::newRow("fourth 0") << QByteArray(R"(["0101", "k", 1, 0])") << false;
        QTest::newRow("fourth 2") << QByteArray(R"(["0101", "k", 1, 2])") << false;
        QTest::newRow("fifth ignored") << QByteArray(R"(["0101", "k", 1, 1, 0])") << true;
    }
    void estimatedMark()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, estimated);
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [)" + row + "]}}"));
        // The value() calls return temporaries, so the row is copied out instead of being kept by
        // reference. Years are looked up as text, "2026", just as they appear in the JSON.
        const HolidayRow read = catalog.payload().regions.value("US").value("2026").at(0);
        QCOMPARE(read.estimated, estimated);
        QCOMPARE(read.monthDay, QStringLiteral("0101"));
        QCOMPARE(read.flag, HolidayFlag::publicHoliday);
    }

    // Counts are taken over distinct keys across all regions and years. One public row anywhere is
    // enough: valentine is an observance in US but public in GB, and so counts as public.
    void revisionsAndCounts()
    {
        const QByteArray data = holidays(R"({
            "US": {"2026": [["0101", "new-year", 1], ["0214", "valentine", 0], ["0301", "bridge", 2]]},
            "GB": {"2026": [["0101", "new-year", 0], ["0214", "valentine", 1], ["0302", "bridge", 2]],
                   "2027": [["0101", "rest", 3]]}})",
                                         "{}", 7);
        // The entry "x" has an empty list of names, yet it decodes and is counted, which gives two
        // named holidays.
        const HolidayCatalog catalog(data, names(R"({"new-year": ["元旦", "New Year"], "x": []})"));
        QCOMPARE(catalog.revision(), 7);
        QCOMPARE(catalog.regionsRevision(), 0);
        QCOMPARE(catalog.themesRevision(), 0);
        QVERIFY(!catalog.themes());
        QCOMPARE(catalog.namedHolidayCount(), 2);
        QCOMPARE(catalog.holidayKeyCount(), 4);    // new-year, valentine, bridge, rest
        QCOMPARE(catalog.publicHolidayCount(), 2); // new-year, valentine; bridge is only ever a day off

        // The region names a group "x" that the empty groups object lacks, and the file still
        // loads: group references are not checked against the groups.
        const HolidayCatalog withFiles(
            data, std::nullopt,
            QByteArray(
                R"({"schema": 1, "rev": 9, "groups": {}, "regions": [{"code": "US", "zh-Hans": "美国", "en": "United States", "group": "x"}]})"),
            QByteArray(R"({"schema": 1, "rev": 11, "overrides": {}})"));
        QCOMPARE(withFiles.regionsRevision(), 9);
        QCOMPARE(withFiles.themesRevision(), 11);
        QVERIFY(withFiles.themes());
        QVERIFY(!withFiles.themes()->studio);
    }

    // Covers the choice between two raw buffers before either is built into a catalogue. The
    // higher rev wins, and a buffer that cannot be decoded still takes part with a low rank.
    void pickNewerThemes_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("winner"); // 1 or 2
        const auto themes = [](int rev) {
            return QByteArray(R"({"schema": 1, "rev": )") + QByteArray::number(rev) + R"(, "overrides": {}})";
        };
        QTest::newRow("equal revisions") << themes(3) << themes(3) << 2;
        QTest::newRow("first higher") << themes(3) << themes(2) << 1;
        QTest::newRow("second higher") << themes(2) << themes(3) << 2;
        // Together these two rows place an undecodable buffer: it loses to rev 0 but beats rev -2.
        QTest::newRow("undecodable first, second 0") << QByteArray("{") << themes(0) << 2;
        QTest::newRow("undecodable first, second -2") << QByteArray("{") << themes(-2) << 1;
        // Choosing looks at rev alone, so a buffer whose schema the constructor would refuse can
        // still win here.
        QTest::newRow("schema not checked")
            << QByteArray(R"({"schema": 9, "rev": 5, "overrides": {}})") << themes(4) << 1;
    }
    void pickNewerThemes()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, winner);
        QCOMPARE(*HolidayCatalog::pickNewerThemesData(first, second), winner == 1 ? first : second);
    }

    // The text "a" is not JSON. A lone buffer is therefore handed back without having to decode;
    // only when both are absent is there no result.
    void pickNewerThemesWithAbsentBuffers()
    {
        const QByteArray a = "a";
        QCOMPARE(HolidayCatalog::pickNewerThemesData(std::nullopt, a), std::optional<QByteArray>(a));
        QCOMPARE(HolidayCatalog::pickNewerThemesData(a, std::nullopt), std::optional<QByteArray>(a));
        QVERIFY(!HolidayCatalog::pickNewerThemesData(std::nullopt, std::nullopt));
    }

    // Day numbers count from 1970-01-01 as 0 and go negative before it. For 2026-01-01 that is 56
    // years of 365 days, 20440, plus 14 leap days from 1972 to 2024, giving 20454.
    void civilDayNumber_data()
    {
        QTest::addColumn<QString>("monthDay");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("dn");
        QTest::newRow("epoch") << "0101" << qint64(1970) << true << qint64(0);
        QTest::newRow("day before epoch") << "1231" << qint64(1969) << true << qint64(-1);
        QTest::newRow("2026-01-01") << "0101" << qint64(2026) << true << qint64(20454);
        QTest::newRow("leap day") << "0229" << qint64(2024) << true << qint64(19782);
        QTest::newRow("leap day of a common year") << "0229" << qint64(2026) << false << qint64(0);
        QTest::newRow("month 13") << "1301" << qint64(2026) << false << qint64(0);
        QTest::newRow("zeros") << "0000" << qint64(2026) << false << qint64(0);
        QTest::newRow("three characters") << "123" << qint64(2026) << false << qint64(0);
        QTest::newRow("letter") << "0a01" << qint64(2026) << false << qint64(0);
        // The text is split into two characters for the month and two for the day, and a sign is
        // accepted within them: "+1" reads as month 1, so the result equals that of "0101". "-1"
        // parses too but is no month.
        QTest::newRow("signed month") << "+101" << qint64(2026) << true << qint64(20454);
        QTest::newRow("negative month") << "-101" << qint64(2026) << false << qint64(0);
        QTest::newRow("space") << " 101" << qint64(2026) << false << qint64(0);
        QTest::newRow("year 0") << "0101" << qint64(0) << false << qint64(0);
        QTest::newRow("year 10000") << "0101" << qint64(10000) << false << qint64(0);
        QTest::newRow("31 April") << "0431" << qint64(2026) << false << qint64(0);
    }
    void civilDayNumber()
    {
        QFETCH(QString, monthDay);
        QFETCH(qint64, year);
        QFETCH(bool, valid);
        QFETCH(qint64, dn);
        const std::optional<qint64> result =
            HolidayCatalog::civilDayNumber({monthDay, QStringLiteral("k"), HolidayFlag::publicHoliday, false}, year);
        // QCOMPARE leaves the function when it fails, so the dereference below is reached only
        // with a value present. The day number 0 in the invalid rows is filler and is not
        // compared.
        QCOMPARE(result.has_value(), valid);
        if (valid)
            QCOMPARE(*result, dn);
    }

    // The two identifiers differ only in their separator: a bar in id(), a colon in the regional
    // key. Mixing them up would make lookups miss without any error.
    void occurrenceIdentity()
    {
        HolidayOccurrence o;
        o.country = QStringLiteral("CC");
        o.key = QStringLiteral("k");
        QCOMPARE(o.id(), QStringLiteral("CC|k"));
        QCOMPARE(o.primaryRegionalKey(), QStringLiteral("CC:k"));
    }

    void loadBundledFromResources()
    {
        CatalogResources::setRoot(TestSupport::fixturePath(QStringLiteral("catalogs/bundled")));
        const HolidayCatalog catalog = HolidayCatalog::loadBundled();
        QCOMPARE(catalog.revision(), 5);
        // An absent file reports revision 0, so a comparison with a non-zero revision also proves
        // that the file was found. The check on themes in particular has to come before themes()
        // is dereferenced below.
        QCOMPARE(catalog.regionsRevision(), 4);
        // themes-studio (rev 2) wins over themes (rev 1).
        QCOMPARE(catalog.themesRevision(), 2);
        QVERIFY(catalog.themes()->studio);
        QCOMPARE(catalog.countryCodes(), QStringList({"CN", "DE", "US"}));
        QCOMPARE(catalog.namedHolidayCount(), 5);
    }

    // Regions and themes may be missing from the directory. The region list is still filled, so it
    // does not depend on the regions file.
    void loadBundledWithOnlyRequiredFiles()
    {
        CatalogResources::setRoot(TestSupport::fixturePath(QStringLiteral("catalogs/minimal")));
        const HolidayCatalog catalog = HolidayCatalog::loadBundled();
        QCOMPARE(catalog.regionsRevision(), 0);
        QVERIFY(!catalog.themes());
        QCOMPARE(catalog.orderedRegions().size(), 3);
    }

    // The directory is filled step by step, and each load gets a little further: nothing there,
    // then holidays alone, then both required files plus a damaged optional one.
    void loadBundledMissingFiles()
    {
        QTemporaryDir empty;
        CatalogResources::setRoot(empty.path());
        QCOMPARE(outcome([] { HolidayCatalog::loadBundled(); }), QStringLiteral("missing"));
        QFile::copy(TestSupport::fixturePath(QStringLiteral("catalogs/bundled/holidays.json")),
                    empty.filePath(QStringLiteral("holidays.json")));
        // outcome() would give only the word "missing", which the empty directory gave as well.
        // Catching the error here lets the test check which file is named.
        try {
            HolidayCatalog::loadBundled();
            QFAIL("names.json is required");
        } catch (const HolidayCatalogError &e) {
            QCOMPARE(e.code(), HolidayCatalogError::Code::missingResource);
            QCOMPARE(e.detail(), QStringLiteral("names"));
        }
        // A broken optional file fails the load like any file the catalogue is built from.
        QFile::copy(TestSupport::fixturePath(QStringLiteral("catalogs/bundled/names.json")),
                    empty.filePath(QStringLiteral("names.json")));
        QFile regions(empty.filePath(QStringLiteral("regions.json")));
        QVERIFY(regions.open(QIODevice::WriteOnly));
        regions.write("{\"schema\": 1");
        // Closing flushes the text to disk. The load opens the file by itself and might otherwise
        // find it empty.
        regions.close();
        QCOMPARE(outcome([] { HolidayCatalog::loadBundled(); }), QStringLiteral("decode"));
    }

    void shippedResourcesLoad()
    {
        // No root is set here, so this reads the real resources. The query starts from a fixed
        // date to keep the result independent of the day the test runs.
        const HolidayCatalog catalog = HolidayCatalog::loadBundled();
        QVERIFY(!catalog.countryCodes().isEmpty());
        QVERIFY(
            !catalog.upcomingEverywhere(QDateTime(QDate(2026, 1, 1), QTime(), QTimeZone::utc()), QLocale::c(), utc())
                 .isEmpty());
    }

    // A default-built catalogue has to answer with empty lists instead of failing. The default
    // country still comes out as US, since it is taken from the locale even when no country is
    // held.
    void emptyCatalogueAnswersEveryQuery()
    {
        const HolidayCatalog empty;
        QVERIFY(empty.countryCodes().isEmpty());
        QVERIFY(empty.upcomingEverywhere(QDateTime::currentDateTimeUtc(), QLocale::c(), utc()).isEmpty());
        QCOMPARE(empty.defaultCountry(QLocale(QStringLiteral("en_US"))), QStringLiteral("US"));
    }
};

// Runs without a GUI application object, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHolidayCatalog)
#include "tst_holidaycatalog.moc"
