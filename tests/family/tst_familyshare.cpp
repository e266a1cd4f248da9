// The Family Space and share parts of the family page in a real window against the loopback
// cloud: joining by code (and a refused code), importing a pasted link, the offline and short
// links of a moment, and a link opened with the application that lands on this page.
#include "tests/family/FamilyFixture.h"
#include "tests/support/FakeCloud.h"
#include "tests/support/FakeSyncStore.h"

#include "QuorlinMac/family/FamilyBanner.h"
#include "Shared/components/CapsuleButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestFamilyShare : public QObject
{
    Q_OBJECT
private:
    // Signs the device in to an account of the fake cloud without the page.
    static void signIn(FamilyDevice &device, FakeCloud &cloud, const QString &accountId)
    {
        const CloudSession session = cloud.sessionFor(accountId);
        device.model->activateMomentSync(session, true);
    }

    static Moment sharedMoment()
    {
        Moment moment;
        moment.id = QStringLiteral("friend-trip");
        moment.title = QStringLiteral("Lisbon Trip");
        moment.date = QDateTime(QDate(2026, 7, 1), QTime(0, 0), QTimeZone::utc());
        moment.allDay = true;
        return moment;
    }

private slots:
    void init()
    {
        CloudSessionStore::setSecretStore(nullptr);
        CloudSessionStore::clear();
    }

    void joinByCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("message");
        QTest::newRow("joins") << QStringLiteral(" 234567 ") << false << QString();
        QTest::newRow("unknown") << QStringLiteral("234568") << false
                                 << QStringLiteral("This Family Space code could not be found.");
        QTest::newRow("expired") << QStringLiteral("234567") << true
                                 << QStringLiteral("This Family Space code has expired.");
    }

    void joinByCode()
    {
        QFETCH(QString, typed);
        QFETCH(bool, expired);
        QFETCH(QString, message);
        QTemporaryDir folder;
        FakeCloud cloud;
        FakeSyncStore sync;
        sync.attach(cloud);
        cloud.addAccount({QStringLiteral("acc-ada"), CloudRegion::eu, QStringLiteral("ada@example.com"), {}});
        cloud.addAccount({QStringLiteral("acc-bo"), CloudRegion::eu, {}, QStringLiteral("Bo")});
        FakeCloud::Family family{QStringLiteral("fam"),
                                 QStringLiteral("acc-bo"),
                                 CloudRegion::eu,
                                 4,
                                 {{QStringLiteral("acc-bo"), QStringLiteral("Bo"), CloudRegion::eu}},
                                 QStringLiteral("234567"),
                                 expired};
        cloud.addFamily(family);
        FamilyDevice device(folder.path());
        signIn(device, cloud, QStringLiteral("acc-ada"));
        FamilyView *page = device.openFamily();
        QTRY_VERIFY(!page->state().isBusy());
        QVERIFY(page->inviteField()->isVisible());
        QVERIFY(!page->joinButton()->isEnabled());

        // Five or seven digits, or a letter among six, never enable the join.
        page->inviteField()->setFocus();
        for (const QString &bad : {QStringLiteral("23456"), QStringLiteral("2345678"), QStringLiteral("23a567")}) {
            page->inviteField()->clear();
            QTest::keyClicks(page->inviteField(), bad);
            QVERIFY2(!page->joinButton()->isEnabled(), qPrintable(bad));
        }
        page->inviteField()->clear();
        QTest::keyClicks(page->inviteField(), typed);
        QCOMPARE(device.model->inboundInvite(), typed);
        QVERIFY(page->joinButton()->isEnabled());
        page->joinButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page->joinButton(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!page->state().isBusy(), 15000);
        const QList<FakeCloud::Request> joins = cloud.requests(CloudRegion::eu, "POST", "/v1/family/join");
        QCOMPARE(joins.size(), 1);
        QVERIFY(joins.first().body.contains("\"" + typed.trimmed().toUtf8() + "\""));
        if (message.isEmpty()) {
            QVERIFY(!page->banner()->isVisible());
            QVERIFY(page->rosterNames().contains(QStringLiteral("Bo")));
            QCOMPARE(page->rosterNames().size(), 2);
            QVERIFY(device.model->inboundInvite().isEmpty());
            QVERIFY(!page->inviteField()->isVisible());
        } else {
            QCOMPARE(page->banner()->message(), message);
            QVERIFY(page->banner()->isError());
            QVERIFY(page->inviteField()->isVisible());
            QCOMPARE(device.model->inboundInvite(), typed); // kept for another try
        }
    }

    void pastedLinkIsImportedAndABadOneAddsNothing()
    {
        QTemporaryDir folder;
        FakeCloud cloud;
        FamilyDevice device(folder.path());
        FamilyView *page = device.openFamily();
        const qsizetype before = device.model->moments().size();

        page->linkField()->setFocus();
        QTest::keyClicks(page->linkField(), QStringLiteral("https://example.com/not-a-share"));
        QTest::keyClick(page->linkField(), Qt::Key_Return);
        QTRY_VERIFY(!page->state().isBusy());
        QCOMPARE(page->banner()->message(), QStringLiteral("This Quorlin share link is invalid."));
        QCOMPARE(device.model->moments().size(), before);
        QCOMPARE(page->linkField()->text(), QStringLiteral("https://example.com/not-a-share"));

        // Spaces only: the button stays off and Return says the link is invalid.
        page->linkField()->clear();
        QTest::keyClicks(page->linkField(), QStringLiteral("   "));
        QVERIFY(!page->importButton()->isEnabled());
        QTest::keyClick(page->linkField(), Qt::Key_Return);
        QCOMPARE(page->banner()->message(), QStringLiteral("This Quorlin share link is invalid."));

        const QString link = CloudSyncClient::offlineLink(sharedMoment(), QStringLiteral("clay")).toString();
        page->linkField()->clear();
        QTest::keyClicks(page->linkField(), link);
        QVERIFY(page->importButton()->isEnabled());
        page->importButton()->click();
        QTRY_COMPARE(page->banner()->message(), QStringLiteral("Saved Lisbon Trip to Moments."));
        QVERIFY(!page->banner()->isError());
        QCOMPARE(device.model->moments().size(), before + 1);
        QVERIFY(page->linkField()->text().isEmpty());
        QVERIFY(device.model->inboundLink().isEmpty());
    }

    void openedLinkLandsOnThePageReadyToImport()
    {
        QTemporaryDir folder;
        FakeCloud cloud;
        FamilyDevice device(folder.path());
        const QUrl web = CloudSyncClient::offlineLink(sharedMoment(), QStringLiteral("clay"));
        QUrl app(QStringLiteral("quorlin://c"));
        app.setFragment(web.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
        device.window->openUrl(app);
        auto *page = qobject_cast<FamilyView *>(device.window->currentPage());
        QVERIFY(page);
        QCOMPARE(page->linkField()->text(), app.toString(QUrl::FullyEncoded));
        page->importButton()->click();
        QTRY_COMPARE(page->banner()->message(), QStringLiteral("Saved Lisbon Trip to Moments."));
        bool found = false;
        for (const Moment &moment : device.model->moments())
            found = found || moment.title == u"Lisbon Trip";
        QVERIFY(found);

        // An invitation link fills the invitation and the signed-out page says so.
        device.window->openUrl(QUrl(QStringLiteral("https://quorlin.app/j/345678")));
        QCOMPARE(device.model->inboundInvite(), QStringLiteral("345678"));
        QVERIFY(page->showsInvitationNote());
        QCOMPARE(page->invitationNote()->text(), QStringLiteral("Sign in to use invitation 345678."));
    }

    void copiesTheOfflineLinkAndCreatesAShortLink()
    {
        QTemporaryDir folder;
        FakeCloud cloud;
        FakeSyncStore sync;
        sync.attach(cloud);
        cloud.addAccount({QStringLiteral("acc-ada"), CloudRegion::eu, QStringLiteral("ada@example.com"), {}});
        FamilyDevice device(folder.path());
        FamilyView *page = device.openFamily();
        QVERIFY(!page->shortLinkButton()->isVisible()); // signed out: no short links

        QVERIFY(page->momentPicker()->count() == device.model->moments().size());
        page->momentPicker()->setFocus();
        QTest::keyClick(page->momentPicker(), Qt::Key_Down);
        const Moment chosen = device.model->moments().at(1);
        QCOMPARE(page->state().chosenMoment()->id, chosen.id);
        page->copyLinkButton()->click();
        QCOMPARE(page->banner()->message(), QStringLiteral("Share link copied."));
        QCOMPARE(device.services->clipboard, device.model->offlineShareURL(chosen).toString(QUrl::FullyEncoded));

        signIn(device, cloud, QStringLiteral("acc-ada"));
        QVERIFY(page->shortLinkButton()->isVisible());
        QTRY_VERIFY(!page->state().isBusy());
        page->shortLinkButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(page->banner()->message(), QStringLiteral("Short link copied."), 15000);
        QCOMPARE(device.services->clipboard, QStringLiteral("https://quorlin.app/s/eAbc123Xyz0"));

        // Deleting the chosen moment moves the choice to the first one.
        device.model->deleteMoment(chosen.id);
        QCOMPARE(page->state().chosenMoment()->id, device.model->moments().first().id);
        QCOMPARE(page->momentPicker()->currentIndex(), 0);
    }
};

QTEST_MAIN(TestFamilyShare)
#include "tst_familyshare.moc"
