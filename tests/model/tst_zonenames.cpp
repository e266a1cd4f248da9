#include "QuorlinMacCore/cloud/sync/MomentRecord.h"
#include "QuorlinMacCore/datetools/TimeZoneTools.h"
#include "QuorlinMacCore/datetools/ToolInputs.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentShareCodec.h"
#include "QuorlinMacCore/model/ShareCodecError.h"
#include "QuorlinMacCore/model/ZoneNames.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QDateTime kNow(QDate(2025, 6, 10), QTime(10, 0), QTimeZone::utc());
// 20:00 UTC in winter: 05:00 the next day in Tokyo, 21:00 in Berlin. Monthly repeats keep the wall
// clock of their zone, so in summer the two zones give different instants.
const QDateTime kWinterEvening(QDate(2025, 1, 15), QTime(20, 0), QTimeZone::utc());

CivilCalendar berlin() { return CivilCalendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US"))); }

Moment timedCountdown(const std::optional<QString> &zone)
{
    Moment m;
    m.id = QStringLiteral("z");
    m.title = QStringLiteral("Call home");
    m.date = kWinterEvening;
    m.allDay = false;
    m.recurrence = Recurrence{RecurrenceFrequency::monthly, 1};
    m.timeZone = zone;
    return m;
}

QString shareToken(const QString &zone)
{
    const QJsonObject payload{
        {"v", 1},        {"t", "Call home"}, {"ty", "custom"}, {"dir", "countdown"}, {"d", "2025-06-01"},
        {"tm", "09:00"}, {"tz", zone}};
    return QString::fromLatin1(QJsonDocument(payload)
                                   .toJson(QJsonDocument::Compact)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

CloudRecordData syncRecord(const std::optional<QString> &zone)
{
    CloudRecordData data;
    data.insert(QStringLiteral("title"), CloudJSON::string(QStringLiteral("Call home")));
    data.insert(QStringLiteral("date"), CloudJSON::string(QStringLiteral("2025-01-15")));
    data.insert(QStringLiteral("time"), CloudJSON::string(QStringLiteral("09:00")));
    if (zone)
        data.insert(QStringLiteral("timeZone"), CloudJSON::string(*zone));
    return data;
}

bool makeFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

bool copyZone(const QString &name, const QString &folder)
{
    const QString target = folder + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(target).path());
    return QFile::copy(QStringLiteral("/usr/share/zoneinfo/") + name, target);
}

} // namespace

class TestZoneNames : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ZoneNames::setZoneInfoFolders({}); }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        // Real zones that Qt's list of available ids leaves out.
        for (const char *name : {"Etc/UTC", "Etc/GMT+5", "US/Eastern", "Asia/Calcutta", "Europe/Kiev", "CET"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("listed zone") << "Europe/Berlin" << true;
        QTest::newRow("three segments") << "America/Argentina/Buenos_Aires" << true;
        QTest::newRow("UTC") << "UTC" << true;
        // Qt makes zones of these; none is a zone file.
        QTest::newRow("offset name") << "UTC+05:00" << false;
        QTest::newRow("POSIX rule") << "UTC+5" << false;
        QTest::newRow("parent path") << "../etc/passwd" << false;
        QTest::newRow("absolute path") << "/etc/localtime" << false;
        QTest::newRow("dot segment") << "./Asia/Tokyo" << false;
        QTest::newRow("dot-dot inside") << "Asia/../Asia/Tokyo" << false;
        QTest::newRow("empty segment") << "Asia//Tokyo" << false;
        QTest::newRow("trailing slash") << "Asia/Tokyo/" << false;
        QTest::newRow("a folder") << "Europe" << false;
        QTest::newRow("database file with a dot") << "zone.tab" << false;
        QTest::newRow("no such zone") << "Mars/Olympus_Mons" << false;
        QTest::newRow("non-ASCII") << "Europe/Z\u00fcrich" << false;
        QTest::newRow("control character") << "Europe/Berlin\n" << false;
        QTest::newRow("over 64 units") << QString(65, QLatin1Char('A')) << false;
        QTest::newRow("empty") << "" << false;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QCOMPARE(ZoneNames::isKnown(name), known);
        const std::optional<QTimeZone> zone = ZoneNames::zone(name);
        QCOMPARE(zone.has_value(), known);
        if (known)
            QCOMPARE(zone->id(), name.toLatin1());
        QCOMPARE(ZoneNames::isKnown(name), known); // the cached answer
    }

    // Only a regular TZif file is a zone: anything else would be opened, and a FIFO blocks the reader.
    void scratchDatabase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("copied zone") << "Europe/Berlin" << true;
        QTest::newRow("FIFO") << "Europe/Trap" << false;
        QTest::newRow("link to the FIFO") << "Europe/Trap_Link" << false;
        QTest::newRow("text file") << "Europe/Notes" << false;
        QTest::newRow("empty file") << "Europe/Empty" << false;
        QTest::newRow("only in the second folder") << "Asia/Tokyo" << true;
        QTest::newRow("FIFO before a zone file") << "Etc/UTC" << false;
        QTest::newRow("not copied") << "Europe/Paris" << false;
    }
    void scratchDatabase()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        const QString a = first.path();
        const QString b = second.path();
        QVERIFY(copyZone(QStringLiteral("Europe/Berlin"), a));
        QVERIFY(makeFifo(a + QStringLiteral("/Europe/Trap")));
        QVERIFY(QFile::link(a + QStringLiteral("/Europe/Trap"), a + QStringLiteral("/Europe/Trap_Link")));
        QFile notes(a + QStringLiteral("/Europe/Notes"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a zone\n");
        notes.close();
        QFile empty(a + QStringLiteral("/Europe/Empty"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(QDir().mkpath(a + QStringLiteral("/Etc")));
        QVERIFY(makeFifo(a + QStringLiteral("/Etc/UTC")));
        QVERIFY(copyZone(QStringLiteral("Etc/UTC"), b));
        QVERIFY(copyZone(QStringLiteral("Asia/Tokyo"), b));

        ZoneNames::setZoneInfoFolders({a, b});
        QCOMPARE(ZoneNames::zoneInfoFolders(), (QStringList{a, b}));
        QCOMPARE(ZoneNames::isKnown(name), known);
        ZoneNames::setZoneInfoFolders({});
        QCOMPARE(ZoneNames::zoneInfoFolders().first(), QStringLiteral("/usr/share/zoneinfo"));
    }

    // Each of these is a zone to Qt (Tokyo, nine hours east); every entry that takes a zone name from
    // outside must refuse it as it refuses any unknown zone.
    void hostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent path") << "../zoneinfo/Asia/Tokyo";
        QTest::newRow("dot-dot inside") << "Asia/../Asia/Tokyo";
        QTest::newRow("dot segment") << "./Asia/Tokyo";
        QTest::newRow("empty segment") << "Asia//Tokyo";
        QTest::newRow("offset name") << "UTC+09:00";
    }
    void hostileNames()
    {
        QFETCH(QString, name);
        QVERIFY(QTimeZone(name.toUtf8()).isValid()); // what an unchecked lookup would use
        QVERIFY(!ZoneNames::isKnown(name));

        // Share link: a "tz" that names no known zone refuses the link.
        QVERIFY(MomentShareCodec::decode(shareToken(QStringLiteral("Asia/Tokyo")), QTimeZone::utc()).date.isValid());
        QVERIFY_THROWS_EXCEPTION(ShareCodecError, MomentShareCodec::decode(shareToken(name), QTimeZone::utc()));
        // Sharing a moment: its zone is ignored, the sender's zone places it.
        const QJsonObject sent =
            QJsonDocument::fromJson(
                *MomentShareCodec::base64URLData(MomentShareCodec::encode(timedCountdown(name), berlin().timeZone())))
                .object();
        QCOMPARE(sent.value("tz").toString(), QStringLiteral("Europe/Berlin"));
        QCOMPARE(sent.value("tm").toString(), QStringLiteral("21:00"));

        // Sync record: the name is kept as sent, the date is read in the system zone, and the
        // record sent back names the zone actually used.
        const std::optional<Moment> synced = MomentRecord::moment(QStringLiteral("z"), syncRecord(name));
        const std::optional<Moment> zoneless = MomentRecord::moment(QStringLiteral("z"), syncRecord(std::nullopt));
        QVERIFY(synced && zoneless);
        QCOMPARE(synced->date, zoneless->date);
        QCOMPARE(synced->timeZone, std::optional<QString>(name));
        const CloudRecordData back = MomentRecord::projection(*synced, 0);
        QCOMPARE(back.value(QStringLiteral("timeZone")).value().toString(),
                 QString::fromUtf8(QTimeZone::systemTimeZone().id()));

        // Stored moment: decodes as stored; its occurrences follow the viewer's zone.
        const Moment stored = Moment::fromJson(timedCountdown(name).toJson());
        QCOMPARE(stored.timeZone, std::optional<QString>(name));
        QCOMPARE(MomentEngine::nextOccurrence(stored, kNow, berlin()),
                 MomentEngine::nextOccurrence(timedCountdown(std::nullopt), kNow, berlin()));
        QVERIFY(!berlin().withZone(name));

        // Widget snapshot: a timed count-up's day is the viewer's.
        Moment countUp = timedCountdown(name);
        countUp.direction = Direction::countup;
        countUp.recurrence.reset();
        const WidgetSnapshot snapshot = WidgetSnapshot::build({countUp}, QStringLiteral("auto"),
                                                              QLocale(QStringLiteral("en_US")), kNow, berlin(), {});
        QCOMPARE(snapshot.moments.size(), 1);
        QCOMPARE(snapshot.moments.first().since, std::optional<QString>(QStringLiteral("2025-01-15")));

        // Date tools: the converter refuses the zone, the kept inputs fall back.
        QVERIFY(!DateTools::knownZone(name));
        QVERIFY(!DateTools::convertTime(kNow, name));
        DateTools::DateComponents wall;
        wall.year = 2025;
        wall.month = 6;
        wall.day = 1;
        wall.hour = 9;
        wall.minute = 0;
        QVERIFY(!DateTools::wallInstant(wall, name));
        ToolInputs inputs;
        inputs.zoneFrom = name;
        inputs.zoneTo = name;
        QCOMPARE(inputs.resolvedZoneFrom(QStringLiteral("Europe/Berlin")), QStringLiteral("America/New_York"));
        QCOMPARE(inputs.resolvedZoneTo(QStringLiteral("Europe/Berlin")), QStringLiteral("Europe/Paris"));
        QCOMPARE(ToolInputs().resolvedZoneFrom(name), QStringLiteral("America/New_York"));
    }
};

QTEST_GUILESS_MAIN(TestZoneNames)
#include "tst_zonenames.moc"
