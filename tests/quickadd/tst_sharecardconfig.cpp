#include "QuorlinMacCore/model/ShareCardConfig.h"

#include <QJsonDocument>
#include <QTest>

class TestShareCardConfig : public QObject
{
    Q_OBJECT

private slots:
    void resolvedArtworkStyle_data();
    void resolvedArtworkStyle();
    void effectiveLinkMode();
    void decode_data();
    void decode();
    void encodingOmitsAbsentStyle();
};

void TestShareCardConfig::resolvedArtworkStyle_data()
{
    QTest::addColumn<QString>("stored"); // "-" = absent
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absent, island default") << "-"
                                            << "island"
                                            << "island";
    QTest::newRow("absent, clay default") << "-"
                                          << "clay"
                                          << "clay";
    QTest::newRow("absent, other default") << "-"
                                           << "paper"
                                           << "clay";
    QTest::newRow("stored clay wins") << "clay"
                                      << "island"
                                      << "clay";
    QTest::newRow("stored island wins") << "island"
                                        << "clay"
                                        << "island";
    QTest::newRow("other case is no style") << "Island"
                                            << "clay"
                                            << "clay";
    QTest::newRow("unknown stored style") << "watercolour"
                                          << "island"
                                          << "island";
}

void TestShareCardConfig::resolvedArtworkStyle()
{
    QFETCH(QString, stored);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    ShareCardConfig config;
    if (stored != QLatin1String("-"))
        config.artworkStyle = stored;
    QCOMPARE(config.resolvedArtworkStyle(fallback), expected);
}

void TestShareCardConfig::effectiveLinkMode()
{
    using Mode = ShareCardConfig::LinkMode;
    ShareCardConfig config;
    config.linkMode = Mode::cloudShort;
    QCOMPARE(config.effectiveLinkMode(false), Mode::offline);
    QCOMPARE(config.effectiveLinkMode(true), Mode::cloudShort);
    config.linkMode = Mode::offline;
    QCOMPARE(config.effectiveLinkMode(true), Mode::offline);
}

void TestShareCardConfig::decode_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<QString>("artworkStyle"); // "-" = absent

    QTest::newRow("no style") << QByteArray(R"({"showExactDate":true,"showNotes":false,"linkMode":"offline"})") << true
                              << "-";
    QTest::newRow("null style") << QByteArray(
        R"({"artworkStyle":null,"showExactDate":true,"showNotes":false,"linkMode":"offline"})")
                                << true << "-";
    QTest::newRow("kept unknown style") << QByteArray(
        R"({"artworkStyle":"paper","showExactDate":true,"showNotes":true,"linkMode":"cloudShort","x":1})")
                                        << true << "paper";
    QTest::newRow("missing showNotes") << QByteArray(R"({"showExactDate":true,"linkMode":"offline"})") << false << "-";
    QTest::newRow("string boolean") << QByteArray(R"({"showExactDate":"true","showNotes":false,"linkMode":"offline"})")
                                    << false << "-";
    QTest::newRow("unknown link mode") << QByteArray(R"({"showExactDate":true,"showNotes":false,"linkMode":"short"})")
                                       << false << "-";
    QTest::newRow("style not a string") << QByteArray(
        R"({"artworkStyle":3,"showExactDate":true,"showNotes":false,"linkMode":"offline"})")
                                        << false << "-";
    QTest::newRow("not an object") << QByteArray("[]") << false << "-";
    QTest::newRow("not JSON") << QByteArray("{") << false << "-";
}

void TestShareCardConfig::decode()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, decodes);
    QFETCH(QString, artworkStyle);
    const std::optional<ShareCardConfig> config = ShareCardConfig::decoded(json);
    QCOMPARE(config.has_value(), decodes);
    if (!config)
        return;
    QCOMPARE(config->artworkStyle.value_or(QStringLiteral("-")), artworkStyle);
    QCOMPARE(ShareCardConfig::decoded(config->encoded()), config);
}

void TestShareCardConfig::encodingOmitsAbsentStyle()
{
    ShareCardConfig config{std::nullopt, true, false, ShareCardConfig::LinkMode::cloudShort};
    const QJsonObject object = config.toJson();
    QVERIFY(!object.contains(QStringLiteral("artworkStyle")));
    QCOMPARE(object.value(QStringLiteral("linkMode")).toString(), QStringLiteral("cloudShort"));
    QCOMPARE(object.size(), 3);
    config.artworkStyle = QStringLiteral("island");
    const ShareCardConfig withoutStyle{std::nullopt, true, false, ShareCardConfig::LinkMode::cloudShort};
    QVERIFY(config != withoutStyle);
    QCOMPARE(config.toJson().value(QStringLiteral("artworkStyle")).toString(), QStringLiteral("island"));
    QCOMPARE(config.encoded(),
             QByteArray(R"({"artworkStyle":"island","showExactDate":true,"showNotes":false,"linkMode":"cloudShort"})"));
    QCOMPARE(withoutStyle.encoded(), QByteArray(R"({"showExactDate":true,"showNotes":false,"linkMode":"cloudShort"})"));
}

QTEST_GUILESS_MAIN(TestShareCardConfig)
#include "tst_sharecardconfig.moc"
