#include "QuorlinMacCore/snapshot/DateLabelFormatter.h"

#include <QtTest>

class TestDateLabels : public QObject
{
    Q_OBJECT
private slots:
    void labels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("nearText");
        QTest::addColumn<QString>("farText");
        QTest::newRow("english") << "en" << QDate(2025, 3, 1) << "Sat, Mar 1"
                                 << "Sat, Mar 1, 2025";
        QTest::newRow("english, US") << "en_US" << QDate(2026, 12, 31) << "Thu, Dec 31"
                                     << "Thu, Dec 31, 2026";
        QTest::newRow("simplified chinese") << "zh-Hans" << QDate(2025, 3, 1) << "3月1日周六"
                                            << "2025年3月1日周六";
        QTest::newRow("chinese, china") << "zh_CN" << QDate(2026, 1, 1) << "1月1日周四"
                                        << "2026年1月1日周四";
        QTest::newRow("system C locale reads as english") << "C" << QDate(2025, 3, 1) << "Sat, Mar 1"
                                                          << "Sat, Mar 1, 2025";
        QTest::newRow("first year") << "en" << QDate(1, 1, 1) << "Mon, Jan 1"
                                    << "Mon, Jan 1, 1";
        QTest::newRow("before the gregorian reform") << "en" << QDate(1500, 3, 1) << "Thu, Mar 1"
                                                     << "Thu, Mar 1, 1500";
    }
    void labels()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, day);
        QFETCH(QString, nearText);
        QFETCH(QString, farText);
        const DateLabelFormatter formatter{QLocale(locale)};
        QCOMPARE(formatter.nearLabel(day), nearText);
        QCOMPARE(formatter.farLabel(day), farText);
        QCOMPARE(formatter.label(day, day.year()), nearText);
        QCOMPARE(formatter.label(day, day.year() + 1), farText);
        QCOMPARE(formatter.label(day, day.year()), nearText);
    }

    void calendarKeywordsDoNotChangeTheCalendar()
    {
        // A locale whose default calendar is not Gregorian still labels Gregorian days.
        const DateLabelFormatter thai{QLocale(QStringLiteral("th_TH"))};
        QVERIFY2(thai.farLabel(QDate(2025, 3, 1)).contains(QStringLiteral("2025")),
                 qPrintable(thai.farLabel(QDate(2025, 3, 1))));
    }
};

QTEST_GUILESS_MAIN(TestDateLabels)
#include "tst_datelabels.moc"
