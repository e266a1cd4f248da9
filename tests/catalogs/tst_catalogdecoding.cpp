#include "QuorlinMacCore/catalogs/FeaturedCatalog.h"
#include "QuorlinMacCore/catalogs/HolidayCatalogFormats.h"
#include "QuorlinMacCore/common/JsonReader.h"

#include <QtTest>

namespace {
// What decoding a catalogue file says: "ok", or the failure with its path.
QString decoded(const QString &file, const QByteArray &json)
{
    try {
        if (file == u"holidays")
            HolidayPayload::decode(json);
        else if (file == u"names")
            HolidayLabels::decode(json);
        else if (file == u"regions")
            HolidayRegionsPayload::decode(json);
        else if (file == u"themes")
            HolidayThemesPayload::decode(json);
        else
            FeaturedCatalog::RegionPayload::decode(json);
    } catch (const JsonDecodeError &error) {
        return QString::fromStdString(error.what());
    }
    return QStringLiteral("ok");
}
}

// The catalogue files read as they come: each failure names its file and path, a later member of the
// same name replaces an earlier one, and of several faults the one reported is the one a whole parsed
// document would have shown first.
class TestCatalogDecoding : public QObject
{
    Q_OBJECT
private slots:
    void failures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("failure");
        QTest::newRow("flags missing")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "regions": {}})")
            << QStringLiteral(R"(holidays.flags: missing)");
        QTest::newRow("rev as text")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": "1", "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}})")
            << QStringLiteral(R"(holidays.rev: expected integer, found string)");
        QTest::newRow("fields fail in reading order")
            << "holidays"
            << QByteArray(
                   R"({"rev": "x", "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}, "schema": "y"})")
            << QStringLiteral(R"(holidays.schema: expected integer, found string)");
        QTest::newRow("rev with a fraction")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1.5, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}})")
            << QStringLiteral(R"(holidays.rev: expected a whole number in 64 bits)");
        QTest::newRow("year as text")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, "2028"], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}})")
            << QStringLiteral(R"(holidays.years[1]: expected integer, found string)");
        QTest::newRow("estFrom as text")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {"US": "2027"}, "sources": {}, "flags": {}, "regions": {}})")
            << QStringLiteral(R"(holidays.estFrom.US: expected integer, found string)");
        QTest::newRow("flag 4")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [["0101", "new-year", 4]]}}})")
            << QStringLiteral(R"(holidays.regions.US.2026[0][2]: unknown flag 4)");
        QTest::newRow("short row outranks its elements")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [["0101", "k", 1], [101, "k"]]}}})")
            << QStringLiteral(R"(holidays.regions.US.2026[1]: a row needs at least three elements)");
        QTest::newRow("first failing element")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [["0101", 7, "1"]]}}})")
            << QStringLiteral(R"(holidays.regions.US.2026[0][1]: expected string, found number)");
        QTest::newRow("row as object")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [{"md": "0101"}]}}})")
            << QStringLiteral(R"(holidays.regions.US.2026[0]: expected array, found object)");
        QTest::newRow("estimated null")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [["0101", "k", 1, null]]}}})")
            << QStringLiteral(R"(holidays.regions.US.2026[0][3]: expected integer, found null)");
        QTest::newRow("map keys fail in key order")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [[1]]}, "CN": {"2027": [[2]], "2026": {}}}})")
            << QStringLiteral(R"(holidays.regions.CN.2026: expected array, found object)");
        QTest::newRow("years not an object")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": []}})")
            << QStringLiteral(R"(holidays.regions.US: expected object, found array)");
        QTest::newRow("duplicate: the last valid member counts")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": "x", "rev": 2, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}})")
            << QStringLiteral(R"(ok)");
        QTest::newRow("duplicate: the last failing member counts")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 2, "rev": "x", "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}})")
            << QStringLiteral(R"(holidays.rev: expected integer, found string)");
        QTest::newRow("duplicate map key: the last counts")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [[1]]}, "US": {"2026": [["0101", "k", 1]]}}})")
            << QStringLiteral(R"(ok)");
        QTest::newRow("syntax outranks shape")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {"US": {"2026": [[1]]}}, "extra": [1,})")
            << QStringLiteral(R"(holidays: not JSON (expected a value at 156))");
        QTest::newRow("text after the value")
            << "holidays"
            << QByteArray(
                   R"({"schema": "x", "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}} x)")
            << QStringLiteral(R"(holidays: not JSON (text after the value at 125))");
        QTest::newRow("cut short") << "holidays" << QByteArray(R"({"schema": 1,)")
                                   << QStringLiteral(R"(holidays: not JSON (unexpected end of text at 13))");
        QTest::newRow("top-level array") << "holidays" << QByteArray(R"([])")
                                         << QStringLiteral(R"(holidays: expected an object at the top level)");
        QTest::newRow("unknown member skipped whole")
            << "holidays"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, "flags": {}, "regions": {}, "unknown": {"deep": [[{"x": null}]]}})")
            << QStringLiteral(R"(ok)");
        QTest::newRow("names entry not a list") << "names" << QByteArray(R"({"names": {"k": "En"}})")
                                                << QStringLiteral(R"(names.names.k: expected array, found string)");
        QTest::newRow("name not a string") << "names" << QByteArray(R"({"names": {"k": ["a", 2]}})")
                                           << QStringLiteral(R"(names.names.k[1]: expected string, found number)");
        QTest::newRow("names schema as text") << "names" << QByteArray(R"({"schema": "1", "names": {}})")
                                              << QStringLiteral(R"(names.schema: expected integer, found string)");
        QTest::newRow("null optionals and a repeated name")
            << "names" << QByteArray(R"({"schema": null, "rev": null, "names": {"k": ["中", "En"], "k": ["x", "y"]}})")
            << QStringLiteral(R"(ok)");
        QTest::newRow("region without group")
            << "regions"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "groups": {}, "regions": [{"code": "US", "zh-Hans": "美国", "en": "US"}]})")
            << QStringLiteral(R"(regions.regions[0].group: missing)");
        QTest::newRow("group without en")
            << "regions"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "groups": {"g": {"zh-Hans": "组"}}, "regions": [{"code": "US", "zh-Hans": "美国", "en": "US", "group": "g"}]})")
            << QStringLiteral(R"(regions.groups.g.en: missing)");
        QTest::newRow("group not an object")
            << "regions" << QByteArray(R"({"schema": 1, "rev": 1, "groups": {"g": []}, "regions": []})")
            << QStringLiteral(R"(regions.groups.g: expected object, found array)");
        QTest::newRow("studio not an object")
            << "themes" << QByteArray(R"({"schema": 1, "rev": 1, "overrides": {}, "studio": []})")
            << QStringLiteral(R"(themes.studio: expected object, found array)");
        QTest::newRow("studio null") << "themes"
                                     << QByteArray(R"({"schema": 1, "rev": 1, "overrides": {}, "studio": null})")
                                     << QStringLiteral(R"(ok)");
        QTest::newRow("gradient element not a string")
            << "themes"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "overrides": {}, "studio": {"schema": 1, "visuals": {"v": {"name": "n", "fallbackThemeId": "f", "mode": "m", "bg": "b", "accent": "a", "gradient": ["x", 1]}}, "bindings": {}}})")
            << QStringLiteral(R"(themes.studio.visuals.v.gradient[1]: expected string, found number)");
        QTest::newRow("override not a string")
            << "themes" << QByteArray(R"({"schema": 1, "rev": 1, "overrides": {"a": 1}})")
            << QStringLiteral(R"(themes.overrides.a: expected string, found number)");
        QTest::newRow("unknown region") << "featured"
                                        << QByteArray(R"({"schema": 1, "rev": 1, "region": "JP", "events": []})")
                                        << QStringLiteral(R"(featured.region: unknown value "JP")");
        QTest::newRow("unknown category")
            << "featured"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "region": "US", "events": [{"id": "a", "date": "2027-01-01", "category": "party", "title": {"en": "A"}, "source": "s"}]})")
            << QStringLiteral(R"(featured.events[0].category: unknown value "party")");
        QTest::newRow("title without en")
            << "featured"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "region": "US", "events": [{"id": "a", "date": "2027-01-01", "category": "sky", "title": {"zh-Hans": "A"}, "source": "s"}]})")
            << QStringLiteral(R"(featured.events[0].title.en: missing)");
        QTest::newRow("title zh-Hans not a string")
            << "featured"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "region": "US", "events": [{"id": "a", "date": "2027-01-01", "category": "sky", "title": {"en": "A", "zh-Hans": 3}, "source": "s", "approx": "yes"}]})")
            << QStringLiteral(R"(featured.events[0].title.zh-Hans: expected string, found number)");
        QTest::newRow("null optional event fields")
            << "featured"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "region": "US", "events": [{"id": "a", "date": "2027-01-01", "category": "sky", "title": {"en": "A"}, "source": "s", "approx": null, "themeId": null}]})")
            << QStringLiteral(R"(ok)");
        QTest::newRow("approx as number")
            << "featured"
            << QByteArray(
                   R"({"schema": 1, "rev": 1, "region": "US", "events": [{"id": "a", "date": "2027-01-01", "category": "sky", "title": {"en": "A"}, "source": "s", "approx": 1}]})")
            << QStringLiteral(R"(featured.events[0].approx: expected boolean, found number)");
        QTest::newRow("byte order mark") << "names" << QByteArray("\xEF\xBB\xBF{\"names\": {}}") << "ok";
        QTest::newRow("empty file") << "names" << QByteArray() << "names: not JSON (unexpected end of text at 0)";
        QTest::newRow("deep unknown member")
            << "names" << QByteArray(R"({"names": {}, "x": )") + QByteArray(2000, '[') + QByteArray(2000, ']') + "}"
            << "names: not JSON (nested too deeply at 1042)";
    }
    void failures()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, json);
        QFETCH(QString, failure);
        QCOMPARE(decoded(file, json), failure);
    }

    void lastOfEqualNamesCounts()
    {
        const HolidayPayload holidays = HolidayPayload::decode(
            R"({"schema": 1, "rev": "x", "rev": 2, "generated": "t", "years": [2025, 2028], "estFrom": {}, "sources": {}, )"
            R"("flags": {}, "regions": {"US": {"2026": [[1]]}, "US": {"2026": [["0101", "k", 1, 1]]}}})");
        QCOMPARE(holidays.rev, 2);
        QCOMPARE(holidays.regions.value(QStringLiteral("US")).value(QStringLiteral("2026")).size(), 1);
        QVERIFY(holidays.regions.value(QStringLiteral("US")).value(QStringLiteral("2026")).first().estimated);
        const HolidayLabels labels = HolidayLabels::decode(R"({"names": {"k": ["a", "b"], "k": ["中", "En"]}})");
        QCOMPARE(labels.names.value(QStringLiteral("k")), QStringList({"中", "En"}));
        const HolidayThemesPayload themes = HolidayThemesPayload::decode(
            R"({"schema": 1, "rev": 1, "overrides": {}, "studio": {"schema": 1, "visuals": {}, "bindings": {}}, "studio": null})");
        QVERIFY(!themes.studio);
    }
};

QTEST_GUILESS_MAIN(TestCatalogDecoding)
#include "tst_catalogdecoding.moc"
