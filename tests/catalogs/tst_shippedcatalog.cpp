// Checks the catalogue files as shipped: formats, names in both languages, the years every region covers,
// the Chinese mainland's published breaks and the lunar holidays against the moment model's lunar table.
#include "QuorlinMacCore/catalogs/FeaturedCatalog.h"
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"
#include "QuorlinMacCore/model/LunarCalendar.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimeZone>

namespace {

// Both ends are inclusive, so loops from firstYear to lastYear visit six years. The pair must
// equal the "years" array in holidays.json, and the covered span is also written out by hand in
// several test rows, so moving either end means changing data and rows together.
constexpr int firstYear = 2025;
constexpr int lastYear = 2030;

// The macro has to expand to a plain string literal, because QStringLiteral builds the string at
// compile time. A path held in a variable would not compile here.
QString catalogDir() { return QStringLiteral(QUORLIN_CATALOG_DIR); }

// Stops the whole run through qFatal instead of failing one test: QVERIFY returns without a value,
// so it cannot be used in a function that returns an object. Callers may therefore take the result
// as a parsed JSON object, though any key in it may still be absent.
QJsonObject readObject(const QString &relative)
{
    QFile file(QDir(catalogDir()).filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(file.fileName()));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // Both halves are needed. A file holding a valid JSON array parses without an error yet is no
    // object, and would otherwise come back as an empty one.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("%s is not a JSON object: %s", qPrintable(relative), qPrintable(error.errorString()));
    return doc.object();
}

// True as soon as one character lies in U+4E00 to U+9FFF, so mixed text counts as Chinese and an
// empty string does not. Characters outside the basic plane arrive as surrogate halves, which lie
// above the range and never match.
bool hasHan(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

// One holiday row after reading. As the tests below use the flag, 1 is the holiday itself, 2 a
// further day off around it, 3 a make-up working day and 0 a day that is marked but not off.
struct Row {
    QDate date;
    QString key;
    int flag = 0;
    bool estimated = false;
};

// The rows of one country and year, read strictly: a malformed row fails the calling test.
QList<Row> rowsOf(const QJsonObject &holidays, const QString &country, int year)
{
    QList<Row> rows;
    // A missing region or year does not stop the chain: each step turns an absent value into an
    // empty object or array, and the result is an empty list. A caller whose check would pass on
    // an empty list must test for rows separately.
    const QJsonArray list =
        holidays.value("regions").toObject().value(country).toObject().value(QString::number(year)).toArray();
    for (const QJsonValue &value : list) {
        const QJsonArray row = value.toArray();
        Row r;
        const QString md = row.at(0).toString();
        // "0217" in 2026 splits into month 02 and day 17, giving 17 February 2026. Text that is
        // not a number converts to 0, which makes the date invalid.
        r.date = QDate(year, md.left(2).toInt(), md.mid(2).toInt());
        r.key = row.at(1).toString();
        // The default of -1 keeps a missing or non-numeric flag apart from 0, which is a real
        // value.
        r.flag = row.at(2).toInt(-1);
        // The fourth element is optional, and a row of three elements reads as a firm date.
        r.estimated = row.size() > 3 && row.at(3).toInt() == 1;
        rows.append(r);
    }
    return rows;
}

// Narrows a country's year to one key, compared exactly and with case. The rows keep their order
// in the file, which matters to callers that compare whole lists.
QList<Row> rowsOf(const QJsonObject &holidays, const QString &country, int year, const QString &key)
{
    QList<Row> rows;
    for (const Row &r : rowsOf(holidays, country, year)) {
        if (r.key == key)
            rows.append(r);
    }
    return rows;
}

// The expected moments and the catalogue calls both use this zone. Midnight in another zone is a
// different instant, so changing only one side would make the date comparisons fail.
const QTimeZone shanghai("Asia/Shanghai");

// A holiday is represented by the first moment of its day in the zone, so expected values need to
// be midnights and not just any time on that date.
QDateTime dayIn(int y, int m, int d, const QTimeZone &zone = shanghai)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), zone);
}

// Returns a copy of the first match in list order, or nothing when the key is absent. The copy
// lets callers pass a temporary list and keep the result after that list is gone.
std::optional<HolidayOccurrence> occurrence(const QList<HolidayOccurrence> &list, const QString &key)
{
    for (const HolidayOccurrence &o : list) {
        if (o.key == key)
            return o;
    }
    return std::nullopt;
}

} // namespace

// Works in two layers: some tests read the raw JSON files, others load the same data through
// HolidayCatalog and FeaturedCatalog and check what comes out. Qt Test runs the private slots in
// declaration order and feeds a slot from the one with the same name plus "_data". A failed
// QVERIFY or QCOMPARE leaves the current function at once, so later checks in it may rely on
// earlier ones.
class TestShippedCatalog : public QObject
{
    Q_OBJECT

    QJsonObject holidays;
    // Maps a holiday key to a pair of titles, Chinese first and English second. Only the inner
    // "names" object is kept, not the file around it.
    QJsonObject names;
    QJsonObject regions;

private slots:
    // Qt Test calls this once before the other slots, so they can use the three objects without
    // loading them. The theme and featured files are read by the tests that need them.
    void initTestCase()
    {
        holidays = readObject("holidays.json");
        names = readObject("names.json").value("names").toObject();
        regions = readObject("regions.json");
    }

    // Checks the shape of the rows directly on the JSON, since rowsOf turns bad values into
    // defaults and would lose the detail of what was wrong. The checks go from element count to
    // types to values, each relying on the one before.
    void holidayRowsAreWellFormed()
    {
        QCOMPARE(holidays.value("schema").toInt(), 1);
        QCOMPARE(holidays.value("years").toArray(), (QJsonArray{firstYear, lastYear}));
        // Only the presence of these keys is checked here; "estFrom" and "sources" have their
        // contents examined in later tests.
        for (const char *key : {"rev", "generated", "estFrom", "sources", "flags", "regions"})
            QVERIFY2(holidays.contains(key), key);
        const QJsonObject byCountry = holidays.value("regions").toObject();
        for (auto country = byCountry.begin(); country != byCountry.end(); ++country) {
            const QJsonObject years = country.value().toObject();
            for (auto year = years.begin(); year != years.end(); ++year) {
                // Starts afresh for each country and year, so the same day and key may recur in
                // another year but not within this one.
                QSet<QString> seen;
                for (const QJsonValue &value : year.value().toArray()) {
                    const QJsonArray row = value.toArray();
                    // Names the country, the year and the row itself, because a failure inside
                    // these nested loops would otherwise not say which entry caused it.
                    const QString where = country.key() + ' ' + year.key() + ' '
                        + QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact));
                    QVERIFY2(row.size() == 3 || row.size() == 4, qPrintable(where));
                    QVERIFY2(row.at(0).isString() && row.at(1).isString() && row.at(2).isDouble(), qPrintable(where));
                    const QString md = row.at(0).toString();
                    QVERIFY2(QRegularExpression("^\\d{4}$").match(md).hasMatch(), qPrintable(where));
                    // Validity depends on the year: within 2025 to 2030, "0229" is accepted only
                    // under 2028.
                    QVERIFY2(QDate(year.key().toInt(), md.left(2).toInt(), md.mid(2).toInt()).isValid(),
                             qPrintable(where));
                    // toInt falls back to -1 for a number that is not whole, so a flag of 1.5 is
                    // rejected just like one below 0 or above 3.
                    QVERIFY2(row.at(2).toInt(-1) >= 0 && row.at(2).toInt(-1) <= 3, qPrintable(where));
                    // The fourth element only ever marks an estimated date.
                    QVERIFY2(row.size() == 3 || row.at(3).toInt(-1) == 1, qPrintable(where));
                    // One row per key and day: the break computation leaves a second one undefined.
                    QVERIFY2(!seen.contains(md + row.at(1).toString()), qPrintable(where));
                    // The day text was checked to be exactly four digits, so joining it to the key
                    // cannot make two different pairs look alike.
                    seen.insert(md + row.at(1).toString());
                }
            }
        }
    }

    // Compares the keys used by the rows with the named keys in both directions, so the two sets
    // must be equal. Later tests lean on this when they look a key up in names to learn whether a
    // holiday is held.
    void everyKeyHasBothTitles()
    {
        QSet<QString> keys;
        const QJsonObject byCountry = holidays.value("regions").toObject();
        for (const QJsonValue &years : byCountry) {
            for (const QJsonValue &rows : years.toObject()) {
                for (const QJsonValue &row : rows.toArray())
                    keys.insert(row.toArray().at(1).toString());
            }
        }
        // A lower bound against a hollow pass: with no keys collected, the loop below would check
        // nothing and succeed.
        QVERIFY(keys.size() > 100);
        for (const QString &key : keys) {
            const QJsonArray titles = names.value(key).toArray();
            QVERIFY2(titles.size() == 2, qPrintable(key));
            QVERIFY2(hasHan(titles.at(0).toString()), qPrintable(key + ": no Chinese title"));
            // An English title containing Chinese characters is refused too, which also catches a
            // pair entered in the wrong order.
            const QString english = titles.at(1).toString();
            QVERIFY2(!english.trimmed().isEmpty() && !hasHan(english), qPrintable(key + ": no English title"));
        }
        // Names of keys that no row uses would only bloat the file.
        for (auto it = names.begin(); it != names.end(); ++it)
            QVERIFY2(keys.contains(it.key()), qPrintable(it.key() + " is named but never used"));
    }

    void regionsAreGroupedAndNamed()
    {
        QCOMPARE(regions.value("schema").toInt(), 1);
        const QJsonObject groups = regions.value("groups").toObject();
        // These five groups must exist; further ones are allowed, provided they carry both names
        // as checked below.
        for (const char *id : {"china", "north-america", "asia-pacific", "europe", "south-america"})
            QVERIFY2(groups.contains(id), id);
        for (const QJsonValue &group : groups) {
            QVERIFY(hasHan(group.toObject().value("zh-Hans").toString()));
            QVERIFY(!group.toObject().value("en").toString().isEmpty());
        }
        const QJsonArray list = regions.value("regions").toArray();
        // The same count is expected three times in loadsThroughTheCatalogue, so adding or
        // removing a region means updating each place.
        QCOMPARE(list.size(), 68);
        QSet<QString> codes;
        for (const QJsonValue &value : list) {
            const QJsonObject region = value.toObject();
            const QString code = region.value("code").toString();
            QVERIFY2(QRegularExpression("^[A-Z]{2}$").match(code).hasMatch(), qPrintable(code));
            QVERIFY2(!codes.contains(code), qPrintable(code + " listed twice"));
            codes.insert(code);
            QVERIFY2(groups.contains(region.value("group").toString()), qPrintable(code));
            QVERIFY2(hasHan(region.value("zh-Hans").toString()), qPrintable(code));
            QVERIFY2(!region.value("en").toString().isEmpty(), qPrintable(code));
        }
        QCOMPARE(list.first().toObject().value("code").toString(), QStringLiteral("CN"));
        const QStringList held = holidays.value("regions").toObject().keys();
        // Compared as sets, since the list has a display order of its own. A region listed without
        // holidays fails, and so do holidays for a region that is not listed.
        QCOMPARE(QSet<QString>(held.begin(), held.end()), codes);
    }

    void everyRegionHasRowsForEveryYear()
    {
        const QJsonObject byCountry = holidays.value("regions").toObject();
        for (auto country = byCountry.begin(); country != byCountry.end(); ++country) {
            for (int year = firstYear; year <= lastYear; ++year) {
                const QList<Row> rows = rowsOf(holidays, country.key(), year);
                // Under martial law Ukraine's holidays are working days: marked, never off.
                const int wanted = country.key() == QLatin1String("UA") ? 0 : 1;
                // any_of is false for an empty list, so a region with no rows at all for a year
                // fails the same check as one with rows of the wrong kind.
                const bool anyHoliday =
                    std::any_of(rows.begin(), rows.end(), [&](const Row &r) { return r.flag == wanted; });
                QVERIFY2(anyHoliday,
                         qPrintable(QStringLiteral("%1 %2 has no public holiday").arg(country.key()).arg(year)));
            }
        }
    }

    void chinaSpringFestival2026FollowsTheNotice()
    {
        const QList<Row> rows = rowsOf(holidays, "CN", 2026, "spring-festival");
        // The lists overlap: a row with flag 1 goes into both off and main, one with flag 2 only
        // into off, and one with flag 3 only into working.
        QList<QDate> off, working, main;
        for (const Row &r : rows) {
            if (r.flag == 1 || r.flag == 2)
                off.append(r.date);
            if (r.flag == 1)
                main.append(r.date);
            if (r.flag == 3)
                working.append(r.date);
            QVERIFY(!r.estimated);
        }
        QList<QDate> nineDays;
        // Counts 15 to 23 February with both ends included, which makes nine days.
        for (QDate d(2026, 2, 15); d <= QDate(2026, 2, 23); d = d.addDays(1))
            nineDays.append(d);
        // List comparison respects order, so the rows must stand in date order in the file as well
        // as cover every day without a gap or a repeat.
        QCOMPARE(off, nineDays);
        QCOMPARE(main, QList<QDate>{QDate(2026, 2, 17)});
        QCOMPARE(working, (QList<QDate>{QDate(2026, 2, 14), QDate(2026, 2, 28)}));
        for (const QDate &d : working)
            QCOMPARE(d.dayOfWeek(), int(Qt::Saturday));
    }

    void chinaEstimatesBeyondThePublishedYears()
    {
        // The first year whose dates are estimates. It fits the 2026 test above, where no row may
        // be marked as estimated.
        QCOMPARE(holidays.value("estFrom").toObject().value("CN").toInt(), 2027);
        // No make-up working days can be known before the notice; the statutory days are.
        for (int year = 2027; year <= lastYear; ++year) {
            const QList<Row> rows = rowsOf(holidays, "CN", year);
            QVERIFY(std::none_of(rows.begin(), rows.end(), [](const Row &r) { return r.flag == 3; }));
            // Counts rows of any flag. These exact sizes also keep the none_of above from passing
            // on an empty year.
            QCOMPARE(rowsOf(holidays, "CN", year, "spring-festival").size(), 4);
            QCOMPARE(rowsOf(holidays, "CN", year, "national-day").size(), 3);
        }
        QVERIFY(!rowsOf(holidays, "CN", 2026, "national-day").isEmpty());
    }

    void lunarHolidaysMatchTheLunarTable_data()
    {
        // Lunar month and day are given as numbers, and the test turns them into a Gregorian date
        // for each covered year. A new row thus needs no dates of its own, only a key the country
        // holds in all six years.
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("lunarMonth");
        QTest::addColumn<int>("lunarDay");
        QTest::newRow("CN spring festival") << "CN"
                                            << "spring-festival" << 1 << 1;
        QTest::newRow("CN lantern") << "CN"
                                    << "lantern-festival" << 1 << 15;
        QTest::newRow("CN dragon boat") << "CN"
                                        << "dragon-boat-festival" << 5 << 5;
        QTest::newRow("CN qixi") << "CN"
                                 << "qixi-festival" << 7 << 7;
        QTest::newRow("CN mid-autumn") << "CN"
                                       << "mid-autumn-festival" << 8 << 15;
        QTest::newRow("CN double ninth") << "CN"
                                         << "double-ninth-festival" << 9 << 9;
        QTest::newRow("HK chinese new year") << "HK"
                                             << "chinese-new-year" << 1 << 1;
        QTest::newRow("TW chinese new year") << "TW"
                                             << "chinese-new-year" << 1 << 1;
        QTest::newRow("SG chinese new year") << "SG"
                                             << "chinese-new-year" << 1 << 1;
        QTest::newRow("TW mid-autumn") << "TW"
                                       << "mid-autumn-festival" << 8 << 15;
    }

    void lunarHolidaysMatchTheLunarTable()
    {
        QFETCH(QString, country);
        QFETCH(QString, key);
        QFETCH(int, lunarMonth);
        QFETCH(int, lunarDay);
        const LunarCalendar &lunar = LunarCalendar::shared();
        // The expected dates come from the model's table, so without it there would be nothing to
        // compare with.
        QVERIFY(lunar.hasTable());
        for (int year = firstYear; year <= lastYear; ++year) {
            const std::optional<QDate> expected = lunar.gregorianDate(LunarDate{year, lunarMonth, false, lunarDay});
            QVERIFY(expected);
            // The day itself: the holiday row, or the observance row where the region keeps it
            // only as a marked day (Hong Kong when it falls on a Sunday).
            QList<QDate> shown;
            // Looks in the Gregorian year of the converted date, not in the lunar year. The two
            // agree for the months listed above, but a day late in the twelfth month falls in the
            // following January or February; a row for one would also ask for data past lastYear.
            for (const Row &r : rowsOf(holidays, country, expected->year(), key)) {
                // A flag 1 row counts whatever its date, and the check below only asks that the
                // expected day is among them. Days off with flag 2 and working days with flag 3 do
                // not count, even on the right date.
                if (r.flag == 1 || (r.flag == 0 && r.date == *expected))
                    shown.append(r.date);
            }
            QVERIFY2(shown.contains(*expected),
                     qPrintable(QStringLiteral("%1 %2 %3: expected %4")
                                    .arg(country, key)
                                    .arg(year)
                                    .arg(expected->toString(Qt::ISODate))));
        }
    }

    // These dates are written out by hand and do not pass through LunarCalendar, so an error
    // shared by the lunar table and the shipped file would still show up here.
    void knownLunarDates_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("date");
        QTest::newRow("spring festival 2025") << "CN"
                                              << "spring-festival" << QDate(2025, 1, 29);
        QTest::newRow("spring festival 2026") << "CN"
                                              << "spring-festival" << QDate(2026, 2, 17);
        // A new moon minutes before midnight in China: ICU's calendar says 7 February.
        QTest::newRow("spring festival 2027") << "CN"
                                              << "spring-festival" << QDate(2027, 2, 6);
        QTest::newRow("spring festival 2030") << "CN"
                                              << "spring-festival" << QDate(2030, 2, 3);
        QTest::newRow("mid-autumn 2026") << "CN"
                                         << "mid-autumn-festival" << QDate(2026, 9, 25);
        // Korea reckons the same new moon in its own time zone, an hour later: 7 February.
        QTest::newRow("seollal 2027") << "KR"
                                      << "korean-new-year" << QDate(2027, 2, 7);
    }

    void knownLunarDates()
    {
        QFETCH(QString, country);
        QFETCH(QString, key);
        QFETCH(QDate, date);
        QList<QDate> main;
        for (const Row &r : rowsOf(holidays, country, date.year(), key)) {
            if (r.flag == 1)
                main.append(r.date);
        }
        // Stricter than the table test: the key must have exactly one flag 1 row in that year. The
        // other days of a longer break therefore have to carry a different flag.
        QCOMPARE(main, QList<QDate>{date});
    }

    void solemnDaysAreHeld_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("key");
        // Keys that the theme registry shows in the quiet look.
        QTest::newRow("cn nanjing") << "CN"
                                    << "nanjing-memorial";
        QTest::newRow("us memorial") << "US"
                                     << "memorial-day";
        QTest::newRow("ca truth") << "CA"
                                  << "truth-reconciliation";
        QTest::newRow("ca remembrance") << "CA"
                                        << "remembrance-day";
        QTest::newRow("kr memorial") << "KR"
                                     << "hyeonchungil";
        QTest::newRow("hr remembrance") << "HR"
                                        << "remembrance-day";
        QTest::newRow("si remembrance") << "SI"
                                        << "remembrance-day";
        QTest::newRow("ar truth") << "AR"
                                  << "truth-justice";
        QTest::newRow("ar malvinas") << "AR"
                                     << "malvinas";
        QTest::newRow("au anzac") << "AU"
                                  << "anzac-day";
        QTest::newRow("nz anzac") << "NZ"
                                  << "anzac-day";
        QTest::newRow("fr armistice") << "FR"
                                      << "armistice-day";
    }

    // Asks only that each covered year has a row for the key. The flag is ignored, so a solemn day
    // that is not a day off passes too.
    void solemnDaysAreHeld()
    {
        QFETCH(QString, country);
        QFETCH(QString, key);
        for (int year = firstYear; year <= lastYear; ++year)
            QVERIFY2(!rowsOf(holidays, country, year, key).isEmpty(), qPrintable(QString::number(year)));
    }

    void themeOverridesNameSelectableThemes()
    {
        const QJsonObject themes = readObject("themes.json");
        QCOMPARE(themes.value("schema").toInt(), 1);
        QVERIFY(themes.value("rev").isDouble());
        // A list kept by hand in this test. Overriding a holiday with a theme not named here fails
        // until the theme is added.
        const QSet<QString> selectable{"birthday",   "anniversary", "christmas",    "halloween",  "newyear",
                                       "minimal",    "wedding",     "travel",       "graduation", "baby",
                                       "pet",        "home",        "exam",         "concert",    "sports",
                                       "wish",       "payday",      "retirement",   "newcar",     "wellness",
                                       "renewal",    "valentines",  "thanksgiving", "easter",     "lunar-new-year",
                                       "mid-autumn", "mothers-day", "fathers-day",  "reunion",    "romance",
                                       "launch",     "camping"};
        const QJsonObject overrides = themes.value("overrides").toObject();
        for (const char *key :
             {"spring-festival", "mid-autumn-festival", "christmas-day", "halloween", "new-years-day"})
            QVERIFY2(overrides.contains(key), key);
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            QVERIFY2(selectable.contains(it.value().toString()), qPrintable(it.key()));
            // Keys are looked up lower-cased; a bare key must be a held holiday key.
            QCOMPARE(it.key(), it.key().toLower());
            // An override key may carry a country prefix: "us:memorial-day" gives "memorial-day",
            // while a key without a colon comes back whole.
            const QString bare = it.key().section(':', -1);
            QVERIFY2(names.contains(bare), qPrintable(it.key()));
        }
    }

    void featuredFilesAreRealDatedEvents_data()
    {
        QTest::addColumn<QString>("region");
        // Each name doubles as the file name under featured/ and as the value of the "region"
        // field inside that file. A file not listed here is not checked by this test.
        for (const char *region : {"global", "US", "GB", "CA", "AU", "DE", "FR"})
            QTest::newRow(region) << QString::fromLatin1(region);
    }

    void featuredFilesAreRealDatedEvents()
    {
        QFETCH(QString, region);
        // The test function runs once per data row, so the set is static to carry ids from one
        // file to the next. That makes an id unique across all the files, not just within its own.
        static QSet<QString> idsSoFar;
        const QJsonObject file = readObject("featured/" + region + ".json");
        QCOMPARE(file.value("schema").toInt(), 1);
        QVERIFY(file.value("rev").isDouble());
        QCOMPARE(file.value("region").toString(), region);
        const QJsonArray events = file.value("events").toArray();
        QVERIFY(!events.isEmpty());
        const QSet<QString> categories{"sports", "sky", "culture", "film", "tech", "civic"};
        for (const QJsonValue &value : events) {
            const QJsonObject e = value.toObject();
            const QString id = e.value("id").toString();
            QVERIFY2(!id.isEmpty() && !idsSoFar.contains(id), qPrintable(id));
            idsSoFar.insert(id);
            const QString text = e.value("date").toString();
            QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(text).hasMatch(), qPrintable(id));
            const QDate date = QDate::fromString(text, Qt::ISODate);
            // The pattern above still lets "2027-02-30" through, and isValid rejects it. The lower
            // bound of 1 January 2027 is also what allows featuredLoadsThroughTheCatalogue to
            // expect every event when it asks from that day.
            QVERIFY2(date.isValid() && date >= QDate(2027, 1, 1), qPrintable(id));
            QVERIFY2(categories.contains(e.value("category").toString()), qPrintable(id));
            QVERIFY2(!e.value("title").toObject().value("en").toString().isEmpty(), qPrintable(id));
            QVERIFY2(hasHan(e.value("title").toObject().value("zh-Hans").toString()), qPrintable(id));
            QVERIFY2(e.value("source").toString().size() > 10, qPrintable(id));
            // Both fields may be left out, but when present they must have the right type:
            // "approx" written as the string "true" fails.
            QVERIFY2(!e.contains("approx") || e.value("approx").isBool(), qPrintable(id));
            QVERIFY2(!e.contains("themeId") || e.value("themeId").isString(), qPrintable(id));
        }
        if (region == "global") {
            // Date and title must match on the same event; two events that each satisfy one half
            // are not enough.
            const bool eclipse = std::any_of(events.begin(), events.end(), [](const QJsonValue &v) {
                return v.toObject().value("date").toString() == "2027-08-02"
                    && v.toObject().value("title").toObject().value("en").toString() == "Total solar eclipse";
            });
            QVERIFY(eclipse);
        }
    }

    void loadsThroughTheCatalogue()
    {
        const HolidayCatalog catalog = HolidayCatalog::loadBundled();
        QCOMPARE(catalog.countryCodes().size(), 68);
        QCOMPARE(catalog.orderedRegions().size(), 68);
        QCOMPARE(catalog.orderedRegions().first().code, QStringLiteral("CN"));
        QStringList groups;
        for (const HolidayRegionGroup &g : catalog.regionGroups())
            groups.append(g.id);
        // Only the first five groups and their order are fixed, so a further group may follow
        // them.
        QCOMPARE(groups.mid(0, 5), (QStringList{"china", "north-america", "asia-pacific", "europe", "south-america"}));
        QVERIFY(catalog.themes().has_value());
        // Holds because everyKeyHasBothTitles requires that each used key is named and each named
        // key is used.
        QCOMPARE(catalog.namedHolidayCount(), catalog.holidayKeyCount());
        QCOMPARE(catalog.title("spring-festival", QLocale(QLocale::Chinese, QLocale::China)), QStringLiteral("春节"));
        QCOMPARE(catalog.title("spring-festival", QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("Spring Festival"));

        // Every region yields holidays over the next year, from any start in the covered span.
        for (const QDateTime &from : {dayIn(2025, 1, 1), dayIn(2027, 6, 1), dayIn(2029, 12, 31)}) {
            // Filled anew for each start date, so each of the three starts has to reach all
            // regions by itself. The last one, 31 December 2029, leaves 2030 as the year to draw
            // on, the final one covered.
            QSet<QString> seen;
            // One occurrence can stand for several countries at once, so the country lists are
            // merged and not the occurrences counted.
            for (const HolidayOccurrence &o : catalog.upcomingEverywhere(from, QLocale(QLocale::English), shanghai))
                seen.unite(QSet<QString>(o.countries.begin(), o.countries.end()));
            QCOMPARE(seen.size(), 68);
        }
    }

    void chinaBreaksThroughTheCatalogue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("offStart");
        QTest::addColumn<QDateTime>("offEnd");
        QTest::addColumn<QList<QDateTime>>("workdays");
        // The end of a break is the midnight that begins its last day off, not the day after: 15
        // to 23 February is the same nine days that the raw file test lists.
        QTest::newRow("spring festival 2026")
            << "spring-festival" << dayIn(2026, 1, 1) << dayIn(2026, 2, 17) << dayIn(2026, 2, 15) << dayIn(2026, 2, 23)
            << QList<QDateTime>{dayIn(2026, 2, 14), dayIn(2026, 2, 28)};
        QTest::newRow("national day 2026")
            << "national-day" << dayIn(2026, 1, 1) << dayIn(2026, 10, 1) << dayIn(2026, 10, 1) << dayIn(2026, 10, 7)
            << QList<QDateTime>{dayIn(2026, 9, 20), dayIn(2026, 10, 10)};
        // 2025: Mid-Autumn fell inside the National Day break, which still runs to 8 October.
        QTest::newRow("national day 2025")
            << "national-day" << dayIn(2025, 1, 1) << dayIn(2025, 10, 1) << dayIn(2025, 10, 1) << dayIn(2025, 10, 8)
            << QList<QDateTime>{dayIn(2025, 9, 28), dayIn(2025, 10, 11)};
        QTest::newRow("labour day 2026") << "labour-day" << dayIn(2026, 1, 1) << dayIn(2026, 5, 1) << dayIn(2026, 5, 1)
                                         << dayIn(2026, 5, 5) << QList<QDateTime>{dayIn(2026, 5, 9)};
    }

    void chinaBreaksThroughTheCatalogue()
    {
        QFETCH(QString, key);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, offStart);
        QFETCH(QDateTime, offEnd);
        QFETCH(QList<QDateTime>, workdays);
        const HolidayCatalog catalog = HolidayCatalog::loadBundled();
        const auto found =
            occurrence(catalog.upcoming(QStringLiteral("CN"), from, QLocale(QLocale::Chinese), shanghai), key);
        QVERIFY(found);
        // The date is the holiday itself and not the start of the break: for Spring Festival 2026
        // it is 17 February, while the time off starts on the 15th.
        QCOMPARE(found->date, date);
        QCOMPARE(found->type, HolidayType::publicHoliday);
        QVERIFY(!found->isEstimated);
        // Wrapping the expected value gives both sides the same type for QCOMPARE, and a break
        // without a start then fails as a mismatch instead of being dereferenced.
        QCOMPARE(found->offStart, std::optional<QDateTime>(offStart));
        QCOMPARE(found->offEnd, std::optional<QDateTime>(offEnd));
        QCOMPARE(found->workdays, workdays);
        // Reaches the make-up days by a second route, the rules for a whole year, so both answers
        // must agree. The country code is in lower case here and in capitals above, so both
        // spellings have to work.
        const HolidayCatalog::WorkRules rules = catalog.workRules(QStringLiteral("cn"), date.date().year(), shanghai);
        for (const QDateTime &w : workdays)
            QVERIFY(rules.workingDays.contains(w));
    }

    void chinaEstimatedYearThroughTheCatalogue()
    {
        const HolidayCatalog catalog = HolidayCatalog::loadBundled();
        const QList<HolidayOccurrence> list =
            catalog.upcoming(QStringLiteral("CN"), dayIn(2027, 1, 1), QLocale(QLocale::English), shanghai);
        const auto spring = occurrence(list, "spring-festival");
        QVERIFY(spring);
        QCOMPARE(spring->date, dayIn(2027, 2, 6));
        QVERIFY(spring->isEstimated);
        // The file still has four rows for this key in 2027, yet for an estimated year the
        // catalogue is expected to report the day alone, without a span of days off or make-up
        // days.
        QVERIFY(!spring->offStart && !spring->offEnd && spring->workdays.isEmpty());
        QCOMPARE(spring->themeId, QStringLiteral("lunar-new-year"));
        // Observances are not estimated: their dates are fixed by the calendar alone.
        const auto eve = occurrence(list, "chinese-new-years-eve");
        // The first operand guards the second: when the key is missing, the check fails before the
        // empty optional is read.
        QVERIFY(eve && !eve->isEstimated);
        const auto nanjing = occurrence(list, "nanjing-memorial");
        QVERIFY(nanjing && nanjing->isSolemn);
        QCOMPARE(nanjing->type, HolidayType::observance);
    }

    void themesThroughTheCatalogue_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("theme");
        QTest::newRow("mid-autumn") << "CN"
                                    << "mid-autumn-festival"
                                    << "mid-autumn";
        QTest::newRow("christmas") << "GB"
                                   << "christmas-day"
                                   << "christmas";
        QTest::newRow("halloween") << "US"
                                   << "halloween"
                                   << "halloween";
        QTest::newRow("new year") << "JP"
                                  << "new-years-day"
                                  << "newyear";
        // Chuseok shares the theme of the Chinese mid-autumn row, so two different holiday keys
        // can lead to one theme.
        QTest::newRow("chuseok") << "KR"
                                 << "chuseok"
                                 << "mid-autumn";
        QTest::newRow("memorial day") << "US"
                                      << "memorial-day"
                                      << "minimal";
    }

    void themesThroughTheCatalogue()
    {
        QFETCH(QString, country);
        QFETCH(QString, key);
        QFETCH(QString, theme);
        const HolidayCatalog catalog = HolidayCatalog::loadBundled();
        // Passes the plain key and the form with a country in front, such as "US:memorial-day",
        // matching the two kinds of key that themes.json may hold.
        QCOMPARE(catalog.resolveTheme(key, country + ':' + key), theme);
    }

    void featuredLoadsThroughTheCatalogue()
    {
        const FeaturedCatalog catalog = FeaturedCatalog::loadBundled(shanghai);
        // The sum over the regions is the yardstick for the two counts below, so adding events to
        // a file needs no change here.
        qsizetype fileEvents = 0;
        for (const QList<FeaturedEvent> &events : catalog.eventsByRegion())
            fileEvents += events.size();
        // One entry for each of the seven files named in featuredFilesAreRealDatedEvents_data; a
        // new featured file changes both places.
        QCOMPARE(catalog.eventsByRegion().size(), 7);
        QCOMPARE(catalog.totalEventCount(), fileEvents); // no id is shared between files
        // Every shipped event lies ahead of the first day of 2027.
        QCOMPARE(catalog.allUpcoming(std::nullopt, dayIn(2027, 1, 1), shanghai).size(), fileEvents);

        // The catalogue is asked with a "featured:" prefix in front of the id.
        const auto eclipse = catalog.event(QStringLiteral("featured:sky-2027-08-02-total-solar-eclipse"));
        QVERIFY(eclipse);
        QCOMPARE(eclipse->region, FeaturedRegion::global);
        QCOMPARE(eclipse->date, dayIn(2027, 8, 2));
        // The two theme lookups give different kinds of value: this one is built on the event's
        // category, while wireThemeId below yields "sports", one of the selectable themes listed
        // earlier.
        QCOMPARE(eclipse->artThemeId(), QStringLiteral("category:sky"));
        QVERIFY(!eclipse->approx);
        QCOMPARE(eclipse->title.value(QLocale(QLocale::Chinese, QLocale::China)), QStringLiteral("日全食"));

        const auto final = catalog.event(QStringLiteral("featured:rwc-2027-final"));
        QVERIFY(final);
        QCOMPARE(final->region, FeaturedRegion::AU);
        QCOMPARE(final->wireThemeId(), QStringLiteral("sports"));
        // Approximate dates are marked as such.
        const auto perseids = catalog.event(QStringLiteral("featured:sky-2027-perseids"));
        QVERIFY(perseids && perseids->approx);
    }

    void dataSourcesAreAttributed()
    {
        const QJsonObject sources = holidays.value("sources").toObject();
        for (const char *name : {"date-holidays", "chinese-days", "holiday-calendar", "astronomy-engine"}) {
            // Each source entry must point to the licence folder, and the file opened next must be
            // there under the source's own name. Renaming a source therefore means renaming its
            // licence file.
            QVERIFY2(sources.value(name).toString().contains("LICENSES/"), name);
            QFile licence(QDir(catalogDir()).filePath(QStringLiteral("LICENSES/%1.txt").arg(name)));
            // The size is read only once the file has opened, and the bound of 500 bytes rejects
            // an empty or placeholder text.
            QVERIFY2(licence.open(QIODevice::ReadOnly) && licence.size() > 500, name);
        }
        QFile shareAlike(QDir(catalogDir()).filePath("LICENSES/date-holidays.txt"));
        QVERIFY(shareAlike.open(QIODevice::ReadOnly));
        // Looks for this exact wording in the raw bytes, so replacing the licence text with one
        // that spells the name differently fails.
        QVERIFY(shareAlike.readAll().contains("CC BY-SA 4.0"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which is required because the Q_OBJECT class is defined in this source and
// not in a header.
QTEST_GUILESS_MAIN(TestShippedCatalog)
#include "tst_shippedcatalog.moc"
