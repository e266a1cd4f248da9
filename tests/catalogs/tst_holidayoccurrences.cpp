/*
 * Checks what a catalogue answers once it is built: upcoming holidays, search, themes and visuals,
 * and the days off and working days of a year. Each test builds a small catalogue from inline
 * JSON, queries it from a fixed start date and zone, and compares occurrences flattened to short
 * strings. Together the tests pin down the path from rows to occurrences: rows in a 365-day window
 * become one occurrence per key, regions that share a day and names are merged, and looks are
 * attached. Work rules bypass that path and read the row flags directly.
 */
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "tests/catalogs/CatalogTestData.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

using namespace CatalogTestData;

namespace {
// The order of this list matters: merged and same-day results follow US, GB, DE, whatever order
// the caller asks in. Reordering it changes the expected ids below.
const QByteArray regionsUsGbDe = R"({"schema": 1, "rev": 1, "groups": {}, "regions": [
    {"code": "US", "zh-Hans": "美国", "en": "United States", "group": "north-america"},
    {"code": "GB", "zh-Hans": "英国", "en": "United Kingdom", "group": "europe"},
    {"code": "DE", "zh-Hans": "德国", "en": "Germany", "group": "europe"}]})";

// Each entry holds the Chinese name first and the English one second. "new-year" and "newyear"
// carry equal names on purpose, so that merging by name can be told apart from merging by key.
const QByteArray sharedNames = names(R"({
    "new-year": ["元旦", "New Year"], "newyear": ["元旦", "New Year"], "k": ["节日", "Holiday K"],
    "spring": ["春节", "Spring Festival"], "xmas-k": ["圣诞", "Christmas"], "memorial-day": ["纪念日", "Memorial Day"],
    "a": ["甲", "Alpha"], "b": ["乙", "Beta"]})");

QDateTime at(int y, int m, int d, const QTimeZone &zone = QTimeZone::utc(), QTime time = QTime(0, 0))
{
    return QDateTime(QDate(y, m, d), time, zone);
}

// Flattens each occurrence to country|key@day, with the day taken in UTC. The days are right only
// for queries made in UTC: midnight in a zone east of it falls on the previous UTC day.
QStringList ids(const QList<HolidayOccurrence> &list)
{
    QStringList out;
    for (const HolidayOccurrence &o : list)
        out.append(o.id() + QLatin1Char('@') + o.date.toTimeZone(QTimeZone::utc()).date().toString(Qt::ISODate));
    return out;
}
}

// Start dates are written out instead of read from the clock, so the expected windows do not move
// with the day of the run.
class TestHolidayOccurrences : public QObject
{
    Q_OBJECT
private slots:
    void window_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QStringList>("expected");
        const QTimeZone zone = berlin();
        // Rows: 2026-01-01, 2026-03-01 and 2026-09-01 of key k; 2026-12-30 and 2027-01-01 of key a.
        QTest::newRow("start day included, 365 days later excluded")
            << at(2026, 1, 1, zone) << QStringList{"US|k", "US|a"};
        // The time of day is dropped: the window opens at the start of the day in the given zone,
        // so a holiday on the starting day is still found at 15:30.
        QTest::newRow("afternoon start keeps that day")
            << at(2026, 1, 1, zone, QTime(15, 30)) << QStringList{"US|k", "US|a"};
        // With k's January day gone, its occurrence moves on to 1 March. The window now reaches 1
        // January 2027, but a keeps its earlier 30 December day, so the ids match those of the
        // first row.
        QTest::newRow("earliest run of a key") << at(2026, 1, 2, zone) << QStringList{"US|k", "US|a"};
        // From 1 June the two earlier days of k have passed and 1 September is the one kept.
        QTest::newRow("a later window") << at(2026, 6, 1, zone) << QStringList{"US|k", "US|a"};
    }
    void window()
    {
        QFETCH(QDateTime, from);
        QFETCH(QStringList, expected);
        const QTimeZone zone = berlin();
        const HolidayCatalog catalog(
            holidays(R"({"US": {"2026": [["0101", "k", 1], ["0301", "k", 1], ["0901", "k", 1], ["1230", "a", 0]],
                                                        "2027": [["0101", "a", 1]]}})"),
            sharedNames);
        // The code is passed in lower case while the expected ids have it in capitals: country
        // codes are matched without regard to case and reported as held.
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringLiteral("us"), from, QLocale(QStringLiteral("en_US")), zone);
        QStringList got;
        for (const HolidayOccurrence &o : list)
            got.append(o.id());
        QCOMPARE(got, expected);
        // The limits are counted in calendar days and only then turned into instants. Adding 365
        // times 24 hours would miss midnight whenever the clock offset differs between the two
        // ends.
        const QDate startDay = from.toTimeZone(zone).date();
        for (const HolidayOccurrence &o : list) {
            QVERIFY(o.date >= startDay.startOfDay(zone));
            QVERIFY(o.date < startDay.addDays(365).startOfDay(zone));
        }
        // The kept run of k is the first one in the window; a stays the 2026-12-30 observance.
        const QDate firstK = startDay <= QDate(2026, 1, 1) ? QDate(2026, 1, 1)
            : startDay <= QDate(2026, 3, 1)                ? QDate(2026, 3, 1)
                                                           : QDate(2026, 9, 1);
        // Indexing is sound here because the comparison of ids above has already left the function
        // if the list is not exactly as expected.
        QCOMPARE(list[0].date, firstK.startOfDay(zone));
        QCOMPARE(list[1].date, QDate(2026, 12, 30).startOfDay(zone));
        QCOMPARE(list[1].type, HolidayType::observance);
    }

    // Pins the far edge. From 2 January 2026 the last day inside is 1 January 2027, 364 days on; 2
    // January 2027 is 365 days on and falls out. Starting at 23:59 does not push the edge later.
    void windowEndsBeforeDay365()
    {
        const HolidayCatalog catalog(holidays(R"({"US": {"2027": [["0101", "a", 1], ["0102", "b", 1]]}})"),
                                     sharedNames);
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringLiteral("US"), at(2026, 1, 2, berlin(), QTime(23, 59)), QLocale::c(), berlin());
        // Only the size is used, as the days that ids() prints are in UTC and this query runs in
        // another zone.
        QCOMPARE(ids(list).size(), 1);
        QCOMPARE(list[0].key, QStringLiteral("a"));
    }

    void countriesFiltered()
    {
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [["0101", "k", 1]]}})"), sharedNames);
        // An empty list means no countries, not all of them. Unknown codes in the next call are
        // skipped without an error.
        QVERIFY(catalog.upcoming(QStringList{}, at(2026, 1, 1), QLocale::c(), utc()).isEmpty());
        QVERIFY(catalog.upcoming(QStringList{"ZZ", "xx"}, at(2026, 1, 1), QLocale::c(), utc()).isEmpty());
        // Both spellings name one country, so the holiday appears once, with a single entry in its
        // keys.
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringList{"us", "US"}, at(2026, 1, 1), QLocale::c(), utc());
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].country, QStringLiteral("US"));
        QCOMPARE(list[0].keys, QStringList{"US:k"});
        QCOMPARE(list[0].title, QStringLiteral("Holiday K"));
        QCOMPARE(list[0].id(), QStringLiteral("US|k"));
    }

    // A Traditional Chinese locale also gets the first, Chinese name: the language decides, not
    // the script or the territory.
    void titlesFollowTheLocale()
    {
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [["0101", "k", 1], ["0102", "untitled-day", 0]]}})"),
                                     sharedNames);
        // Unnamed keys produce no occurrence at all.
        const QList<HolidayOccurrence> zh =
            catalog.upcoming(QStringLiteral("US"), at(2026, 1, 1), QLocale(QStringLiteral("zh_Hant_TW")), utc());
        QCOMPARE(zh.size(), 1);
        QCOMPARE(zh[0].title, QStringLiteral("节日"));
    }

    // Two occurrences are merged when day and names agree, whatever their keys. Each expected
    // string gives the id, the regional keys, the countries, the type and, if there is one, the
    // word break.
    void mergeAcrossRegions_data()
    {
        QTest::addColumn<QByteArray>("regions");
        QTest::addColumn<QStringList>("countries");
        QTest::addColumn<QStringList>("expected"); // id, countries, type, break
        // Builds a document with one year for US and one for GB, so a row of the table needs only
        // the entries that differ.
        const auto rows = [](const char *us, const char *gb) {
            return QByteArray(R"({"US": {"2026": [)") + us + R"(]}, "GB": {"2026": [)" + gb + "]}}";
        };
        // The caller asks for GB first, yet US leads the merged entry, because the region list
        // sets the order.
        QTest::newRow("same names, same day")
            << rows(R"(["0101", "k", 1])", R"(["0101", "k", 1])") << QStringList{"GB", "US"}
            << QStringList{"US|k [US:k,GB:k] [US,GB] public"};
        // The keys differ but both names are equal, so the two are merged. The id takes the key of
        // the first region, and the list of keys keeps both.
        QTest::newRow("other keys with the same names")
            << rows(R"(["0101", "new-year", 1])", R"(["0101", "newyear", 1])") << QStringList{"US", "GB"}
            << QStringList{"US|new-year [US:new-year,GB:newyear] [US,GB] public"};
        QTest::newRow("other names stay apart")
            << rows(R"(["0101", "a", 1])", R"(["0101", "b", 1])") << QStringList{"US", "GB"}
            << QStringList{"US|a [US:a] [US] public", "GB|b [GB:b] [GB] public"};
        QTest::newRow("other days stay apart")
            << rows(R"(["0101", "k", 1])", R"(["0102", "k", 1])") << QStringList{"US", "GB"}
            << QStringList{"US|k [US:k] [US] public", "GB|k [GB:k] [GB] public"};
        // US comes first and supplies the id, but its observance does not set the type: a public
        // holiday in one of the merged regions makes the whole entry public.
        QTest::newRow("public wins over observance")
            << rows(R"(["0101", "k", 0])", R"(["0101", "k", 1])") << QStringList{"US", "GB"}
            << QStringList{"US|k [US:k,GB:k] [US,GB] public"};
        // A break that holds in one region only would be wrong for the other, so the merged entry
        // carries none.
        QTest::newRow("one break only: none")
            << rows(R"(["0101", "k", 1], ["0102", "k", 2])", R"(["0101", "k", 1])") << QStringList{"US", "GB"}
            << QStringList{"US|k [US:k,GB:k] [US,GB] public"};
        // Both regions have 2 January off, but only US makes up for it on 10 January. The working
        // days are part of the comparison, so the break is dropped here too.
        QTest::newRow("other make-up days: none")
            << rows(R"(["0101", "k", 1], ["0102", "k", 2], ["0110", "k", 3])", R"(["0101", "k", 1], ["0102", "k", 2])")
            << QStringList{"US", "GB"} << QStringList{"US|k [US:k,GB:k] [US,GB] public"};
        QTest::newRow("identical breaks survive")
            << rows(R"(["0101", "k", 1], ["0102", "k", 2], ["0110", "k", 3])",
                    R"(["0101", "k", 1], ["0102", "k", 2], ["0110", "k", 3])")
            << QStringList{"US", "GB"} << QStringList{"US|k [US:k,GB:k] [US,GB] public break"};
        // US lists b before a, and the result is a, b: within a country the key decides on the
        // same day. GB follows although the caller named it first and its key sorts last.
        QTest::newRow("same day: catalogue order, then key")
            << rows(R"(["0101", "b", 1], ["0101", "a", 1])", R"(["0101", "spring", 1])") << QStringList{"GB", "US"}
            << QStringList{"US|a [US:a] [US] public", "US|b [US:b] [US] public", "GB|spring [GB:spring] [GB] public"};
    }
    void mergeAcrossRegions()
    {
        QFETCH(QByteArray, regions);
        QFETCH(QStringList, countries);
        QFETCH(QStringList, expected);
        const HolidayCatalog catalog(holidays(regions), sharedNames, regionsUsGbDe);
        QStringList got;
        for (const HolidayOccurrence &o : catalog.upcoming(countries, at(2026, 1, 1), QLocale::c(), utc())) {
            // The word Holiday is cut from the type's text, so publicHoliday becomes the plain
            // public of the expected strings.
            got.append(o.id() + " [" + o.keys.join(',') + "] [" + o.countries.join(',') + "] "
                       + HolidayTypes::rawValue(o.type).replace("Holiday", "") + (o.offStart ? " break" : ""));
            // The start and end of a break are set together or not at all, so code that has
            // checked one may rely on the other.
            QCOMPARE(o.offStart.has_value(), o.offEnd.has_value());
            // Working days make sense only alongside a break; when merging drops the break, they
            // have to go with it.
            if (!o.offStart)
                QVERIFY(o.workdays.isEmpty());
        }
        QCOMPARE(got, expected);
    }

    // Shows what a merged entry takes from where: country and theme come from US, the first in
    // region order, while the estimated mark comes from GB, since the US row has none.
    void mergeKeepsTheFirstElementsLook()
    {
        const HolidayCatalog catalog(
            holidays(R"({"US": {"2026": [["0101", "k", 1]]}, "GB": {"2026": [["0101", "k", 1, 1]]}})"), sharedNames,
            regionsUsGbDe, readFixture(QStringLiteral("catalogs/themes-gb-visual.json")));
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringList{"GB", "US"}, at(2026, 1, 1), QLocale::c(), utc());
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].country, QStringLiteral("US"));
        QCOMPARE(list[0].themeId, ThemeRegistry::resolve(EventType::holiday, QStringLiteral("us:k")));
        QVERIFY(list[0].isEstimated);
        // The studio visual comes from the folded occurrence when the first has none.
        QVERIFY(list[0].studioVisual);
        QCOMPARE(list[0].studioVisual->name, QStringLiteral("V"));
    }

    // Themes are looked up by region and key first ("us:k"), then by the bare key ("k"), and last
    // in the registry. An override that names an unknown theme is passed over instead of being
    // handed on to the caller.
    void themes_data()
    {
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "registry" for the registry's choice
        QTest::newRow("regional override wins") << QByteArray(R"({"us:k": "christmas", "k": "newyear"})") << "k"
                                                << "christmas";
        // A key in capitals in the holiday data is lowered before the lookup. The override's own
        // key is not, which is why "US:k" in the last row never matches.
        QTest::newRow("regional override, key in capitals")
            << QByteArray(R"({"us:k": "christmas", "k": "newyear"})") << "K"
            << "christmas";
        QTest::newRow("bare key override") << QByteArray(R"({"gb:k": "christmas", "k": "newyear"})") << "k"
                                           << "newyear";
        QTest::newRow("unknown theme id") << QByteArray(R"({"us:k": "no-such-theme"})") << "k"
                                          << "registry";
        QTest::newRow("no overrides") << QByteArray("{}") << "k"
                                      << "registry";
        QTest::newRow("override keys are matched lower-case") << QByteArray(R"({"US:k": "christmas"})") << "k"
                                                              << "registry";
    }
    void themes()
    {
        QFETCH(QByteArray, overrides);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The same quoted key goes into both the holidays and the names. If the two differed, the
        // holiday would have no name, and an unnamed holiday yields no occurrence.
        const QByteArray quotedKey = quoted(key.toUtf8());
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [["0101", )" + quotedKey + R"(, 1]]}})"),
                                     names("{" + quotedKey + R"(: ["节", "Day"]})"), std::nullopt,
                                     R"({"schema": 1, "rev": 1, "overrides": )" + overrides + "}");
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringLiteral("US"), at(2026, 1, 1), QLocale::c(), utc());
        QCOMPARE(list.size(), 1);
        // The registry is asked with the same lower-case regional key that the catalogue uses, so
        // the test follows the registry's choice without fixing a theme id here.
        QCOMPARE(list[0].themeId,
                 expected == QLatin1String("registry")
                     ? ThemeRegistry::resolve(EventType::holiday, "us:" + key.toLower())
                     : expected);
    }

    // Bindings follow the same order as theme overrides, region first and then the bare key. A
    // binding to a visual that does not exist leaves the occurrence without one and raises no
    // error.
    void studioVisuals_data()
    {
        QTest::addColumn<QByteArray>("bindings");
        QTest::addColumn<QString>("expected");
        QTest::newRow("regional binding") << QByteArray(R"({"us:k": "gold", "k": "blue"})") << "Gold";
        QTest::newRow("bare key binding") << QByteArray(R"({"gb:k": "gold", "k": "blue"})") << "Blue";
        QTest::newRow("missing visual") << QByteArray(R"({"us:k": "none-such"})") << "";
        QTest::newRow("no binding") << QByteArray("{}") << "";
    }
    void studioVisuals()
    {
        QFETCH(QByteArray, bindings);
        QFETCH(QString, expected);
        // The fixture is a template: it becomes usable JSON only after the word BINDINGS has been
        // replaced by the row's object. Renaming that word in the fixture alone would leave every
        // row with a broken file.
        QByteArray themes = readFixture(QStringLiteral("catalogs/themes-studio-visuals.json"));
        themes.replace("BINDINGS", bindings);
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [["0101", "k", 1]]}})"), sharedNames, std::nullopt,
                                     themes);
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringLiteral("US"), at(2026, 1, 1), QLocale::c(), utc());
        QCOMPARE(list[0].studioVisual ? list[0].studioVisual->name : QString(), expected);
        if (expected == QLatin1String("Gold"))
            QCOMPARE(list[0].studioVisual->gradient, QStringList({"#FFF4D6", "#F5D27A"}));
    }

    // Both days carry the same public flag, so the solemn mark has to come from something other
    // than the flag.
    void solemnDays()
    {
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [["0525", "memorial-day", 1], ["0526", "k", 1]]}})"),
                                     sharedNames);
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringLiteral("US"), at(2026, 1, 1), QLocale::c(), utc());
        QCOMPARE(list.size(), 2);
        QVERIFY(list[0].isSolemn);
        QVERIFY(!list[1].isSolemn);
    }

    // Search covers country codes, country names and holiday titles, the latter two in both
    // languages, whatever the locale. The locale decides how results are titled, not what can be
    // found.
    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected");
        // US: k 01-01 (shared with GB), xmas-k 12-25; GB: k; DE: spring 02-17.
        const QStringList all{"US|k@2026-01-01", "DE|spring@2026-02-17", "US|xmas-k@2026-12-25"};
        // A query of nothing but white space counts as no query and returns everything, in date
        // order.
        QTest::newRow("blank query") << " \n\t "
                                     << "en_US" << all;
        // The id found begins with US because the holiday is shared and US comes first. It matches
        // since GB is among the merged countries.
        QTest::newRow("country code in lower case") << "gb"
                                                    << "en_US" << QStringList{"US|k@2026-01-01"};
        QTest::newRow("English country name") << "germany"
                                              << "en_US" << QStringList{"DE|spring@2026-02-17"};
        QTest::newRow("Chinese country name") << "德国"
                                              << "en_US" << QStringList{"DE|spring@2026-02-17"};
        QTest::newRow("Chinese title under English titles") << "春节"
                                                            << "en_US" << QStringList{"DE|spring@2026-02-17"};
        QTest::newRow("English title under Chinese titles") << "christ"
                                                            << "zh_CN" << QStringList{"US|xmas-k@2026-12-25"};
        // The title of xmas-k is Christmas, which does not contain "xmas", so a hit here could
        // only come from the key.
        QTest::newRow("the key is not searched") << "xmas"
                                                 << "en_US" << QStringList{};
        QTest::newRow("the region group is not searched") << "europe"
                                                          << "en_US" << QStringList{};
        QTest::newRow("trimmed, case-insensitive") << "  HOLIDAY k\n"
                                                   << "en_US" << QStringList{"US|k@2026-01-01"};
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        const HolidayCatalog catalog(holidays(R"({"US": {"2026": [["0101", "k", 1], ["1225", "xmas-k", 1]]},
                                                 "GB": {"2026": [["0101", "k", 1]]},
                                                 "DE": {"2026": [["0217", "spring", 0]]}})"),
                                     sharedNames, regionsUsGbDe);
        // std::nullopt asks for every region. The query runs in UTC, which the days printed by
        // ids() need.
        QCOMPARE(ids(catalog.search(query, std::nullopt, at(2026, 1, 1), QLocale(locale), utc())), expected);
    }

    // Keeps apart two arguments that are easily confused: an empty list of countries finds
    // nothing, while an absent list searches everywhere.
    void searchCountryLists()
    {
        const HolidayCatalog catalog(
            holidays(R"({"US": {"2026": [["0101", "k", 1]]}, "DE": {"2026": [["0217", "spring", 0]]}})"), sharedNames,
            regionsUsGbDe);
        QVERIFY(catalog.search(QString(), QStringList{}, at(2026, 1, 1), QLocale::c(), utc()).isEmpty());
        QCOMPARE(ids(catalog.search(QString(), QStringList{"de"}, at(2026, 1, 1), QLocale::c(), utc())),
                 QStringList{"DE|spring@2026-02-17"});
        QCOMPARE(catalog.search(QString(), std::nullopt, at(2026, 1, 1), QLocale::c(), utc()).size(), 2);
    }

    // With a region list, only countries both listed and held can appear. Without one, the held
    // countries stand in for the list, and so FR shows up.
    void upcomingEverywhereFollowsTheRegionList()
    {
        const QByteArray data = holidays(R"({"US": {"2026": [["0101", "k", 1]]}, "FR": {"2026": [["0102", "a", 1]]}})");
        // FR is held but not listed; GB and DE are listed but not held.
        const HolidayCatalog listed(data, sharedNames, regionsUsGbDe);
        QCOMPARE(ids(listed.upcomingEverywhere(at(2026, 1, 1), QLocale::c(), utc())), QStringList{"US|k@2026-01-01"});
        const HolidayCatalog unlisted(data, sharedNames);
        QCOMPARE(ids(unlisted.upcomingEverywhere(at(2026, 1, 1), QLocale::c(), utc())),
                 QStringList({"US|k@2026-01-01", "FR|a@2026-01-02"}));
    }

    // Flags 1 and 2 make a day off, flag 3 a working day, and flag 0 neither. On 2 January one row
    // says off and another says working, and the day off wins. The impossible 30 February is
    // skipped. No names are supplied, so unlike upcoming holidays these rules do not need a title.
    void workRules()
    {
        const HolidayCatalog catalog(holidays(R"({"CN": {"2026": [
            ["0101", "new-year", 1], ["0102", "new-year", 2], ["0104", "new-year", 3], ["0102", "rest", 3],
            ["0230", "k", 2], ["0214", "valentine", 0], ["0301", "rest", 2], ["0307", "rest", 3]]}})"));
        const QTimeZone zone = berlin();
        const HolidayCatalog::WorkRules rules = catalog.workRules(QStringLiteral("cn"), 2026, zone);
        // The sets hold instants, not dates, so the expected values must be built as starts of day
        // in the same zone as the query; another zone would make every entry differ.
        const auto days = [&](std::initializer_list<QDate> list) {
            QSet<QDateTime> set;
            for (const QDate &d : list)
                set.insert(d.startOfDay(zone));
            return set;
        };
        QCOMPARE(rules.holidays, days({QDate(2026, 1, 1), QDate(2026, 1, 2), QDate(2026, 3, 1)}));
        QCOMPARE(rules.workingDays, days({QDate(2026, 1, 4), QDate(2026, 3, 7)}));
        // A year without data gives empty sets instead of an error, and so does an unknown country
        // below.
        const HolidayCatalog::WorkRules missing = catalog.workRules(QStringLiteral("CN"), 2031, zone);
        QVERIFY(missing.holidays.isEmpty() && missing.workingDays.isEmpty());
        QVERIFY(catalog.workRules(QStringLiteral("ZZ"), 2026, zone).holidays.isEmpty());
    }
};

// This macro defines main(), as the one in the other test file does, so the two have to be built
// as separate programs.
QTEST_GUILESS_MAIN(TestHolidayOccurrences)
#include "tst_holidayoccurrences.moc"
