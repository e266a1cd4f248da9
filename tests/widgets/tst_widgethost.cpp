#include "QuorlinMacWidgets/WidgetHostWindow.h"
#include "tests/widgets/WidgetFixtures.h"

#include "tests/shared/RenderOutput.h"

#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacCore/snapshot/WidgetCenter.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

class TestWidgetHost : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        VisualEnvironment::instance().setAppearance(QStringLiteral("light"));
        m_dir = std::make_unique<QTemporaryDir>();
        m_paths = AppGroup::layout(m_dir->filePath("data/group"), m_dir->filePath("config/group"), true);
        QVERIFY(AppGroup::ensurePrivateFolder(m_dir->filePath("data/group")));
    }

    void missingSnapshotShowsThePlaceholder();
    void unreadableSnapshotShowsThePlaceholder();
    void reloadsOnTheDesktopKindOnly();
    void stepsThroughEntriesAndRenewsAtTheEnd();

private:
    WidgetSnapshot upcoming() const
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        return snapshot({countdown("trip", "Lisbon Trip", {now.addDays(3)}, "travel")});
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    AppGroup::Paths m_paths;
};

void TestWidgetHost::missingSnapshotShowsThePlaceholder()
{
    WidgetHostWindow host(WidgetFamily::systemSmall, m_paths);
    QCOMPARE(host.size(), QSize(170, 170));
    QVERIFY(host.entries().size() >= 5);
    for (const WidgetEntry &entry : host.entries())
        QVERIFY(!entry.snapshot);
    QCOMPARE(host.currentIndex(), 0);
    // The next redraw is the next entry, at most an hour away.
    QVERIFY(host.msecsToNextEntry() > 0);
    QVERIFY(host.msecsToNextEntry() <= 3600 * 1000);

    const QImage image = OffscreenRender::render(&host);
    keepRender(image, QStringLiteral("widget-host-placeholder"));
    QVERIFY(near(at(image, {3, 3}), VisualEnvironment::instance().palette().bg()));
    QUORLIN_VERIFY_INK(image, QRectF(16, 16, 138, 138), VisualEnvironment::instance().palette().bg(), 200);
}

void TestWidgetHost::unreadableSnapshotShowsThePlaceholder()
{
    {
        QSettings defaults(*m_paths.defaultsFile, QSettings::IniFormat);
        defaults.setValue(SnapshotStore::snapshotKey, QByteArray("{\"v\":1,\"moments\":[tru"));
    }
    QFile fallback(m_paths.fallbackFile);
    QVERIFY(fallback.open(QIODevice::WriteOnly));
    fallback.write("\x00\xff not json", 11);
    fallback.close();

    WidgetHostWindow host(WidgetFamily::systemLarge, m_paths);
    QVERIFY(!host.face().snapshot());
    const QImage image = OffscreenRender::render(&host);
    QVERIFY(near(at(image, {3, 3}), VisualEnvironment::instance().palette().bg()));
}

void TestWidgetHost::reloadsOnTheDesktopKindOnly()
{
    WidgetHostWindow host(WidgetFamily::systemMedium, m_paths);
    QVERIFY(!host.face().snapshot());

    const WidgetSnapshot published = upcoming();
    SnapshotStore::save(published, m_paths);
    QSignalSpy requests(&host.reloadWatcher(), &WidgetReloadWatcher::reloadRequested);
    QVERIFY(WidgetCenter::reloadTimelines(QStringLiteral("SomeOtherKind"), m_paths));
    QTRY_COMPARE(requests.count(), 1); // the window has handled the request by now
    QVERIFY(!host.face().snapshot());

    QVERIFY(WidgetCenter::reloadTimelines(QString::fromLatin1(WidgetCenter::desktopKind), m_paths));
    QTRY_VERIFY(host.face().snapshot().has_value());
    QCOMPARE(host.face().snapshot()->moments.first().id, QStringLiteral("trip"));
    for (const WidgetEntry &entry : host.entries())
        QCOMPARE(entry.snapshot, std::optional(published));

    const QImage image = OffscreenRender::render(&host);
    keepRender(image, QStringLiteral("widget-host-medium"));
    QVERIFY(near(at(image, {3, 3}), Color::quorlinHex(published.moments.first().theme.soft)));
}

void TestWidgetHost::stepsThroughEntriesAndRenewsAtTheEnd()
{
    QDateTime clock = berlin("2026-12-30T21:30:00");
    const WidgetSnapshot published = snapshot({countdown("dinner", "Dinner", {clock.addSecs(45 * 60)}),
                                               countdown("trip", "Lisbon Trip", {clock.addDays(3)}, "travel")});
    SnapshotStore::save(published, m_paths);
    WidgetHostWindow host(WidgetFamily::systemSmall, m_paths, [&clock] { return clock; });
    const QList<WidgetEntry> first = host.entries();
    QCOMPARE(first.size(), 7);
    QCOMPARE(host.face().date(), clock);
    QCOMPARE(host.face().snapshot()->moments.first().id, QStringLiteral("dinner"));
    QCOMPARE(host.msecsToNextEntry(), 45 * 60 * 1000);

    // A late wake-up shows the latest entry whose date has come, not the one after the last shown.
    clock = first[3].date.addSecs(5);
    host.advance();
    QCOMPARE(host.currentIndex(), 3);
    QCOMPARE(host.face().date(), first[3].date);
    QCOMPARE(host.entries(), first);

    // The last entry becoming current asks for a new timeline from that instant.
    clock = first.last().date;
    host.advance();
    QCOMPARE(host.entries().first().date, clock);
    QCOMPARE(host.currentIndex(), 0);
    QVERIFY(host.entries() != first);
}

QTEST_MAIN(TestWidgetHost)
#include "tst_widgethost.moc"
