#include "shell/Destination.h"
#include "shell/DesktopSettings.h"
#include "shell/UserDefaults.h"

#include <QTemporaryDir>
#include <QtTest>

class TestDesktopSettings : public QObject {
    Q_OBJECT
private slots:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("all four required") << QByteArray(R"({"language":"english","appearance":"light","menuLabel":"title","artwork":"island"})") << true;
        QTest::newRow("missing artwork") << QByteArray(R"({"language":"english","appearance":"light","menuLabel":"title"})") << false;
        QTest::newRow("mistyped language") << QByteArray(R"({"language":1,"appearance":"light","menuLabel":"title","artwork":"clay"})") << false;
        QTest::newRow("null optionals") << QByteArray(R"({"language":"x","appearance":"y","menuLabel":"z","artwork":"clay","country":null,"followedCountries":null})") << true;
        QTest::newRow("mistyped country list") << QByteArray(R"({"language":"x","appearance":"y","menuLabel":"z","artwork":"clay","followedCountries":[1]})") << false;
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

    void userDefaultsKeepValuesAcrossInstances()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.ini"));
        {
            UserDefaults defaults(path);
            QVERIFY(defaults.setData(QStringLiteral("mac.settings"), QByteArray(R"({"a":"é=;\n"})")));
            QVERIFY(defaults.setStringList(QStringLiteral("mac.moments.samples"), {}));
            QVERIFY(defaults.setStringList(QStringLiteral("one"), {QStringLiteral("a,b")}));
        }
        UserDefaults defaults(path);
        QCOMPARE(defaults.data(QStringLiteral("mac.settings")), std::optional(QByteArray(R"({"a":"é=;\n"})")));
        QCOMPARE(defaults.stringList(QStringLiteral("mac.moments.samples")), std::optional(QStringList{}));
        QCOMPARE(defaults.stringList(QStringLiteral("one")), std::optional(QStringList{QStringLiteral("a,b")}));
        QCOMPARE(defaults.data(QStringLiteral("absent")), std::nullopt);
    }
};

QTEST_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
