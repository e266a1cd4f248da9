#include "QuorlinMacCore/datetools/DateCalculator.h"

#include <QSet>
#include <QtTest>

class TestDateCalculator : public QObject
{
    Q_OBJECT
private slots:
    void storedStringsInDisplayOrder()
    {
        QStringList names;
        for (const DateCalculator c : allCases<DateCalculator>()) {
            names << rawValue(c);
            QCOMPARE(fromRawValue<DateCalculator>(rawValue(c)), c);
        }
        QCOMPARE(
            names,
            (QStringList{"daysBetween", "add", "age", "pregnancy", "baby", "milestones", "zones", "timeDifference"}));
        QCOMPARE(fromRawValue<DateCalculator>(u"DaysBetween"), std::nullopt);
        QCOMPARE(fromRawValue<DateCalculator>(u""), std::nullopt);
        QCOMPARE(fromRawValue<DateToolGroup>(u"family"), DateToolGroup::family);
        QCOMPARE(fromRawValue<DateToolGroup>(u"Family"), std::nullopt);
    }

    void groupsHoldEveryCalculatorOnce()
    {
        QList<DateCalculator> seen;
        for (const DateToolGroup g : allCases<DateToolGroup>()) {
            for (const DateCalculator c : tools(g)) {
                QCOMPARE(info(c).group, g);
                seen << c;
            }
        }
        QCOMPARE(seen, allCases<DateCalculator>());
        QCOMPARE(title(DateToolGroup::family), QStringLiteral("Family & Milestones"));
    }

    void texts()
    {
        const DateCalculatorInfo &age = info(DateCalculator::age);
        QCOMPARE(age.name, QStringLiteral("Exact Age & Next Birthday"));
        QCOMPARE(age.shortName, QStringLiteral("Exact Age"));
        QCOMPARE(age.suggestion, QStringLiteral("Next Birthday"));
        QCOMPARE(info(DateCalculator::timeDifference).shortName, QStringLiteral("Time Diff"));
        QCOMPARE(info(DateCalculator::pregnancy).artId, QStringLiteral("duedate"));
        QCOMPARE(info(DateCalculator::add).artId, QStringLiteral("addsub"));
    }

    void zoneIdentifiers_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("curated source") << "Asia/Singapore";
        QTest::newRow("listed source") << "Asia/Tokyo";
        QTest::newRow("source the system does not list") << "Zz/Not_Listed";
        QTest::newRow("zone Qt does not list") << "Etc/UTC";
    }
    void zoneIdentifiers()
    {
        QFETCH(QString, source);
        const QStringList zones = DateTools::zoneIdentifiers(source);
        const QStringList curated{"America/New_York", "Europe/London", "Europe/Paris", "Asia/Singapore",
                                  "Europe/Zurich"};
        QCOMPARE(zones.mid(0, 5), curated);
        QCOMPARE(QSet<QString>(zones.begin(), zones.end()).size(), zones.size());
        QVERIFY(zones.contains(source));
        QVERIFY(zones.contains("Asia/Tokyo"));
        const QStringList rest = zones.mid(5);
        QVERIFY(std::is_sorted(rest.begin(), rest.end()));
        QVERIFY(rest.size() > 100);
        // Real zones only: Qt's synthetic offset names are left out, "UTC" itself stays.
        for (const QString &id : zones)
            QVERIFY2(!id.startsWith(QLatin1String("UTC+")) && !id.startsWith(QLatin1String("UTC-")), qPrintable(id));
        QVERIFY(zones.contains("UTC"));
        QVERIFY(zones.contains("Europe/Berlin"));
    }
};

QTEST_GUILESS_MAIN(TestDateCalculator)
#include "tst_datecalculator.moc"
