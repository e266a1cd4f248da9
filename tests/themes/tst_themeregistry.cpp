#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/themes/ArtStyle.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"

#include <QRegularExpression>
#include <QtTest>

using Key = std::optional<QString>;
Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(EventType)

class TestThemeRegistry : public QObject
{
    Q_OBJECT
private slots:
    void lookups()
    {
        const WidgetTheme minimal = ThemeRegistry::theme("minimal");
        QCOMPARE(minimal.art, QStringLiteral("calendar"));
        QCOMPARE(ThemeRegistry::theme("no-such-theme"), minimal);
        QCOMPARE(ThemeRegistry::theme("Birthday"), minimal);
        QCOMPARE(ThemeRegistry::flap(""), (ThemeFlap{"#E0A35D", "#DC9747", "#1A1614", "#AB6B21"}));
        QCOMPARE(ThemeRegistry::theme("travel").art, QStringLiteral("trip"));
        QCOMPARE(ThemeRegistry::theme("category:sky").art, QStringLiteral("sky"));
        QCOMPARE(ThemeRegistry::theme("solemn").art, QStringLiteral("calendar"));
        QCOMPARE(ThemeRegistry::theme("nz:matariki"), minimal); // aliases are not themes
        QCOMPARE(ThemeRegistry::flap("birthday").lip, QStringLiteral("#881025"));
    }

    void everyVisualIdHasItsOwnWellFormedEntry()
    {
        QCOMPARE(ThemeRegistry::ids().size(), 32);
        QCOMPARE(ThemeRegistry::deluxeIDs().size(), 10);
        QCOMPARE(ThemeRegistry::allVisualIDs().size(), 38);
        QCOMPARE(ThemeRegistry::allVisualIDs().at(32), QStringLiteral("category:civic"));
        QCOMPARE(ThemeRegistry::allVisualIDs().last(), QStringLiteral("solemn"));
        const QRegularExpression hex("^#[0-9A-F]{6}$");
        const WidgetTheme minimal = ThemeRegistry::theme("minimal");
        for (const QString &id : ThemeRegistry::allVisualIDs()) {
            const WidgetTheme t = ThemeRegistry::theme(id);
            const ThemeFlap f = ThemeRegistry::flap(id);
            for (const QString &c : {t.soft, t.deep, t.darkSoft, t.darkText, t.primary, f.top, f.bottom, f.text, f.lip})
                QVERIFY2(hex.match(c).hasMatch(), qPrintable(id + " " + c));
            if (id != "minimal")
                QVERIFY2(t != minimal, qPrintable(id));
        }
        for (const QString &id : ThemeRegistry::deluxeIDs())
            QVERIFY(ThemeRegistry::ids().contains(id));
    }

    void resolve_data()
    {
        QTest::addColumn<EventType>("type");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("theme");
        QTest::newRow("custom, no key") << EventType::custom << Key() << "minimal";
        QTest::newRow("holiday, no key") << EventType::holiday << Key() << "minimal";
        QTest::newRow("wedding, no key") << EventType::wedding << Key() << "wedding";
        QTest::newRow("romance, no key") << EventType::romance << Key() << "romance";
        QTest::newRow("travel") << EventType::travel << Key() << "travel";
        QTest::newRow("sports") << EventType::sports << Key() << "sports";
        QTest::newRow("key lower-cased first") << EventType::birthday << Key("US:Christmas-Day") << "christmas";
        QTest::newRow("alias") << EventType::holiday << Key("nz:matariki") << "newyear";
        QTest::newRow("alias after the first colon")
            << EventType::holiday << Key("featured:uy:family-day") << "christmas";
        QTest::newRow("alias key upper-case") << EventType::holiday << Key("NZ:Matariki") << "newyear";
        QTest::newRow("alias only after the first colon")
            << EventType::holiday << Key("a:b:uy:family-day") << "minimal";
        QTest::newRow("spring festival") << EventType::holiday << Key("cn:spring-festival") << "lunar-new-year";
        QTest::newRow("chuseok") << EventType::holiday << Key("kr:chuseok") << "mid-autumn";
        QTest::newRow("valentines") << EventType::holiday << Key("xx:valentines-day") << "valentines";
        QTest::newRow("new year by substring") << EventType::holiday << Key("us:new-years-day") << "newyear";
        QTest::newRow("no rule matches") << EventType::holiday << Key("us:independence-day") << "minimal";
        QTest::newRow("lunar new year before new-year")
            << EventType::holiday << Key("sg:lunar-new-year-2") << "lunar-new-year";
        QTest::newRow("easter before christmas") << EventType::holiday << Key("xx:easter-christmas") << "easter";
        QTest::newRow("orthodox easter") << EventType::holiday << Key("rs:orthodox-easter") << "easter";
        QTest::newRow("name after last colon") << EventType::custom << Key("a:b:halloween-night") << "halloween";
        QTest::newRow("mothers day") << EventType::holiday << Key("us:mothers-day") << "mothers-day";
    }
    void resolve()
    {
        QFETCH(EventType, type);
        QFETCH(Key, key);
        QFETCH(QString, theme);
        QCOMPARE(ThemeRegistry::resolve(type, key), theme);
    }

    void solemn_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<bool>("solemn");
        QTest::newRow("absent") << Key() << false;
        QTest::newRow("empty") << Key("") << false;
        QTest::newRow("listed, other case") << Key("US:Memorial-Day") << true;
        QTest::newRow("region-free entry") << Key("au:anzac-day") << true;
        QTest::newRow("three-letter prefix") << Key("aus:anzac-day") << false;
        QTest::newRow("memorial-day without region") << Key("memorial-day") << false;
        QTest::newRow("region-free key itself") << Key("anzac-day") << true;
        QTest::newRow("ordinary holiday") << Key("us:thanksgiving") << false;
    }
    void solemn()
    {
        QFETCH(Key, key);
        QFETCH(bool, solemn);
        QCOMPARE(ThemeRegistry::isSolemn(key), solemn);
    }

    void featuredArt()
    {
        QCOMPARE(ThemeRegistry::resolveFeaturedArt("sky", std::nullopt), QStringLiteral("category:sky"));
        QCOMPARE(ThemeRegistry::resolveFeaturedArt("sports", std::nullopt), QStringLiteral("sports"));
        QCOMPARE(ThemeRegistry::resolveFeaturedArt("music", std::nullopt), QStringLiteral("minimal"));
        QCOMPARE(ThemeRegistry::resolveFeaturedArt("Sky", std::nullopt), QStringLiteral("minimal"));
        QCOMPARE(ThemeRegistry::resolveFeaturedArt("sky", QStringLiteral("wedding")), QStringLiteral("wedding"));
        QCOMPARE(ThemeRegistry::resolveFeaturedArt("sky", QStringLiteral("solemn")), QStringLiteral("category:sky"));
    }

    void momentThemes()
    {
        Moment m;
        m.type = EventType::holiday;
        m.holidayKey = QStringLiteral("us:memorial-day");
        m.themeId = QStringLiteral("minimal");
        QCOMPARE(m.visualThemeId(), QStringLiteral("solemn"));
        m.themeId = QStringLiteral("christmas");
        QCOMPARE(m.visualThemeId(), QStringLiteral("christmas"));

        const QHash<QString, QString> art{{"featured:us:eclipse", "category:sky"}};
        m.holidayKey = QStringLiteral("featured:us:eclipse");
        m.themeId.reset();
        QCOMPARE(m.visualThemeId(art), QStringLiteral("category:sky"));
        m.themeId = QStringLiteral("minimal");
        QCOMPARE(m.visualThemeId(art), QStringLiteral("category:sky"));
        m.holidayKey = QStringLiteral("featured:us:unknown-christmas");
        QCOMPARE(m.visualThemeId(art), QStringLiteral("minimal")); // explicit minimal stays
        m.themeId.reset();
        QCOMPARE(m.visualThemeId(art), QStringLiteral("christmas"));
        m.themeId = QStringLiteral("retired-theme");
        QCOMPARE(m.visualThemeId(art), QStringLiteral("christmas"));
        QCOMPARE(m.resolvedThemeId(), QStringLiteral("christmas"));
        m.themeId = QStringLiteral("solemn"); // drawable but not selectable
        QCOMPARE(m.resolvedThemeId(), QStringLiteral("christmas"));
        m.themeId = QStringLiteral("pet");
        QCOMPARE(m.resolvedThemeId(), QStringLiteral("pet"));
    }

    void widgetThemeJson()
    {
        const WidgetTheme t = ThemeRegistry::theme("travel");
        QCOMPARE(WidgetTheme::fromJson(JsonReader(t.toJson())), t);
        QJsonObject missingArt = t.toJson();
        missingArt.remove("art");
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, WidgetTheme::fromJson(JsonReader(missingArt)));
        QJsonObject numeric = t.toJson();
        numeric.insert("soft", 7);
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, WidgetTheme::fromJson(JsonReader(numeric)));
        QCOMPARE(fromRawValue<ArtStyle>(u"island"), ArtStyle::island);
        QVERIFY(!fromRawValue<ArtStyle>(u"Clay"));
    }
};

QTEST_GUILESS_MAIN(TestThemeRegistry)
#include "tst_themeregistry.moc"
