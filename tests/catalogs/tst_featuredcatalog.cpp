#include "QuorlinMacCore/catalogs/CatalogResources.h"
#include "QuorlinMacCore/catalogs/FeaturedCatalog.h"
#include "QuorlinMacCore/model/FeaturedArt.h"
#include "tests/catalogs/CatalogTestData.h"

#include <QtTest>

using namespace CatalogTestData;

namespace {
QByteArray featuredFile(const char *region, const QByteArray &events, int schema = 1, int rev = 1)
{
    return QByteArray(R"({"schema": )") + QByteArray::number(schema) + R"(, "rev": )" + QByteArray::number(rev)
        + R"(, "region": )" + quoted(region) + R"(, "events": [)" + events + "]}";
}

QByteArray eventJson(const char *id, const char *date, const char *category = "tech", const QByteArray &extra = {})
{
    return QByteArray(R"({"id": )") + quoted(id) + R"(, "date": )" + quoted(date) + R"(, "category": )"
        + quoted(category) + R"(, "title": {"en": "Event )" + id + R"(", "zh-Hans": "活动"}, "source": "src-)" + id
        + R"("})" + extra;
}

QByteArray withKeys(QByteArray eventJson, const QByteArray &keys)
{
    eventJson.chop(1);
    return eventJson + ", " + keys + "}";
}

QStringList idsOf(const QList<FeaturedEvent> &events)
{
    QStringList out;
    for (const FeaturedEvent &e : events)
        out.append(FeaturedRegions::rawValue(e.region) + QLatin1Char('/') + e.id);
    return out;
}
}

class TestFeaturedCatalog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CatalogResources::resetRoot(); }

    void validation_data()
    {
        QTest::addColumn<QByteArray>("gbFile");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("detail");
        QTest::newRow("valid") << featuredFile("GB", eventJson("a", "2026-05-01")) << "ok"
                               << "";
        QTest::newRow("no events") << featuredFile("GB", "") << "ok"
                                   << "";
        QTest::newRow("schema 2") << featuredFile("GB", "", 2) << "schema"
                                  << "";
        QTest::newRow("region of another file") << featuredFile("US", "") << "regionMismatch"
                                                << "";
        QTest::newRow("region outside the list") << featuredFile("JP", "") << "decode"
                                                 << "";
        QTest::newRow("unknown category") << featuredFile("GB", eventJson("a", "2026-05-01", "music")) << "decode"
                                          << "";
        QTest::newRow("approx not a boolean")
            << featuredFile("GB", withKeys(eventJson("a", "2026-05-01"), R"("approx": 1)")) << "decode"
            << "";
        QTest::newRow("themeId not a string")
            << featuredFile("GB", withKeys(eventJson("a", "2026-05-01"), R"("themeId": 3)")) << "decode"
            << "";
        QTest::newRow("title without English") << featuredFile(
            "GB", R"({"id": "a", "date": "2026-05-01", "category": "sky", "title": {"zh-Hans": "中"}, "source": "s"})")
                                               << "decode"
                                               << "";
        QTest::newRow("missing source") << featuredFile(
            "GB", R"({"id": "a", "date": "2026-05-01", "category": "sky", "title": {"en": "A"}})")
                                        << "decode"
                                        << "";
        QTest::newRow("rev as text") << QByteArray(R"({"schema": 1, "rev": "1", "region": "GB", "events": []})")
                                     << "decode"
                                     << "";
        QTest::newRow("30 February") << featuredFile("GB", eventJson("a", "2025-02-30")) << "invalidDate"
                                     << "2025-02-30";
        QTest::newRow("short month") << featuredFile("GB", eventJson("a", "2025-2-03")) << "invalidDate"
                                     << "2025-2-03";
        QTest::newRow("year 0") << featuredFile("GB", eventJson("a", "0000-01-01")) << "invalidDate"
                                << "0000-01-01";
        QTest::newRow("time attached") << featuredFile("GB", eventJson("a", "2025-02-03T10:00")) << "invalidDate"
                                       << "2025-02-03T10:00";
    }
    void validation()
    {
        QFETCH(QByteArray, gbFile);
        QFETCH(QString, expected);
        QFETCH(QString, detail);
        QCOMPARE(outcome([&] { FeaturedCatalog({{FeaturedRegion::GB, gbFile}}, utc()); }), expected);
        if (expected == QLatin1String("invalidDate")) {
            try {
                FeaturedCatalog({{FeaturedRegion::GB, gbFile}}, utc());
            } catch (const FeaturedCatalogError &e) {
                QCOMPARE(e.detail(), detail);
            }
            // The file itself passes the schema and region check.
            QCOMPARE(outcome([&] { FeaturedCatalog::decodeAndValidate(gbFile, FeaturedRegion::GB); }),
                     QStringLiteral("ok"));
        }
    }

    void fieldsAndDerivedValues()
    {
        const FeaturedCatalog catalog(
            {{FeaturedRegion::US,
              featuredFile("US",
                           withKeys(eventJson("a", "2026-05-01", "film"), R"("approx": true, "themeId": "christmas")"),
                           1, 4)}},
            berlin());
        const FeaturedEvent e = catalog.byID().value(QStringLiteral("a"));
        QCOMPARE(e.region, FeaturedRegion::US);
        QCOMPARE(e.dateString, QStringLiteral("2026-05-01"));
        QCOMPARE(e.date, QDate(2026, 5, 1).startOfDay(berlin()));
        QVERIFY(e.approx);
        QCOMPARE(e.holidayKey(), QStringLiteral("featured:a"));
        QCOMPARE(e.momentID(), QStringLiteral("holiday:featured:a"));
        QCOMPARE(e.momentType(), EventType::holiday);
        QCOMPARE(e.wireThemeId(), QStringLiteral("christmas"));
        QCOMPARE(e.artThemeId(), QStringLiteral("christmas"));
        QCOMPARE(catalog.revisions(), (QMap<FeaturedRegion, qint64>{{FeaturedRegion::US, 4}}));
        QCOMPARE(catalog.totalEventCount(), 1);
        QVERIFY(!catalog.eventsByRegion().contains(FeaturedRegion::GB));
    }

    void derivedValues_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("themeId"); // "-" for none
        QTest::addColumn<EventType>("type");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("art");
        QTest::newRow("sports with a concert theme") << "sports"
                                                     << "concert" << EventType::sports << "concert"
                                                     << "concert";
        QTest::newRow("sports without theme") << "sports"
                                              << "-" << EventType::sports << "sports"
                                              << "sports";
        QTest::newRow("film with christmas") << "film"
                                             << "christmas" << EventType::holiday << "christmas"
                                             << "christmas";
        QTest::newRow("culture with concert") << "culture"
                                              << "concert" << EventType::concert << "concert"
                                              << "concert";
        QTest::newRow("tech with sports theme") << "tech"
                                                << "sports" << EventType::sports << "sports"
                                                << "sports";
        QTest::newRow("sky with an unknown theme") << "sky"
                                                   << "aurora" << EventType::custom << "minimal"
                                                   << "category:sky";
        QTest::newRow("civic without theme") << "civic"
                                             << "-" << EventType::custom << "minimal"
                                             << "category:civic";
    }
    void derivedValues()
    {
        QFETCH(QString, category);
        QFETCH(QString, themeId);
        QFETCH(EventType, type);
        QFETCH(QString, wire);
        QFETCH(QString, art);
        FeaturedEvent e;
        e.id = QStringLiteral("x");
        e.category = *FeaturedCategories::fromRaw(category);
        if (themeId != QLatin1String("-"))
            e.themeId = themeId;
        QCOMPARE(e.momentType(), type);
        QCOMPARE(e.wireThemeId(), wire);
        QCOMPARE(e.artThemeId(), art);
    }

    void duplicateIdsAcrossRegions()
    {
        const FeaturedCatalog catalog({{FeaturedRegion::GB, featuredFile("GB", eventJson("same", "2026-05-01"))},
                                       {FeaturedRegion::US, featuredFile("US", eventJson("same", "2026-05-02"))}},
                                      utc());
        QCOMPARE(catalog.byID().value(QStringLiteral("same")).region, FeaturedRegion::US);
        QCOMPARE(catalog.totalEventCount(), 1);
        const QDateTime from(QDate(2026, 1, 1), QTime(), QTimeZone::utc());
        QCOMPARE(idsOf(catalog.upcoming({FeaturedRegion::GB, FeaturedRegion::US}, std::nullopt, from, utc())),
                 QStringList{"GB/same"});
        QCOMPARE(idsOf(catalog.upcoming({FeaturedRegion::US, FeaturedRegion::GB}, std::nullopt, from, utc())),
                 QStringList{"US/same"});
        // A copy filtered out by date in one region can still come from another.
        const QDateTime may2(QDate(2026, 5, 2), QTime(), QTimeZone::utc());
        QCOMPARE(idsOf(catalog.upcoming({FeaturedRegion::GB, FeaturedRegion::US}, std::nullopt, may2, utc())),
                 QStringList{"US/same"});
    }

    void upcomingWindowAndOrder_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QStringList>("expected");
        const QTimeZone zone("Europe/Berlin");
        QTest::newRow("late on the event's day")
            << QDateTime(QDate(2026, 5, 1), QTime(23, 59), zone) << QStringList{"US/b", "US/c", "US/a"};
        QTest::newRow("the day after") << QDateTime(QDate(2026, 5, 2), QTime(0, 0), zone) << QStringList{"US/a"};
        QTest::newRow("the instant in another zone")
            << QDateTime(QDate(2026, 5, 1), QTime(22, 30), QTimeZone::utc()) << QStringList{"US/a"};
    }
    void upcomingWindowAndOrder()
    {
        QFETCH(QDateTime, from);
        QFETCH(QStringList, expected);
        const QTimeZone zone("Europe/Berlin");
        const FeaturedCatalog catalog({{FeaturedRegion::US,
                                        featuredFile("US",
                                                     eventJson("a", "2026-06-01") + ", " + eventJson("c", "2026-05-01")
                                                         + ", " + eventJson("b", "2026-05-01"))}},
                                      zone);
        QCOMPARE(idsOf(catalog.upcoming({FeaturedRegion::US}, std::nullopt, from, zone)), expected);
    }

    void categoriesAndSearch()
    {
        const FeaturedCatalog catalog(
            {{FeaturedRegion::global, featuredFile("global", eventJson("g1", "2026-03-01", "sky"))},
             {FeaturedRegion::FR,
              featuredFile("FR",
                           eventJson("f1", "2026-04-01", "culture") + ", " + eventJson("f2", "2026-04-02", "sky"))},
             {FeaturedRegion::DE, featuredFile("DE", eventJson("d1", "2026-04-03", "sports"))}},
            utc());
        const QDateTime from(QDate(2026, 1, 1), QTime(), QTimeZone::utc());
        const QLocale en(QStringLiteral("en_US"));
        QCOMPARE(idsOf(catalog.allUpcoming(FeaturedCategory::sky, from, utc())), QStringList({"global/g1", "FR/f2"}));
        QCOMPARE(catalog.search(QStringLiteral("   "), std::nullopt, from, en, utc()),
                 catalog.allUpcoming(std::nullopt, from, utc()));
        QCOMPARE(idsOf(catalog.search(QStringLiteral("france"), std::nullopt, from, en, utc())),
                 QStringList({"FR/f1", "FR/f2"}));
        QCOMPARE(idsOf(catalog.search(QStringLiteral("DEUTSCH"), std::nullopt, from, QLocale(QStringLiteral("de_DE")),
                                      utc())),
                 QStringList({"DE/d1"}));
        QCOMPARE(idsOf(catalog.search(QStringLiteral("global"), FeaturedCategory::sky, from, en, utc())),
                 QStringList({"global/g1"}));
        QCOMPARE(idsOf(catalog.search(QStringLiteral("event f1"), std::nullopt, from, en, utc())),
                 QStringList({"FR/f1"}));
        QCOMPARE(idsOf(catalog.search(QStringLiteral("活动"), FeaturedCategory::sports, from, en, utc())),
                 QStringList({"DE/d1"}));
        // Source and id are not searched.
        QVERIFY(catalog.search(QStringLiteral("src-"), std::nullopt, from, en, utc()).isEmpty());
        const FeaturedCatalog quiet(
            {{FeaturedRegion::AU,
              featuredFile(
                  "AU",
                  R"({"id": "loud-id", "date": "2026-05-01", "category": "sky", "title": {"en": "Quiet"}, "source": "s"})")}},
            utc());
        QVERIFY(quiet.search(QStringLiteral("loud"), std::nullopt, from, en, utc()).isEmpty());
        QCOMPARE(quiet.search(QStringLiteral("austral"), std::nullopt, from, en, utc()).size(), 1);
    }

    void preferredRegions_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("subdivision code") << QStringList{"us-ca"} << "C" << QStringList{"global", "US"};
        QTest::newRow("locale region") << QStringList{} << "en_GB" << QStringList{"global", "GB"};
        QTest::newRow("nothing featured") << QStringList{"JP"} << "ja_JP" << QStringList{"global"};
        QTest::newRow("catalogue order") << QStringList{"fr", "de", "-", "AU"} << "en_CA"
                                         << QStringList{"global", "CA", "AU", "DE", "FR"};
    }
    void preferredRegions()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        QStringList got;
        for (FeaturedRegion r : FeaturedCatalog::preferredRegions(codes, QLocale(locale)))
            got.append(FeaturedRegions::rawValue(r));
        QCOMPARE(got, expected);
    }

    void preferredRegionsOfAnIdentifier_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("subdivision code, no region") << QStringList{"us-ca"} << "en" << QStringList{"global", "US"};
        QTest::newRow("English adds no region") << QStringList{"DE"} << "en" << QStringList{"global", "DE"};
        QTest::newRow("region of the identifier") << QStringList{} << "en-GB" << QStringList{"global", "GB"};
        QTest::newRow("POSIX form") << QStringList{} << "fr_FR.UTF-8" << QStringList{"global", "FR"};
        QTest::newRow("nothing featured") << QStringList{"JP"} << "ja-JP" << QStringList{"global"};
    }
    void preferredRegionsOfAnIdentifier()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, identifier);
        QFETCH(QStringList, expected);
        QStringList got;
        for (FeaturedRegion r : FeaturedCatalog::preferredRegions(codes, identifier))
            got.append(FeaturedRegions::rawValue(r));
        QCOMPARE(got, expected);
    }

    void eventByHolidayKey()
    {
        const FeaturedCatalog catalog({{FeaturedRegion::US, featuredFile("US", eventJson("a", "2026-05-01"))}}, utc());
        QCOMPARE(catalog.event(QStringLiteral("featured:a"))->id, QStringLiteral("a"));
        QVERIFY(!catalog.event(QStringLiteral("US:a")));
        QVERIFY(!catalog.event(QStringLiteral("featured:b")));
        QVERIFY(!catalog.event(std::nullopt));
    }

    void labelsAndNames()
    {
        const LocalizedLabel both{QStringLiteral("Eclipse"), QStringLiteral("日食")};
        const LocalizedLabel emptyChinese{QStringLiteral("Eclipse"), QString()};
        QCOMPARE(both.value(QLocale(QStringLiteral("zh_TW"))), QStringLiteral("日食"));
        QCOMPARE(both.value(QLocale(QStringLiteral("en_US"))), QStringLiteral("Eclipse"));
        QCOMPARE(emptyChinese.value(QLocale(QStringLiteral("zh_CN"))), QStringLiteral("Eclipse"));
        QVERIFY(!(emptyChinese == LocalizedLabel{QStringLiteral("Eclipse"), std::nullopt}));
        QCOMPARE(LocalizedLabel::fromJson(JsonReader::parse(R"({"en": "E", "zh-Hans": null})")),
                 (LocalizedLabel{"E", std::nullopt}));
        QVERIFY(!(LocalizedLabel{QStringLiteral("E"), std::nullopt}.toJson().contains(QStringLiteral("zh-Hans"))));
        QCOMPARE(FeaturedRegions::displayName(FeaturedRegion::global, QLocale(QStringLiteral("zh_Hant_TW"))),
                 QStringLiteral("全球"));
        QCOMPARE(FeaturedRegions::displayName(FeaturedRegion::global, QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("Global"));
        QCOMPARE(FeaturedRegions::displayName(FeaturedRegion::DE, QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("Allemagne"));
        QCOMPARE(FeaturedRegions::displayName(FeaturedRegion::US, QLocale(QStringLiteral("zh_CN"))),
                 QStringLiteral("美国"));
        QCOMPARE(FeaturedCategories::symbolName(FeaturedCategory::sky), QStringLiteral("sparkles"));
    }

    void payloadRoundTrip()
    {
        const QByteArray file =
            featuredFile("CA",
                         withKeys(eventJson("a", "2026-05-01", "sky"), R"("approx": false, "themeId": "x")") + ", "
                             + eventJson("b", "2026-05-02"),
                         1, 9);
        const FeaturedCatalog::RegionPayload payload = FeaturedCatalog::RegionPayload::decode(file);
        const QJsonObject json = payload.toJson();
        const QJsonObject second = json.value(QStringLiteral("events")).toArray().at(1).toObject();
        QVERIFY(!second.contains(QStringLiteral("approx")));
        QVERIFY(!second.contains(QStringLiteral("themeId")));
        QCOMPARE(FeaturedCatalog::RegionPayload::decode(QJsonDocument(json).toJson()).toJson(), json);
    }

    void loadBundledFromResources()
    {
        CatalogResources::setRoot(TestSupport::fixturePath(QStringLiteral("catalogs/bundled")));
        const FeaturedCatalog catalog = FeaturedCatalog::loadBundled(utc());
        QCOMPARE(catalog.totalEventCount(), 7);
        QCOMPARE(catalog.revisions().size(), 7);
    }

    void loadBundledLooksInTheFolderThenAtTheTop()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("featured")));
        for (FeaturedRegion region : FeaturedRegions::all) {
            const QString name = FeaturedRegions::rawValue(region) + QStringLiteral(".json");
            const bool atTop = region == FeaturedRegion::FR;
            QVERIFY(QFile::copy(TestSupport::fixturePath(QStringLiteral("catalogs/bundled/featured/") + name),
                                dir.filePath(atTop ? name : QStringLiteral("featured/") + name)));
        }
        CatalogResources::setRoot(dir.path());
        QCOMPARE(FeaturedCatalog::loadBundled(utc()).totalEventCount(), 7);
        QFile::remove(dir.filePath(QStringLiteral("FR.json")));
        try {
            FeaturedCatalog::loadBundled(utc());
            QFAIL("FR is required");
        } catch (const FeaturedCatalogError &e) {
            QCOMPARE(e.code(), FeaturedCatalogError::Code::missingResource);
            QCOMPARE(e.detail(), QStringLiteral("FR"));
        }
    }

    void bundledArtComesFromTheShippedFiles()
    {
        // The default root: the files compiled into the library.
        const QHash<QString, QString> &art = FeaturedCatalog::bundledArtByKey();
        QCOMPARE(&FeaturedArt::bundledArtByKey(), &art);
        const FeaturedCatalog shipped = FeaturedCatalog::loadBundled(QTimeZone::systemTimeZone());
        QCOMPARE(art.size(), shipped.totalEventCount());
        for (const FeaturedEvent &e : shipped.byID()) {
            QCOMPARE(art.value(e.holidayKey()), e.artThemeId());
            QCOMPARE(FeaturedCatalog::bundledVisualThemeID(e.holidayKey()), std::optional<QString>(e.artThemeId()));
        }
        QVERIFY(!FeaturedCatalog::bundledVisualThemeID(QStringLiteral("US:new-year")));
        QVERIFY(!FeaturedCatalog::bundledVisualThemeID(std::nullopt));
    }
};

QTEST_GUILESS_MAIN(TestFeaturedCatalog)
#include "tst_featuredcatalog.moc"
