// The stored moment list read back: a long list is parsed in runs at once, and whatever is wrong with
// it is judged as one parse of the whole would judge it.
#include "QuorlinMacState/MomentStorage.h"

#include <QtTest>

namespace {

constexpr int longList = 2000; // long enough to be parsed in runs

QList<Moment> moments(int count)
{
    QList<Moment> list;
    const QDateTime base(QDate(2026, 3, 10), QTime(9, 30), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        Moment moment;
        moment.id = QStringLiteral("m-%1").arg(i);
        // Brackets, commas and quotes inside strings must not be taken for the list's own.
        moment.title =
            i % 3 == 0 ? QStringLiteral("Tea ] at {5}, \"ok\" \\ [%1").arg(i) : QStringLiteral("Moment %1").arg(i);
        moment.notes = i % 5 == 0 ? QStringLiteral("line\nbreak, [x]") : QString();
        moment.date = base.addDays(i);
        moment.type = EventType(i % 23);
        if (i % 7 == 0)
            moment.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        list.append(moment);
    }
    return list;
}

// Each moment's own text, as the stored list holds it.
QList<QByteArray> elements(const QList<Moment> &list)
{
    QList<QByteArray> texts;
    for (const Moment &moment : list) {
        const QByteArray one = MomentStorage::encodeList({moment});
        texts.append(one.mid(1, one.size() - 2));
    }
    return texts;
}

QByteArray joined(const QList<QByteArray> &texts) { return '[' + texts.join(',') + ']'; }

} // namespace

class TestMomentStorage : public QObject
{
    Q_OBJECT
private slots:
    void longListDecodesAsOneParse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("wholeUnreadable");
        QTest::addColumn<QList<int>>("missing"); // originals not among the moments
        QTest::addColumn<QList<QByteArray>>("unreadable");

        const QList<QByteArray> texts = elements(moments(longList));
        QTest::newRow("clean") << joined(texts) << false << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("spaced") << "\n [ " + texts.join(" ,\n ") + " ] \n"
                                << false << QList<int>{} << QList<QByteArray>{};

        QList<QByteArray> damaged = texts;
        damaged[0] = "{\"id\":\"no-date\"}";
        damaged[1001] = "42";
        damaged[longList - 1] = "\"a string ] , [ { with \\\" quotes\"";
        QTest::newRow("bad elements in several runs")
            << joined(damaged) << false << QList<int>{0, 1001, longList - 1}
            << QList<QByteArray>{"{\"id\":\"no-date\"}", "[42]", "[\"a string ] , [ { with \\\" quotes\"]"};

        QList<QByteArray> unclosed = texts;
        unclosed[1200].chop(1);
        QTest::newRow("an object left open") << joined(unclosed) << true << QList<int>{} << QList<QByteArray>{};
        QList<QByteArray> stray = texts;
        stray[600].append('}');
        QTest::newRow("a stray brace") << joined(stray) << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("garbage after the list") << joined(texts) + " x" << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("two lists") << joined(texts) + joined(texts) << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("trailing comma") << '[' + texts.join(',') + ",]" << true << QList<int>{} << QList<QByteArray>{};
        QList<QByteArray> gap = texts;
        gap.insert(900, QByteArray(" "));
        QTest::newRow("an empty element") << joined(gap) << true << QList<int>{} << QList<QByteArray>{};
        QList<QByteArray> badText = texts;
        badText[301] = "nul";
        QTest::newRow("a word that is no value") << joined(badText) << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("unclosed list") << '[' + texts.join(',') << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("an object, not a list")
            << "{\"moments\":" + joined(texts) + '}' << true << QList<int>{} << QList<QByteArray>{};
    }

    void longListDecodesAsOneParse()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, wholeUnreadable);
        QFETCH(QList<int>, missing);
        QFETCH(QList<QByteArray>, unreadable);

        const DecodedMomentList decoded = MomentStorage::decodeList(json);
        QCOMPARE(decoded.wholeValueUnreadable, wholeUnreadable);
        QCOMPARE(decoded.unreadableElements, unreadable);
        QList<Moment> expected;
        if (!wholeUnreadable) {
            const QList<Moment> all = moments(longList);
            for (int i = 0; i < all.size(); ++i)
                if (!missing.contains(i))
                    expected.append(all.at(i));
        }
        QCOMPARE(decoded.moments, expected);
    }
};

QTEST_GUILESS_MAIN(TestMomentStorage)
#include "tst_momentstorage.moc"
