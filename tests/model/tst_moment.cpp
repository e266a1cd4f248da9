/*
 * Checks that a Moment survives the trip to JSON and back, and that decoding refuses what the
 * format does not allow. The tests start from one minimal valid moment, then fill it, break one
 * field of it or remove one, and compare the decoded moment or the path of the error. Two
 * encoders, toJson and the direct writeJson, have to agree. The remaining tests cover what the
 * format rests on: enumeration names, default recurrences and equality, which the round trips
 * depend on to notice a lost field.
 */
#include "QuorlinMacCore/common/CompactJsonWriter.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Sets the nine required fields and leaves the optional ones empty. Tests that count keys or
// remove a field depend on that.
Moment sample()
{
    Moment m;
    m.id = QStringLiteral("m1");
    m.title = QStringLiteral("Mum's birthday");
    m.date = QDateTime(QDate(2025, 2, 14), QTime(0, 0), Qt::UTC);
    m.type = EventType::birthday;
    m.direction = Direction::countdown;
    m.calendarSystem = CalendarSystem::gregorian;
    m.allDay = true;
    m.pinned = false;
    m.notes = QString();
    return m;
}

QByteArray withField(const QByteArray &key, const QByteArray &jsonValue)
{
    QJsonObject o = sample().toJson();
    // QJsonDocument parses an object or an array at the top level, so a bare value such as 1 or
    // null is wrapped in an array and taken out again. The value must be valid JSON: a malformed
    // one gives an undefined element, and inserting that removes the key.
    o.insert(QString::fromUtf8(key), QJsonDocument::fromJson("[" + jsonValue + "]").array().at(0));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray without(const QString &key)
{
    QJsonObject o = sample().toJson();
    o.remove(key);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
}

class TestMoment : public QObject
{
    Q_OBJECT
private slots:
    void minimalMomentHasNineKeysAndRoundTrips()
    {
        const Moment m = sample();
        const QJsonObject o = m.toJson();
        QStringList keys = o.keys();
        keys.sort();
        // Empty optionals are left out instead of written as null, while notes is written even
        // when it is empty.
        QCOMPARE(
            keys,
            (QStringList{"allDay", "calendarSystem", "date", "direction", "id", "notes", "pinned", "title", "type"}));
        // From 2001-01-01 to 2025-02-14 is 8810 days, and 8810 * 86400 = 761184000.
        QCOMPARE(o.value("date").toDouble(), 761184000.0); // seconds since 2001-01-01
        QCOMPARE(Moment::fromJson(JsonReader(o)), m);
    }

    void fullMomentRoundTripsInEveryInstantCoding_data()
    {
        QTest::addColumn<int>("coding");
        QTest::newRow("reference seconds") << int(InstantCoding::secondsSinceReferenceDate);
        QTest::newRow("seconds since 1970") << int(InstantCoding::secondsSince1970);
        QTest::newRow("milliseconds since 1970") << int(InstantCoding::millisecondsSince1970);
        QTest::newRow("ISO 8601") << int(InstantCoding::iso8601);
    }
    void fullMomentRoundTripsInEveryInstantCoding()
    {
        QFETCH(int, coding);
        Moment m = sample();
        // The 250 ms must survive in every coding, so one that drops to whole seconds fails the
        // comparison below. A quarter of a second is exact in binary, so the codings in seconds
        // lose nothing to rounding here.
        m.date = QDateTime(QDate(2026, 3, 8), QTime(9, 30, 15, 250), Qt::UTC);
        m.themeId = QStringLiteral("christmas");
        m.recurrence = Recurrence{RecurrenceFrequency::weekly, 3};
        m.calendarSystem = CalendarSystem::lunar;
        m.allDay = false;
        m.pinned = true;
        m.notes = QStringLiteral("bring cake");
        m.timeZone = QStringLiteral("America/New_York");
        m.holidayKey = QStringLiteral("featured:cn:x");
        m.civilDate = QStringLiteral("2026-03-08");
        const QByteArray text = QJsonDocument(m.toJson(InstantCoding(coding))).toJson();
        const Moment back = Moment::fromJson(JsonReader::parse(text), InstantCoding(coding));
        QCOMPARE(back, m);
        QCOMPARE(qHash(back), qHash(m));
        // The nine required keys plus themeId, recurrence, timeZone, holidayKey and civilDate.
        QCOMPARE(JsonReader::parse(text).object().size(), 14);

        // The direct text writer gives the same object as toJson, emoji and escapes included.
        m.title = QStringLiteral("Tab\t \"quote\" \\ 🎉 \u0001");
        CompactJsonWriter out;
        m.writeJson(out, InstantCoding(coding));
        // Comparing parsed objects leaves the two writers free to differ in key order and in how
        // they spell an escape.
        QCOMPARE(QJsonDocument::fromJson(out.bytes()).object(), m.toJson(InstantCoding(coding)));
        QCOMPARE(Moment::fromJson(JsonReader::parse(out.bytes()), InstantCoding(coding)), m);
    }

    void decodingIsStrict_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("failingPath");
        QTest::newRow("capitalised type") << withField("type", R"("Birthday")") << "type";
        QTest::newRow("unknown direction") << withField("direction", R"("sideways")") << "direction";
        QTest::newRow("unknown calendar") << withField("calendarSystem", R"("hebrew")") << "calendarSystem";
        // For a nested value the path goes down to the inner key, while a recurrence that is no
        // object at all is reported as plain "recurrence".
        QTest::newRow("unknown frequency")
            << withField("recurrence", R"({"freq":"hourly","interval":1})") << "recurrence.freq";
        QTest::newRow("interval missing") << withField("recurrence", R"({"freq":"daily"})") << "recurrence.interval";
        QTest::newRow("fractional interval")
            << withField("recurrence", R"({"freq":"daily","interval":1.5})") << "recurrence.interval";
        QTest::newRow("pinned as number") << withField("pinned", "1") << "pinned";
        QTest::newRow("date as string") << withField("date", R"("2025-01-01")") << "date";
        // Null is refused for a required field, unlike the optional themeId and timeZone below,
        // where it means absent.
        QTest::newRow("date null") << withField("date", "null") << "date";
        QTest::newRow("title null") << withField("title", "null") << "title";
        QTest::newRow("themeId number") << withField("themeId", "7") << "themeId";
        QTest::newRow("recurrence not object") << withField("recurrence", R"("yearly")") << "recurrence";
        QTest::newRow("notes missing") << without("notes") << "notes";
        QTest::newRow("allDay missing") << without("allDay") << "allDay";
        QTest::newRow("date missing") << without("date") << "date";
        QTest::newRow("id missing") << without("id") << "id";
    }
    void decodingIsStrict()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, failingPath);
        try {
            Moment::fromJson(JsonReader::parse(json));
            QFAIL("decoded");
        } catch (const JsonDecodeError &e) {
            QCOMPARE(e.path(), failingPath);
        }
    }

    void tolerantWhereTheFormatAllows()
    {
        QJsonObject o = sample().toJson();
        // An unknown key does not stop decoding, but it is not kept either: encoding the moment
        // again drops it.
        o.insert("photo", "x.png");
        o.insert("themeId", QJsonValue::Null);
        o.insert("timeZone", QJsonValue::Null);
        o.insert("recurrence", QJsonObject{{"freq", "weekly"}, {"interval", 0}});
        const Moment m = Moment::fromJson(JsonReader(o));
        QVERIFY(!m.themeId);
        QVERIFY(!m.timeZone);
        QCOMPARE(m.recurrence, (Recurrence{RecurrenceFrequency::weekly, 0}));
        QVERIFY(!m.toJson().contains("photo"));
        // Intervals are kept exactly, whatever their range.
        for (qint64 interval : {std::numeric_limits<qint64>::max(), qint64(-5)}) {
            o.insert("recurrence", Recurrence{RecurrenceFrequency::daily, interval}.toJson());
            const QByteArray text = QJsonDocument(o).toJson();
            QCOMPARE(Moment::fromJson(JsonReader::parse(text)).recurrence->interval, interval);
        }
    }

    void enumerationsParseExactly()
    {
        QCOMPARE(allCases<EventType>().size(), 23);
        QCOMPARE(rawValue(allCases<EventType>().first()), QStringLiteral("birthday"));
        QCOMPARE(rawValue(allCases<EventType>().last()), QStringLiteral("custom"));
        // Going from value to name and back catches two cases that share a name, as well as a name
        // that does not parse.
        for (EventType t : allCases<EventType>())
            QCOMPARE(fromRawValue<EventType>(rawValue(t)), t);
        QCOMPARE(fromRawValue<EventType>(u"newcar"), EventType::newcar);
        QVERIFY(!fromRawValue<EventType>(u"Newcar"));
        // The trailing space counts: names are neither trimmed nor matched without regard to case.
        QVERIFY(!fromRawValue<RecurrenceFrequency>(u"yearly "));
        QCOMPARE(fromRawValue<LeapDayRule>(u"mar1"), LeapDayRule::mar1);
    }

    void defaultRecurrences()
    {
        QCOMPARE(defaultRecurrence(EventType::payday), (Recurrence{RecurrenceFrequency::monthly, 1}));
        QCOMPARE(defaultRecurrence(EventType::pet), (Recurrence{RecurrenceFrequency::yearly, 1}));
        QVERIFY(!defaultRecurrence(EventType::custom));
        QVERIFY(!defaultRecurrence(EventType::wedding));
    }

    void equalityCoversEveryField()
    {
        const Moment a = sample();
        Moment b = a;
        QCOMPARE(a, b);
        b.civilDate = QString();
        QVERIFY(a != b); // present-but-empty differs from absent
        b = a;
        // One millisecond is enough to differ, so equality works at the full precision of the
        // date.
        b.date = a.date.addMSecs(1);
        QVERIFY(a != b);
        b = a;
        b.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        QVERIFY(a != b);
    }
};

QTEST_GUILESS_MAIN(TestMoment)
#include "tst_moment.moc"
