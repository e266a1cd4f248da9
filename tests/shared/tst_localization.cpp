#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/text/StringTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

class TestLocalization : public QObject
{
    Q_OBJECT
private slots:
    void everyKeyHasBothForms();
    void everyKeyUsedInTheSourcesIsInTheTable();
    void bundleName_data();
    void bundleName();
    void settingChoosesLanguage_data();
    void settingChoosesLanguage();
    void switchingLanguageSignalsOnce();
    void fill_data();
    void fill();
};

namespace {

QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(?:\\d+\\$)?(@|lld|d)"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

void TestLocalization::everyKeyHasBothForms()
{
    QSet<QString> seen;
    for (const StringTable::Row &row : StringTable::rows()) {
        const QString key = QString::fromUtf16(row.key);
        const QString english = row.english ? QString::fromUtf16(row.english) : key;
        const QString chinese = row.simplifiedChinese ? QString::fromUtf16(row.simplifiedChinese) : QString();
        QVERIFY2(!seen.contains(key), qPrintable("duplicate key: " + key));
        seen.insert(key);
        QVERIFY2(!chinese.trimmed().isEmpty(), qPrintable("no Simplified Chinese form: " + key));
        QVERIFY2(!english.trimmed().isEmpty(), qPrintable("no English form: " + key));
        QVERIFY2(placeholders(chinese) == placeholders(english),
                 qPrintable("placeholders differ between languages: " + key));
    }
}

void TestLocalization::everyKeyUsedInTheSourcesIsInTheTable()
{
    QSet<QString> known;
    for (const StringTable::Row &row : StringTable::rows())
        known.insert(QString::fromUtf16(row.key));

    static const QRegularExpression use(
        QStringLiteral("Text::(?:key|format)\\(\\s*u\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList missing;
    int uses = 0;
    for (const char *folder : {"QuorlinMacCore", "QuorlinMacState", "Shared", "QuorlinMac", "QuorlinMacWidgets"}) {
        QDirIterator it(QStringLiteral(QUORLIN_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            for (auto m = use.globalMatch(source); m.hasNext();) {
                const QString key = m.next().captured(1);
                ++uses;
                if (!known.contains(key))
                    missing << key + " (" + it.fileName() + ")";
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable("keys without a string-table row: " + missing.join(", ")));
    Q_UNUSED(uses);
    // The scan must recognise both call forms.
    const QString sample = QStringLiteral("Text::key(u\"Pin to Top\"); Text::format( u\"Added “%@”\", t);");
    QStringList found;
    for (auto m = use.globalMatch(sample); m.hasNext();)
        found << m.next().captured(1);
    QCOMPARE(found, (QStringList{"Pin to Top", "Added “%@”"}));
}

void TestLocalization::bundleName_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("bundle");
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << "zh-Hans";
    QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "zh-Hans";
    QTest::newRow("zh_Hant_HK") << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong)
                                << "zh-Hans";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "en";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "en";
    QTest::newRow("C, no language") << QLocale::c() << "en";
}

void TestLocalization::bundleName()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, bundle);
    QCOMPARE(Localization::bundleName(locale), bundle);
}

void TestLocalization::settingChoosesLanguage_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("pinToTop");
    QTest::newRow("english on a Chinese system") << "english" << QLocale(QLocale::Chinese, QLocale::China)
                                                 << "Pin to Top";
    QTest::newRow("simplifiedChinese on an English system")
        << "simplifiedChinese" << QLocale(QLocale::English, QLocale::UnitedStates) << "置顶";
    QTest::newRow("system, Chinese") << "system" << QLocale(QLocale::Chinese, QLocale::Singapore) << "置顶";
    QTest::newRow("system, French") << "system" << QLocale(QLocale::French, QLocale::France) << "Pin to Top";
    QTest::newRow("unknown setting follows the system")
        << "Klingon" << QLocale(QLocale::Chinese, QLocale::China) << "置顶";
}

void TestLocalization::settingChoosesLanguage()
{
    QFETCH(QString, setting);
    QFETCH(QLocale, system);
    QFETCH(QString, pinToTop);
    Localization &l10n = Localization::instance();
    l10n.setSystemLocale(system);
    l10n.setLanguageSetting(setting);
    QCOMPARE(Text::key(u"Pin to Top"), pinToTop);
    // Keys that are not English texts resolve in both languages; unknown keys come back as they are.
    QCOMPARE(Text::key(u"type.newcar"), l10n.isChinese() ? QStringLiteral("新车") : QStringLiteral("New Car"));
    QCOMPARE(l10n.text(u"no such key"), QStringLiteral("no such key"));
    l10n.setLanguageSetting(QStringLiteral("system"));
    l10n.setSystemLocale(std::nullopt);
}

void TestLocalization::switchingLanguageSignalsOnce()
{
    Localization &l10n = Localization::instance();
    l10n.setSystemLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    l10n.setLanguageSetting(QStringLiteral("system"));
    QSignalSpy spy(&l10n, &Localization::languageChanged);
    l10n.setLanguageSetting(QStringLiteral("english")); // same language: no signal
    QCOMPARE(spy.count(), 0);
    l10n.setLanguageSetting(QStringLiteral("simplifiedChinese"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Text::format(u"Added “%@”", QStringLiteral("生日")), QStringLiteral("已添加“生日”"));
    QCOMPARE(l10n.locale().script(), QLocale::SimplifiedHanScript);
    l10n.setLanguageSetting(QStringLiteral("english"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(Text::format(u"Added “%@”", QStringLiteral("Trip")), QStringLiteral("Added “Trip”"));
    l10n.setLanguageSetting(QStringLiteral("system"));
    l10n.setSystemLocale(std::nullopt);
}

void TestLocalization::fill_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("result");
    QTest::newRow("in order") << "%lld / %lld" << QStringList{"2", "4"} << "2 / 4";
    QTest::newRow("positional") << "%2$@ 与 %1$@" << QStringList{"A", "B"} << "B 与 A";
    QTest::newRow("percent sign") << "100%% %@" << QStringList{"done"} << "100% done";
    QTest::newRow("missing argument stays") << "%@ and %@" << QStringList{"one"} << "one and %@";
    QTest::newRow("argument text is not re-read") << "%@!" << QStringList{"%@"} << "%@!";
}

void TestLocalization::fill()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, arguments);
    QFETCH(QString, result);
    QCOMPARE(Localization::fill(pattern, arguments), result);
}

QTEST_GUILESS_MAIN(TestLocalization)
#include "tst_localization.moc"
