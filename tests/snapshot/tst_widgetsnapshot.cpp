#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
WidgetTheme birthdayTheme()
{
    return {QStringLiteral("#FAE5E9"), QStringLiteral("#C81936"), QStringLiteral("#3B1C21"),
            QStringLiteral("#F39BAA"), QStringLiteral("#E94964"), QStringLiteral("birthday")};
}

WidgetMoment countdown(const QString &id, bool allDay, QList<WidgetOccurrence> occurrences)
{
    WidgetMoment m;
    m.id = id;
    m.title = QStringLiteral("Mia's birthday");
    m.themeId = QStringLiteral("birthday");
    m.allDay = allDay;
    m.kind = QStringLiteral("countdown");
    m.occurrences = std::move(occurrences);
    m.url = QStringLiteral("quorlin://event/") + id;
    m.theme = birthdayTheme();
    return m;
}

WidgetMoment countup(const QString &id, std::optional<QString> since)
{
    WidgetMoment m = countdown(id, true, {});
    m.kind = QStringLiteral("countup");
    m.since = since;
    m.sinceLabel = since ? std::optional<QString>(QStringLiteral("Mon, Jan 6, 2025")) : std::nullopt;
    return m;
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

CivilCalendar utcCalendar() { return CivilCalendar(QTimeZone::utc()); }

double ms(const QDateTime &t) { return double(t.toMSecsSinceEpoch()); }

QByteArray momentJson(const WidgetMoment &m)
{
    WidgetSnapshot s(QStringLiteral("clay"), WidgetLabels::localized(false), {m}, utc(2025, 1, 1));
    const QJsonObject root = QJsonDocument::fromJson(s.toJson()).object();
    return QJsonDocument(root.value(QStringLiteral("moments")).toArray().at(0).toObject())
        .toJson(QJsonDocument::Compact);
}
}

class TestWidgetSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void writesCompactJsonInFieldOrder()
    {
        WidgetMoment m = countdown(QStringLiteral("m1"), true,
                                   {{QStringLiteral("2025-03-01"), 1740787200000.0, QStringLiteral("Sat, Mar 1")}});
        WidgetSnapshot s(QStringLiteral("island"), WidgetLabels::localized(false), {m}, utc(2025, 1, 1));
        s.generatedAt += 0.5;
        const QByteArray expected =
            R"({"v":1,"generatedAt":1735689600000.5,"bgStyle":"island",)"
            R"("labels":{"dayOne":"day","dayOther":"days","today":"Today","since":"since","empty":"Add a moment","next":"Up next"},)"
            R"("moments":[{"id":"m1","title":"Mia's birthday","themeId":"birthday","pinned":false,"allDay":true,)"
            R"("kind":"countdown","occurrences":[{"date":"2025-03-01","at":1740787200000,"label":"Sat, Mar 1"}],)"
            R"("since":null,"sinceLabel":null,"url":"quorlin://event/m1",)"
            R"("theme":{"soft":"#FAE5E9","deep":"#C81936","darkSoft":"#3B1C21","darkText":"#F39BAA","primary":"#E94964","art":"birthday"}}]})";
        QCOMPARE(s.toJson(), expected);
        QCOMPARE(WidgetSnapshot::fromJson(expected), s);
    }

    void roundTripsEveryField()
    {
        WidgetMoment awkward = countdown(QStringLiteral("a b/c"), false,
                                         {{QStringLiteral("2025-03-01"), 1740787200123.0, QStringLiteral("3月1日周六")},
                                          {QStringLiteral("2026-03-01"), 1772323200000.0, QStringLiteral("x")}});
        awkward.title = QStringLiteral("quote \" back \\ slash / nl \n tab \t ctl \x01 中文 🎂");
        awkward.pinned = true;
        WidgetMoment since = countup(QStringLiteral("u"), QStringLiteral("2025-01-06"));
        WidgetSnapshot s(QStringLiteral("clay"), WidgetLabels::localized(true), {awkward, since},
                         utc(2025, 1, 1, 8, 30));
        const QByteArray json = s.toJson();
        QJsonParseError error;
        QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(WidgetSnapshot::fromJson(json), s);
        // QJsonDocument's own output is read the same (key order carries no meaning).
        QCOMPARE(WidgetSnapshot::fromJson(QJsonDocument::fromJson(json).toJson()), s);
    }

    void loneSurrogatesBecomeReplacementCharacters()
    {
        WidgetMoment m = countdown(QStringLiteral("m"), true, {});
        m.title = QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00);
        const WidgetSnapshot s(QStringLiteral("clay"), WidgetLabels::localized(false), {m}, utc(2025, 1, 1));
        QCOMPARE(WidgetSnapshot::fromJson(s.toJson()).moments.at(0).title,
                 QStringLiteral("a") + QChar(0xFFFD) + QStringLiteral("b") + QChar(0xFFFD));
    }

    void versionAndRequiredKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("problem");
        const QByteArray labels =
            R"("labels":{"dayOne":"day","dayOther":"days","today":"Today","since":"since","empty":"e","next":"n"})";
        QTest::newRow("version 2") << QByteArray(R"({"v":2,"generatedAt":0,"bgStyle":"clay",)" + labels
                                                 + R"(,"moments":[]})")
                                   << "v"
                                   << "Unsupported widget snapshot version";
        QTest::newRow("version missing") << QByteArray(R"({"generatedAt":0,"bgStyle":"clay",)" + labels
                                                       + R"(,"moments":[]})")
                                         << "v" << QString();
        QTest::newRow("version as text") << QByteArray(R"({"v":"1","generatedAt":0,"bgStyle":"clay",)" + labels
                                                       + R"(,"moments":[]})")
                                         << "v" << QString();
        QTest::newRow("labels incomplete")
            << QByteArray(R"({"v":1,"generatedAt":0,"bgStyle":"clay","labels":{"dayOne":"d"},"moments":[]})")
            << "labels.dayOther" << QString();
        QTest::newRow("moments not an array")
            << QByteArray(R"({"v":1,"generatedAt":0,"bgStyle":"clay",)" + labels + R"(,"moments":{}})") << "moments"
            << QString();
        QTest::newRow("generatedAt as text")
            << QByteArray(R"({"v":1,"generatedAt":"0","bgStyle":"clay",)" + labels + R"(,"moments":[]})")
            << "generatedAt" << QString();
        QTest::newRow("not an object") << QByteArray("[]") << QString() << QString();
        QTest::newRow("not json") << QByteArray("{\"v\":1,") << QString() << QString();
    }
    void versionAndRequiredKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        QFETCH(QString, problem);
        try {
            WidgetSnapshot::fromJson(json);
            QFAIL("decoded");
        } catch (const JsonDecodeError &e) {
            QCOMPARE(e.path(), path);
            if (!problem.isEmpty())
                QCOMPARE(e.problem(), problem);
        }
    }

    void dropsMomentsThatDoNotDecode()
    {
        const WidgetMoment a = countdown(QStringLiteral("a"), true, {});
        const WidgetMoment b = countup(QStringLiteral("b"), std::nullopt);
        QJsonObject noArt = QJsonDocument::fromJson(momentJson(a)).object();
        QJsonObject theme = noArt.value(QStringLiteral("theme")).toObject();
        theme.remove(QStringLiteral("art"));
        noArt.insert(QStringLiteral("theme"), theme);
        QJsonObject badOccurrence = QJsonDocument::fromJson(momentJson(a)).object();
        badOccurrence.insert(QStringLiteral("occurrences"), QJsonArray{QJsonObject{{QStringLiteral("date"), 5}}});
        QJsonObject pinnedAsText = QJsonDocument::fromJson(momentJson(a)).object();
        pinnedAsText.insert(QStringLiteral("pinned"), QStringLiteral("true"));

        QJsonObject root =
            QJsonDocument::fromJson(
                WidgetSnapshot(QStringLiteral("clay"), WidgetLabels::localized(false), {}, utc(2025, 1, 1)).toJson())
                .object();
        root.insert(QStringLiteral("moments"),
                    QJsonArray{QJsonDocument::fromJson(momentJson(a)).object(),
                               QJsonObject{{QStringLiteral("id"), QStringLiteral("x")}}, noArt, 7, badOccurrence,
                               pinnedAsText, QJsonDocument::fromJson(momentJson(b)).object()});
        const WidgetSnapshot read = WidgetSnapshot::fromJson(QJsonDocument(root).toJson());
        QCOMPARE(read.moments.size(), 2);
        QCOMPARE(read.moments.at(0), a);
        QCOMPARE(read.moments.at(1), b);
    }

    void sinceNullAndMissingReadAlike()
    {
        QJsonObject withNull = QJsonDocument::fromJson(momentJson(countup(QStringLiteral("u"), std::nullopt))).object();
        QVERIFY(withNull.contains(QStringLiteral("since")));
        QJsonObject missing = withNull;
        missing.remove(QStringLiteral("since"));
        missing.remove(QStringLiteral("sinceLabel"));
        const auto read = [](const QJsonObject &m) { return WidgetMoment::read(JsonReader(m)); };
        QCOMPARE(read(withNull), read(missing));
        QVERIFY(!read(missing).since);
        // Unknown keys are ignored; an unknown kind still decodes.
        missing.insert(QStringLiteral("photo"), 1);
        missing.insert(QStringLiteral("kind"), QStringLiteral("sideways"));
        QCOMPARE(read(missing).kind, QStringLiteral("sideways"));
    }

    void currentOccurrence_data()
    {
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("expected"); // index into the occurrences, -1 = none
        QTest::addColumn<int>("days");     // -1000 = none

        // Occurrences: 2025-03-01 at 09:00 UTC, 2025-03-08 at 09:00 UTC.
        QTest::newRow("all-day, before") << true << utc(2025, 2, 27, 12) << "UTC" << 0 << 2;
        QTest::newRow("all-day, on the day, late") << true << utc(2025, 3, 1, 23, 59) << "UTC" << 0 << 0;
        QTest::newRow("all-day, next day") << true << utc(2025, 3, 2) << "UTC" << 1 << 6;
        QTest::newRow("all-day, after all") << true << utc(2025, 3, 9) << "UTC" << -1 << -1000;
        // 2025-03-01 20:00 UTC is already 2 March in Tokyo.
        QTest::newRow("all-day, zone east") << true << utc(2025, 3, 1, 20) << "Asia/Tokyo" << 1 << 6;
        QTest::newRow("timed, before the instant") << false << utc(2025, 3, 1, 8, 59) << "UTC" << 0 << 0;
        QTest::newRow("timed, at the instant") << false << utc(2025, 3, 1, 9) << "UTC" << 1 << 7;
        QTest::newRow("timed, after all") << false << utc(2025, 3, 8, 9) << "UTC" << -1 << -1000;
    }
    void currentOccurrence()
    {
        QFETCH(bool, allDay);
        QFETCH(QDateTime, at);
        QFETCH(QString, zone);
        QFETCH(int, expected);
        QFETCH(int, days);
        const QList<WidgetOccurrence> occurrences{
            {QStringLiteral("2025-03-01"), ms(utc(2025, 3, 1, 9)), QStringLiteral("a")},
            {QStringLiteral("2025-03-08"), ms(utc(2025, 3, 8, 9)), QStringLiteral("b")}};
        const WidgetMoment m = countdown(QStringLiteral("m"), allDay, occurrences);
        const CivilCalendar tz{QTimeZone(zone.toUtf8())};
        const std::optional<WidgetOccurrence> current = m.occurrence(at, tz);
        if (expected < 0)
            QVERIFY(!current);
        else
            QCOMPARE(current, std::optional<WidgetOccurrence>(occurrences.at(expected)));
        const std::optional<qint64> count = m.days(at, tz);
        if (days == -1000)
            QVERIFY(!count);
        else
            QCOMPARE(count, std::optional<qint64>(days));
    }

    void allDaySkipsUnreadableDates()
    {
        const WidgetMoment m = countdown(
            QStringLiteral("m"), true, {{QStringLiteral("2025-02-30"), 0, {}}, {QStringLiteral("2025-03-03"), 0, {}}});
        QCOMPARE(m.occurrence(utc(2025, 3, 1), utcCalendar())->date, QStringLiteral("2025-03-03"));
        QCOMPARE(m.days(utc(2025, 3, 1), utcCalendar()), std::optional<qint64>(2));
    }

    void countUpDays_data()
    {
        QTest::addColumn<std::optional<QString>>("since");
        QTest::addColumn<std::optional<qint64>>("days");
        QTest::newRow("since a year before")
            << std::optional<QString>(QStringLiteral("2024-03-01")) << std::optional<qint64>(365);
        QTest::newRow("since today") << std::optional<QString>(QStringLiteral("2025-03-01"))
                                     << std::optional<qint64>(0);
        QTest::newRow("since later") << std::optional<QString>(QStringLiteral("2025-03-04"))
                                     << std::optional<qint64>(-3);
        QTest::newRow("since unreadable")
            << std::optional<QString>(QStringLiteral("2025-3-1")) << std::optional<qint64>();
        QTest::newRow("since absent") << std::optional<QString>() << std::optional<qint64>();
    }
    void countUpDays()
    {
        QFETCH(std::optional<QString>, since);
        QFETCH(std::optional<qint64>, days);
        const WidgetMoment m = countup(QStringLiteral("u"), since);
        QVERIFY(!m.occurrence(utc(2025, 3, 1, 18), utcCalendar()));
        QCOMPARE(m.days(utc(2025, 3, 1, 18), utcCalendar()), days);
    }

    void otherKindsCountNothing()
    {
        WidgetMoment m = countup(QStringLiteral("u"), QStringLiteral("2025-01-01"));
        m.kind = QStringLiteral("sideways");
        QVERIFY(!m.days(utc(2025, 3, 1), utcCalendar()));
    }

    void labelSets()
    {
        const WidgetLabels zh = WidgetLabels::localized(true);
        QCOMPARE(zh.today, QStringLiteral("就是今天"));
        QCOMPARE(zh.dayOne, zh.dayOther);
        QCOMPARE(WidgetLabels::localized(false).empty, QStringLiteral("Add a moment"));
    }
};

QTEST_GUILESS_MAIN(TestWidgetSnapshot)
#include "tst_widgetsnapshot.moc"
