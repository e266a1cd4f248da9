#include "QuorlinMacState/DesktopSettings.h"
#include "QuorlinMacState/Destination.h"
#include "QuorlinMacState/FollowedCountries.h"
#include "QuorlinMacState/UserDefaults.h"

#include <QTemporaryDir>
#include <QtTest>

class TestDesktopSettings : public QObject
{
    Q_OBJECT
private slots:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("all four required")
            << QByteArray(R"({"language":"english","appearance":"light","menuLabel":"title","artwork":"island"})")
            << true;
        QTest::newRow("missing artwork") << QByteArray(
            R"({"language":"english","appearance":"light","menuLabel":"title"})")
                                         << false;
        QTest::newRow("mistyped language")
            << QByteArray(R"({"language":1,"appearance":"light","menuLabel":"title","artwork":"clay"})") << false;
        QTest::newRow("null optionals") << QByteArray(
            R"({"language":"x","appearance":"y","menuLabel":"z","artwork":"clay","country":null,"followedCountries":null})")
                                        << true;
        QTest::newRow("mistyped country list") << QByteArray(
            R"({"language":"x","appearance":"y","menuLabel":"z","artwork":"clay","followedCountries":[1]})")
                                               << false;
        QTest::newRow("not an object") << QByteArray("[]") << false;
        QTest::newRow("garbage") << QByteArray("{\"language\":") << false;
    }

    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QCOMPARE(DesktopSettings::fromJson(json).has_value(), decodes);
    }

    void roundTripKeepsUnknownTextAndEmptyList()
    {
        DesktopSettings settings;
        settings.language = QStringLiteral("klingon");
        settings.appearance = QStringLiteral("warmDark");
        settings.followedCountries = QStringList{};
        const QByteArray json = settings.toJson();
        QVERIFY(json.contains("\"followedCountries\":[]"));
        QVERIFY(!json.contains("country\":"));
        const auto back = DesktopSettings::fromJson(json);
        QVERIFY(back);
        QCOMPARE(*back, settings);
        QCOMPARE(back->languageChoice(), AppLanguage::system);
        QCOMPARE(back->appearanceChoice(), AppAppearance::warmDark);
    }

    void destinationsMatchExactly()
    {
        QCOMPARE(Destinations::fromRawValue(QStringLiteral("themes")), std::optional(Destination::themes));
        QCOMPARE(Destinations::fromRawValue(QStringLiteral("Themes")), std::nullopt);
        for (Destination d : Destinations::allCases)
            QCOMPARE(Destinations::fromRawValue(Destinations::rawValue(d)), std::optional(d));
        QCOMPARE(Destinations::title(Destination::countups), QStringLiteral("Count-ups"));
    }

    void effectiveFollowedCountries_data()
    {
        QTest::addColumn<QStringList>("followed"); // {"-"} = absent
        QTest::addColumn<QString>("country");      // empty = absent
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("expected");
        const QStringList known{"US", "DE", "CN", "FR"};
        QTest::newRow("known codes upper-cased")
            << QStringList{"us", "de"} << "" << known << false << QStringList{"US", "DE"};
        QTest::newRow("unknown codes fall back to primary")
            << QStringList{"xx"} << "fr" << known << false << QStringList{"FR"};
        QTest::newRow("then to the default") << QStringList{"xx"} << "zz" << known << false << QStringList{"CN"};
        QTest::newRow("empty list falls back") << QStringList{} << "de" << known << false << QStringList{"DE"};
        QTest::newRow("no catalogue keeps unknown codes")
            << QStringList{"xx"} << "" << QStringList{} << false << QStringList{"XX"};
        QTest::newRow("no catalogue, nothing chosen")
            << QStringList{"-"} << "" << QStringList{} << false << QStringList{"US"};
        QTest::newRow("no catalogue, Chinese") << QStringList{"-"} << "" << QStringList{} << true << QStringList{"SG"};
    }

    void effectiveFollowedCountries()
    {
        QFETCH(QStringList, followed);
        QFETCH(QString, country);
        QFETCH(QStringList, known);
        QFETCH(bool, chinese);
        QFETCH(QStringList, expected);
        DesktopSettings settings;
        if (followed != QStringList{"-"})
            settings.followedCountries = followed;
        if (!country.isEmpty())
            settings.country = country;
        FollowedCountries::Context context{QSet<QString>(known.begin(), known.end()), chinese,
                                           [] { return QStringLiteral("CN"); }};
        QCOMPARE(FollowedCountries::effective(settings, context), expected);
    }

    void settingAndTogglingFollowedCountries()
    {
        const DesktopSettings set = FollowedCountries::withFollowed({}, {"de", "DE", "fr"});
        QCOMPARE(set.followedCountries, std::optional(QStringList{"DE", "FR"}));
        QCOMPARE(set.country, std::optional(QStringLiteral("DE")));
        QCOMPARE(FollowedCountries::withFollowed(set, {}).country, std::nullopt);
        QCOMPARE(FollowedCountries::toggled({"US"}, "us"), QStringList{"US"}); // the last one stays
        QCOMPARE(FollowedCountries::toggled({"US"}, "de"), (QStringList{"US", "DE"}));
        QCOMPARE(FollowedCountries::toggled({"US", "DE"}, "us"), QStringList{"DE"});
    }

    void userDefaultsKeepValuesAcrossInstances()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults"));
        // Long enough to be read in slices, of a length no slice divides.
        QByteArray longValue(3 * 1024 * 1024 + 7, Qt::Uninitialized);
        for (qsizetype i = 0; i < longValue.size(); ++i)
            longValue[i] = char('a' + (i * 7919) % 26);
        {
            UserDefaults defaults(path);
            QVERIFY(defaults.setData(QStringLiteral("mac.moments"), longValue));
            QVERIFY(defaults.setData(QStringLiteral("mac.settings"), QByteArray(R"({"a":"é=;\n"})")));
            QVERIFY(defaults.setStringList(QStringLiteral("mac.moments.samples"), {}));
            QVERIFY(defaults.setStringList(QStringLiteral("one"), {QStringLiteral("a,b")}));
        }
        UserDefaults defaults(path);
        QCOMPARE(defaults.data(QStringLiteral("mac.settings")), std::optional(QByteArray(R"({"a":"é=;\n"})")));
        QCOMPARE(defaults.stringList(QStringLiteral("mac.moments.samples")), std::optional(QStringList{}));
        QCOMPARE(defaults.stringList(QStringLiteral("one")), std::optional(QStringList{QStringLiteral("a,b")}));
        QCOMPARE(defaults.data(QStringLiteral("absent")), std::nullopt);
        QVERIFY(defaults.data(QStringLiteral("mac.moments")) == longValue);
        // Keys are file names inside the store: nothing may reach outside it.
        QVERIFY(!defaults.setData(QStringLiteral("../escape"), "x"));
        QVERIFY(!defaults.setData(QStringLiteral("a/b"), "x"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("escape"))));
    }
};

QTEST_GUILESS_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
