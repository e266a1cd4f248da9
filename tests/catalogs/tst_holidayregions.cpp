/*
 * Builds HolidayCatalog objects from small JSON texts and checks the order of regions and groups,
 * the names and titles for a locale, and the default country. The helpers at the top assemble a
 * regions file and reduce the catalogue's lists to plain ids and codes, which QCOMPARE can compare
 * and print. For the table-driven tests, Qt Test runs the slot ending in _data first, then calls
 * its partner once for each row. No catalogue outlives the call that built it, so rows do not
 * affect one another.
 */
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"
#include "tests/catalogs/CatalogTestData.h"

#include <QtTest>

using namespace CatalogTestData;

namespace {
// Both arguments are spliced in as raw JSON, so they have to be complete values: an object such as
// {} for the groups, an array such as [] for the regions.
QByteArray regionsFile(const QByteArray &groups, const QByteArray &regions)
{
    return QByteArray(R"({"schema": 1, "rev": 1, "groups": )") + groups + R"(, "regions": )" + regions + "}";
}

// Both names are derived from the code, which lets a test tell a catalogue name from a platform
// name: FR gives Region FR, not France.
QByteArray region(const char *code, const char *group = "europe")
{
    const QByteArray c(code);
    return "{\"code\": \"" + c + "\", \"zh-Hans\": \"区" + c + "\", \"en\": \"Region " + c + "\", \"group\": \"" + group
        + "\"}";
}

const QByteArray threeCountries = holidays(R"({"US": {}, "FR": {}, "DE": {}})");

QStringList groupIds(const HolidayCatalog &catalog)
{
    QStringList ids;
    for (const HolidayRegionGroup &g : catalog.regionGroups())
        ids.append(g.id);
    return ids;
}

QStringList regionCodes(const HolidayCatalog &catalog)
{
    QStringList codes;
    for (const HolidayRegionOption &o : catalog.orderedRegions())
        codes.append(o.code);
    return codes;
}
}

class TestHolidayRegions : public QObject
{
    Q_OBJECT
private slots:
    void groupOrder_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("expected");
        // The ids china and europe are preferred and keep a fixed order; africa and oceania are
        // not, so they follow alphabetically wherever the file put them.
        QTest::newRow("preferred first, then ascending") << QStringList{"europe", "oceania", "china", "africa"}
                                                         << QStringList{"china", "europe", "africa", "oceania"};
        QTest::newRow("no preferred id") << QStringList{"zeta", "alpha", "mid"} << QStringList{"alpha", "mid", "zeta"};
        // Fixes the order of these five ids. It is not alphabetical, as north-america stands
        // before asia-pacific, so a plain sort would fail here.
        QTest::newRow("all preferred") << QStringList{
            "south-america", "europe", "asia-pacific", "north-america",
            "china"} << QStringList{"china", "north-america", "asia-pacific", "europe", "south-america"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void groupOrder()
    {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, expected);
        QByteArray groups = "{";
        // The size is 1 while only the opening brace is there, so the first entry gets no comma
        // and later ones do. An empty list leaves {}, which is still valid JSON.
        for (const QString &id : ids)
            groups +=
                QByteArray(groups.size() > 1 ? ", " : "") + quoted(id.toUtf8()) + R"(: {"zh-Hans": "组", "en": "G"})";
        groups += "}";
        const HolidayCatalog catalog(threeCountries, std::nullopt, regionsFile(groups, "[" + region("US") + "]"));
        QCOMPARE(groupIds(catalog), expected);
        QCOMPARE(catalog.orderedRegions().size(), 1);
    }

    void regionListKeepsFileOrderAndDuplicates()
    {
        // US appears twice with different names and groups, ZZ is no held country, and none of the
        // groups named here is declared. All four entries must still come through.
        const QByteArray regions = "[" + region("US", "north-america") + ", " + region("FR") + ", "
            + region("ZZ", "nowhere") + ", " + R"({"code": "US", "zh-Hans": "美国", "en": "USA", "group": "europe"})"
            + "]";
        const HolidayCatalog catalog(threeCountries, std::nullopt, regionsFile("{}", regions));
        QCOMPARE(regionCodes(catalog), QStringList({"US", "FR", "ZZ", "US"}));
        QVERIFY(catalog.regionGroups().isEmpty());
        // The later entry of a duplicate wins, in lookups and in ordering.
        QCOMPARE(catalog.regionOption(QStringLiteral("us"))->en, QStringLiteral("USA"));
        // US stands at positions 0 and 3, FR at 1. Counting the later US puts FR first; counting
        // the earlier one would give US, FR.
        QCOMPARE(catalog.orderedCountries({"US", "FR"}), QStringList({"FR", "US"}));
        // Sorted, from holidays.json alone.
        QCOMPARE(catalog.countryCodes(), QStringList({"DE", "FR", "US"}));
    }

    void regionListWithoutRegionsFile()
    {
        // Without a regions file the options are made from the held countries and sorted by code,
        // so US, DE, XY comes out as DE, US, XY.
        const HolidayCatalog catalog(holidays(R"({"US": {}, "DE": {}, "XY": {}})"));
        QCOMPARE(regionCodes(catalog), QStringList({"DE", "US", "XY"}));
        QVERIFY(catalog.regionGroups().isEmpty());
        const HolidayRegionOption de = *catalog.regionOption(QStringLiteral("DE"));
        // Such an option carries the group id other although no group is listed, so a caller
        // looking up an option's group must expect to find none.
        QCOMPARE(de.group, QStringLiteral("other"));
        QCOMPARE(de.en, QStringLiteral("Germany"));
        QCOMPARE(de.zhHans, QStringLiteral("德国"));
        // A code the locale data do not know keeps the code as its names.
        const HolidayRegionOption xy = *catalog.regionOption(QStringLiteral("XY"));
        QCOMPARE(xy.en, QStringLiteral("XY"));
        QCOMPARE(xy.zhHans, QStringLiteral("XY"));
    }

    // The first three rows take the name from the regions file, which lists US only. The others
    // fall back on the platform's locale data, and a code unknown there comes back in upper case.
    void countryNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("catalogue name, English") << "us"
                                                 << "en_US"
                                                 << "Region US";
        QTest::newRow("catalogue name, Chinese") << "US"
                                                 << "zh_CN"
                                                 << "区US";
        QTest::newRow("catalogue name, Traditional Chinese") << "US"
                                                             << "zh_TW"
                                                             << "区US";
        QTest::newRow("platform name") << "jp"
                                       << "en_GB"
                                       << "Japan";
        QTest::newRow("platform name in German") << "JP"
                                                 << "de_DE"
                                                 << "Japan";
        // Shows that the fallback name is in the locale's language, as Japan is spelt alike in
        // English and German. DE is held but not in the regions file, hence the platform name.
        QTest::newRow("platform name in French") << "DE"
                                                 << "fr_FR"
                                                 << "Allemagne";
        QTest::newRow("unknown code") << "xy"
                                      << "en_US"
                                      << "XY";
    }
    void countryNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const HolidayCatalog catalog(threeCountries, std::nullopt, regionsFile("{}", "[" + region("US") + "]"));
        QCOMPARE(catalog.countryName(code, QLocale(locale)), expected);
    }

    // The catalogue holds US, DE and CN. A held region other than CN wins; otherwise Chinese goes
    // to SG or TW by script and the other languages here to US.
    void defaultCountry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("held region") << "de_DE"
                                     << "DE";
        QTest::newRow("region not held, English") << "en_AU"
                                                  << "US";
        QTest::newRow("region not held, French") << "fr_BE"
                                                 << "US";
        // CN is held and still refused as a default. SG is returned although it is not held, so
        // callers cannot assume that the default is among countryCodes().
        QTest::newRow("CN never, Simplified") << "zh_CN"
                                              << "SG";
        QTest::newRow("CN never, Traditional script") << "zh_Hant_CN"
                                                      << "TW";
        QTest::newRow("Traditional without a held region") << "zh_Hant_HK"
                                                           << "TW";
        QTest::newRow("C locale") << "C"
                                  << "US";
    }
    void defaultCountry()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const HolidayCatalog catalog(holidays(R"({"US": {}, "DE": {}, "CN": {}})"));
        QCOMPARE(catalog.defaultCountry(QLocale(locale)), expected);
    }

    // The identifier goes in as text because a QLocale fills in what is left out: QLocale("fr")
    // reports France, and FR is held here. Only a region written in the identifier counts, so fr
    // gives US.
    void defaultCountryOfAnIdentifier_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("expected");
        QTest::newRow("held region") << "de-DE"
                                     << "DE";
        QTest::newRow("POSIX form") << "de_DE.UTF-8"
                                    << "DE";
        QTest::newRow("French without a region") << "fr"
                                                 << "US";
        QTest::newRow("English") << "en"
                                 << "US";
        QTest::newRow("Simplified Chinese") << "zh-Hans"
                                            << "SG";
        QTest::newRow("Traditional Chinese without a region") << "zh-Hant"
                                                              << "TW";
        QTest::newRow("CN never") << "zh-Hans-CN"
                                  << "SG";
        QTest::newRow("Chinese of a held region") << "zh-Hans-DE"
                                                  << "DE";
        QTest::newRow("empty") << ""
                               << "US";
    }
    void defaultCountryOfAnIdentifier()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, expected);
        const HolidayCatalog catalog(holidays(R"({"US": {}, "DE": {}, "CN": {}, "FR": {}})"));
        QCOMPARE(catalog.defaultCountry(identifier), expected);
    }

    void orderedCountries_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("expected");
        // Lower-case fr is folded to FR and merges with the later FR, ZZ is dropped because it is
        // not held, and US moves ahead of FR as in the regions file.
        QTest::newRow("case, duplicates, unknown") << QStringList{"fr", "US", "FR", "ZZ"} << QStringList{"US", "FR"};
        QTest::newRow("unlisted countries last, alphabetical")
            << QStringList{"DE", "BE", "AT", "US"} << QStringList{"US", "AT", "BE", "DE"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void orderedCountries()
    {
        QFETCH(QStringList, codes);
        QFETCH(QStringList, expected);
        // regions.json lists US before FR; DE, AT and BE are held but not listed.
        const HolidayCatalog catalog(holidays(R"({"US": {}, "FR": {}, "DE": {}, "AT": {}, "BE": {}})"), std::nullopt,
                                     regionsFile("{}", "[" + region("US") + ", " + region("FR") + "]"));
        QCOMPARE(catalog.orderedCountries(codes), expected);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two names, Chinese") << "both"
                                            << "zh_CN"
                                            << "中文";
        QTest::newRow("two names, Traditional Chinese") << "both"
                                                        << "zh_TW"
                                                        << "中文";
        QTest::newRow("two names, English") << "both"
                                            << "en_US"
                                            << "English";
        QTest::newRow("one name, Chinese") << "one"
                                           << "zh_CN"
                                           << "只有";
        // The entry has a Chinese name only, so the English title is built from the key, as if
        // there were no entry.
        QTest::newRow("one name, English derives") << "one"
                                                   << "en_US"
                                                   << "One";
        // The part before the colon is dropped, hyphens become spaces and each word gets a
        // capital, so ab:new-year-day gives New Year Day.
        QTest::newRow("no entry") << "ab:new-year-day"
                                  << "en_US"
                                  << "New Year Day";
        QTest::newRow("mixed case") << "x:mAY-DAY"
                                    << "en_US"
                                    << "May Day";
        QTest::newRow("empty piece") << "a::b"
                                     << "en_US"
                                     << "B";
        // Nothing is left to build a title from, so the key itself is returned rather than an
        // empty text.
        QTest::newRow("only a colon") << ":"
                                      << "en_US"
                                      << ":";
        // Capitals follow the locale: a Turkish i becomes the dotted İ, where a locale-blind
        // conversion gives I.
        QTest::newRow("Turkish capitals") << "istanbul"
                                          << "tr_TR"
                                          << "İstanbul";
    }
    void titles()
    {
        QFETCH(QString, key);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const HolidayCatalog catalog(threeCountries, names(R"({"both": ["中文", "English"], "one": ["只有"]})"));
        QCOMPARE(catalog.title(key, QLocale(locale)), expected);
    }

    void optionAndGroupNames()
    {
        const HolidayRegionOption option{"DE", "德国", "Germany", "europe"};
        const HolidayRegionGroup group{"europe", "欧洲", "Europe"};
        QCOMPARE(option.name(QLocale(QStringLiteral("zh_TW"))), QStringLiteral("德国"));
        QCOMPARE(option.name(QLocale(QStringLiteral("en_US"))), QStringLiteral("Germany"));
        QCOMPARE(option.alternateName(QLocale(QStringLiteral("en_US"))), QStringLiteral("德国"));
        QCOMPARE(option.alternateName(QLocale(QStringLiteral("zh_CN"))), QStringLiteral("Germany"));
        QCOMPARE(option.alternateName(QLocale::c()), QStringLiteral("德国"));
        QCOMPARE(group.name(QLocale(QStringLiteral("zh_Hant_TW"))), QStringLiteral("欧洲"));
        QCOMPARE(group.name(QLocale(QStringLiteral("fr_FR"))), QStringLiteral("Europe"));
        // Round trips of the two JSON forms.
        QCOMPARE(HolidayRegionOption::fromJson(JsonReader(option.toJson())), option);
        QCOMPARE(HolidayRegionGroup::fromJson(JsonReader(group.toJson())), group);
        // The two types write the Chinese name under different keys, although the regions file
        // uses zh-Hans for both. The round trips would still pass if writer and reader changed
        // together, so the spelling is pinned here.
        QVERIFY(option.toJson().contains(QStringLiteral("zh-Hans")));
        QVERIFY(group.toJson().contains(QStringLiteral("zhHans")));
    }
};

// Creates no GUI application, so no display is needed. The .moc include must follow because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestHolidayRegions)
#include "tst_holidayregions.moc"
