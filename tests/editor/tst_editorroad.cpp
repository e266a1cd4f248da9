// The editor's whole road in real windows on an X server: open a moment from its card, change its
// title, type, theme, lunar date and repeat, save with Return, and find the change in the list, in
// the stored file and in the widget snapshot after starting again over the same stores; create a
// moment with "New Moment" and delete it through the confirmation.
#include "QuorlinMac/editor/DateRepeatCard.h"
#include "QuorlinMac/editor/EditorPill.h"
#include "QuorlinMac/editor/LunarDatePicker.h"
#include "QuorlinMac/editor/MomentEditor.h"
#include "QuorlinMac/editor/ThemeArtworkCard.h"
#include "QuorlinMac/editor/ThemeTile.h"
#include "QuorlinMac/editor/TitleModeCard.h"
#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/sharing/ShareMomentSheet.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMac/window/MomentsStage.h"
#include "QuorlinMacCore/model/LunarCalendar.h"
#include "QuorlinMacCore/snapshot/AppGroup.h"
#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/MomentStorage.h"
#include "QuorlinMacState/UserDefaults.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/tokens/VisualEnvironment.h"
#include "tests/support/InMemorySecretStore.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

// One fixed zone serves both the model's calendar and the moments' dates, so civil days don't
// follow the machine's own zone. Shanghai is eight hours ahead of UTC: midnight there on 20 May is
// 16:00 UTC on 19 May, which is why dates are turned back into this zone before their day is
// compared.
const QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));

} // namespace

// Each test runs over its own scratch folder: init() checks it, makeModel() builds a model on it,
// and cleanup() swaps in a new one. Restarting the application is imitated by destroying a model
// and calling makeModel() again within the same test.
class TestEditorRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tests depend on real window activation and keyboard focus, so another platform
        // plugin such as offscreen is refused. A failure here keeps QtTest from running the test
        // functions at all.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        VisualEnvironment::instance().setReduceMotionOverride(true);
    }
    // Creating a temporary folder can fail, for instance on a full disk; the test function is then
    // not run, rather than working on paths that don't exist.
    void init() { QVERIFY(m_scratch.isValid()); }
    void cleanup()
    {
        // The models and windows are locals of the test functions, so they are gone before the
        // folder is deleted. The assignment then creates a new folder at once, ready for the next
        // init().
        m_scratch.remove();
        m_scratch = {};
    }

    void editFromCardSaveAndRestart();
    void newMomentThenDelete();

private:
    // Builds a model whose stores all lie under m_scratch and returns it once start-up has
    // finished, so callers can read its moments straight away. A second call within one test finds
    // what the first model left behind.
    std::unique_ptr<DesktopModel> makeModel()
    {
        DesktopModel::Environment env;
        // The clock stands still at 09:30 UTC on 2 March 2026, which is 17:30 of the same day in
        // Shanghai. Both moments of the edit test lie after it, so they stay upcoming whenever the
        // test is run.
        env.now = [] { return QDateTime(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc()); };
        env.calendar = CivilCalendar(zone, QLocale(QStringLiteral("en")));
        env.systemLocale = QLocale(QStringLiteral("en"));
        env.applicationSupport = m_scratch.filePath(QStringLiteral("support"));
        env.widgetStore = widgetPaths();
        env.curatedCacheDirectory = m_scratch.filePath(QStringLiteral("curated"));
        InMemorySecretStore::replaceSharedStore();
        auto model = std::make_unique<DesktopModel>(std::make_unique<UserDefaults>(defaultsFolder()), env);
        // qWaitFor() runs the event loop while it waits, so queued start-up work can proceed. A
        // timeout ends in qFatal() because QVERIFY leaves with a bare return, which a function
        // returning a value can't use.
        if (!QTest::qWaitFor([&] { return model->isStartUpFinished(); }, 5000))
            qFatal("start-up did not finish");
        return model;
    }
    QString defaultsFolder() const { return m_scratch.filePath(QStringLiteral("defaults")); }
    // The model gets these paths as its widget store and the test loads the snapshot through the
    // same function, so both sides agree on the place.
    AppGroup::Paths widgetPaths() const
    {
        return AppGroup::layout(m_scratch.filePath(QStringLiteral("group")),
                                m_scratch.filePath(QStringLiteral("config")), true);
    }
    // Brings the model to exactly the given moments, whatever start-up put there, so that later
    // checks on the size of the list are exact.
    static void useOnly(DesktopModel &model, const QList<Moment> &moments)
    {
        // A copy of the list is walked, so deleting from the model doesn't disturb the loop.
        const QList<Moment> existing = model.moments();
        for (const Moment &moment : existing)
            model.deleteMoment(moment.id);
        for (const Moment &moment : moments)
            model.upsert(moment);
    }
    // Finds the visible card for a moment, or returns null when there is none yet, which lets
    // QTRY_VERIFY call it repeatedly. Callers look the card up again for each use instead of
    // keeping the pointer across changes to the page.
    static MomentCard *cardOf(MainWindow &window, const QString &id)
    {
        for (QWidget *widget : window.stage()->findChildren<QWidget *>()) {
            // A widget without the property yields an empty string, which can't equal the ids used
            // here. Hidden widgets are passed over because a click has to land on something shown.
            if (widget->property("momentId").toString() != id || !widget->isVisible())
                continue;
            // The property may sit on the card itself or on a widget around it; both cases lead to
            // the card.
            if (auto *card = qobject_cast<MomentCard *>(widget))
                return card;
            if (auto *card = widget->findChild<MomentCard *>())
                return card;
        }
        return nullptr;
    }
    // Returns a copy, so the result stays usable after the list has changed. The same search
    // serves the running model, the decoded file and the restarted model.
    static std::optional<Moment> find(const QList<Moment> &moments, const QString &id)
    {
        for (const Moment &moment : moments) {
            if (moment.id == id)
                return moment;
        }
        return std::nullopt;
    }
    // Waits until the window has an editor, the editor is visible and the X server has exposed it.
    // A timeout gives null, which the calling test turns into a failure with its own QVERIFY.
    MomentEditor *openSheet(MainWindow &window)
    {
        if (!QTest::qWaitFor([&] { return window.editorSheet() && window.editorSheet()->isVisible(); }, 5000))
            return nullptr;
        MomentEditor *sheet = window.editorSheet();
        if (!QTest::qWaitForWindowExposed(sheet))
            return nullptr;
        // Keyboard focus belongs to the active window, so the sheet is activated before a test
        // checks focus or types.
        sheet->activateWindow();
        return sheet;
    }

    QTemporaryDir m_scratch;
};

void TestEditorRoad::editFromCardSaveAndRestart()
{
    Moment dentist;
    dentist.id = QStringLiteral("DENTIST");
    dentist.title = QStringLiteral("Dentist");
    dentist.date = QDateTime(QDate(2026, 5, 20), QTime(0, 0), zone);
    dentist.allDay = true;
    Moment other = dentist;
    other.id = QStringLiteral("OTHER");
    other.title = QStringLiteral("Book club");
    // The sooner one stands as the page's hero; the dentist is a card of the grid.
    other.date = QDateTime(QDate(2026, 4, 10), QTime(0, 0), zone);

    // The lunar date chosen below: the next lunar month from the moment's own, on the same day.
    const LunarDate start = *LunarCalendar::shared().lunarDate(QDate(2026, 5, 20));
    // Adding one to the month is enough because lunar 2026 has no leap month and the start isn't
    // in month 12. 20 May 2026 is the fourth day of month 4, so the wanted date is the fourth of
    // month 5, which is 18 June 2026.
    const LunarDate wanted{start.year, start.month + 1, false, start.day};
    const QDate expectedDay = *LunarCalendar::shared().gregorianDate(wanted);
    const QString title = QStringLiteral("Dentist check-up");

    {
        // The model is declared before the window that refers to it, so the window is destroyed
        // first. Both are gone at the end of this block, before the stored file is read.
        std::unique_ptr<DesktopModel> model = makeModel();
        useOnly(*model, {dentist, other});
        DesktopEnvironment::apply(*model);
        MainWindow window(*model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();

        QTRY_VERIFY(cardOf(window, dentist.id));
        QTest::mouseClick(cardOf(window, dentist.id), Qt::LeftButton);
        MomentEditor *sheet = openSheet(window);
        QVERIFY(sheet);
        QVERIFY(sheet->isModal());
        QCOMPARE(sheet->headerTitle()->text(), QStringLiteral("Edit Moment"));

        // Title: the field has the focus when the sheet opens.
        QLineEdit *field = sheet->titleCard()->titleField();
        QTRY_VERIFY(field->hasFocus());
        // With the old title selected, typing replaces it; otherwise the new text would be added
        // to "Dentist".
        field->selectAll();
        QTest::keyClicks(field, title);

        // Type: from the keyboard on the picker.
        QComboBox *type = sheet->titleCard()->typePicker();
        type->setFocus(Qt::TabFocusReason);
        // Steps through the picker one entry at a time instead of counting rows. This relies on
        // the exam entry standing above the starting one, since Up moves towards the first entry.
        while (EventType(type->currentData().toInt()) != EventType::exam)
            QTest::keyClick(type, Qt::Key_Up);
        QCOMPARE(sheet->moment().type, EventType::exam);

        // Theme: a tile of the strip.
        ThemeTile *travel = sheet->themeCard()->findChild<ThemeTile *>(QStringLiteral("themeTile.travel"));
        QVERIFY(travel);
        QTest::mouseClick(travel, Qt::LeftButton);
        QCOMPARE(sheet->moment().themeId, std::optional<QString>(QStringLiteral("travel")));
        QVERIFY(travel->isChecked());

        // The lunar calendar, then the next lunar month in its picker.
        const QDateTime before = sheet->moment().date;
        QTest::mouseClick(sheet->dateCard()->lunarPill(), Qt::LeftButton);
        QCOMPARE(sheet->moment().calendarSystem, CalendarSystem::lunar);
        QCOMPARE(sheet->moment().date, before);
        QComboBox *month = sheet->dateCard()->lunarPicker()->monthBox();
        // The month box appears as a result of the click on the lunar pill, so the test waits for
        // it before giving it the focus.
        QTRY_VERIFY(month->isVisible());
        month->setFocus(Qt::TabFocusReason);
        // One step down goes from month 4 to month 5 and keeps the day, which gives the expected
        // 18 June.
        QTest::keyClick(month, Qt::Key_Down);
        QCOMPARE(zone.isValid(), true);
        QCOMPARE(sheet->moment().date.toTimeZone(zone).date(), expectedDay);

        // A monthly repeat.
        EditorPill *monthly = sheet->dateCard()->findChild<EditorPill *>(QStringLiteral("repeat.monthly"));
        QVERIFY(monthly);
        QTest::mouseClick(monthly, Qt::LeftButton);
        QCOMPARE(sheet->moment().recurrence, std::optional(Recurrence{RecurrenceFrequency::monthly, 1}));

        // Return saves and closes the sheet.
        QTest::keyClick(field, Qt::Key_Return);
        // Saving ends the draft in the model and takes the sheet away from the window; both are
        // awaited before the list is read.
        QTRY_VERIFY(!model->draft());
        QTRY_VERIFY(!window.editorSheet());

        const std::optional<Moment> saved = find(model->moments(), dentist.id);
        QVERIFY(saved);
        QCOMPARE(saved->title, title);
        QCOMPARE(saved->type, EventType::exam);
        QCOMPARE(saved->themeId, std::optional<QString>(QStringLiteral("travel")));
        QCOMPARE(saved->calendarSystem, CalendarSystem::lunar);
        // The edit must also reach the stored civil day, a plain ISO string, here "2026-06-18".
        QCOMPARE(saved->civilDate, std::optional(expectedDay.toString(Qt::ISODate)));
        QCOMPARE(saved->recurrence, std::optional(Recurrence{RecurrenceFrequency::monthly, 1}));
        // Replaced in place: the other moment is still there and nothing was added.
        QCOMPARE(model->moments().size(), 2);
        // The page may need a turn of the event loop to show the new title. The first half of the
        // condition guards the second against a missing card.
        QTRY_VERIFY(cardOf(window, dentist.id) && cardOf(window, dentist.id)->moment().title == title);
    }

    // The stored file holds the edit.
    {
        // A new UserDefaults over the same folder is read after the first model has been
        // destroyed, so the answer can't come from that model's memory.
        UserDefaults defaults(defaultsFolder());
        const std::optional<QByteArray> stored = defaults.data(QStringLiteral("mac.moments"));
        QVERIFY(stored);
        const DecodedMomentList list = MomentStorage::decodeList(*stored);
        QVERIFY(list.isClean());
        const std::optional<Moment> saved = find(list.moments, dentist.id);
        QVERIFY(saved);
        QCOMPARE(saved->title, title);
        QCOMPARE(saved->calendarSystem, CalendarSystem::lunar);
    }

    // Started again over the same stores: the list and the published snapshot show it.
    {
        // useOnly() is left out on purpose: it would delete the very moment whose survival is
        // checked here.
        std::unique_ptr<DesktopModel> model = makeModel();
        const std::optional<Moment> reloaded = find(model->moments(), dentist.id);
        QVERIFY(reloaded);
        QCOMPARE(reloaded->title, title);
        QCOMPARE(reloaded->type, EventType::exam);
        QCOMPARE(reloaded->recurrence, std::optional(Recurrence{RecurrenceFrequency::monthly, 1}));
        const std::optional<WidgetSnapshot> snapshot = SnapshotStore::load(widgetPaths());
        QVERIFY(snapshot);
        const auto entry = std::find_if(snapshot->moments.begin(), snapshot->moments.end(),
                                        [&](const WidgetMoment &m) { return m.id == dentist.id; });
        QVERIFY(entry != snapshot->moments.end());
        QCOMPARE(entry->title, title);
        QCOMPARE(entry->themeId, QStringLiteral("travel"));
        // first() requires a list that isn't empty, so this check has to come before it.
        QVERIFY(!entry->occurrences.isEmpty());
        // The fixed clock stands at 2 March, before the moment's own day, so the first occurrence
        // of the monthly repeat is that day itself, 18 June.
        QCOMPARE(entry->occurrences.first().date, expectedDay.toString(Qt::ISODate));
    }
}

// Follows one moment from creation to deletion. The model's list has to stay empty until Save,
// hold one entry while deletion is merely asked about, and be empty again once it is confirmed.
void TestEditorRoad::newMomentThenDelete()
{
    std::unique_ptr<DesktopModel> model = makeModel();
    useOnly(*model, {});
    DesktopEnvironment::apply(*model);
    MainWindow window(*model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();

    QAction *newMoment = window.toolBar()->findChild<QAction *>(QStringLiteral("toolbarNewMoment"));
    QVERIFY(newMoment);
    newMoment->trigger();
    MomentEditor *sheet = openSheet(window);
    QVERIFY(sheet);
    QCOMPARE(sheet->headerTitle()->text(), QStringLiteral("New Moment"));
    QVERIFY(!sheet->deleteButton()->isVisible());
    QVERIFY(!sheet->saveButton()->isEnabled());
    // Return does nothing while the title is blank.
    QTest::keyClick(sheet->titleCard()->titleField(), Qt::Key_Return);
    QVERIFY(sheet->isVisible());
    QVERIFY(model->moments().isEmpty());

    // The spaces at both ends are typed on purpose: the shared copy and the saved moment must both
    // come out as "Garden party".
    QTest::keyClicks(sheet->titleCard()->titleField(), QStringLiteral("  Garden party  "));
    QVERIFY(sheet->saveButton()->isEnabled());

    // "Share…" puts the share sheet over the editor with the unsaved, prepared copy.
    QTest::mouseClick(sheet->shareButton(), Qt::LeftButton);
    QTRY_VERIFY(window.editorShareSheet() && window.editorShareSheet()->isVisible());
    ShareMomentSheet *share = window.editorShareSheet();
    QVERIFY(share);
    QCOMPARE(share->moment().title, QStringLiteral("Garden party"));
    QCOMPARE(share->parentWidget(), sheet);
    // Sharing works on a copy and must not save: the list is still empty while the share sheet is
    // open.
    QVERIFY(model->moments().isEmpty());
    share->reject();
    QTRY_VERIFY(!window.editorShareSheet());
    QVERIFY(sheet->isVisible());
    // Closing the share sheet returns to the same editor with its draft intact, so the Save click
    // below still has something to save.
    QVERIFY(model->draft());

    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!window.editorSheet());
    QCOMPARE(model->moments().size(), 1);
    // Taken by value, because the model's list is emptied later in this test.
    const Moment created = model->moments().first();
    QCOMPARE(created.title, QStringLiteral("Garden party"));

    // Open it again from its card; Delete asks first, and "Cancel" keeps everything.
    QTRY_VERIFY(window.stage()->findChild<QWidget *>(QStringLiteral("upNextHero")));
    auto *hero = window.stage()->findChild<QWidget *>(QStringLiteral("upNextHero"));
    // With a single moment in the model, it is the one that must stand as the hero. The click goes
    // to the MomentHero inside this widget.
    QCOMPARE(hero->property("momentId").toString(), created.id);
    QVERIFY(hero->findChild<MomentHero *>());
    QTest::mouseClick(hero->findChild<MomentHero *>(), Qt::LeftButton);
    // The earlier editor was closed by Save, so the pointer is set to the new sheet before
    // anything else uses it.
    sheet = openSheet(window);
    QVERIFY(sheet);
    QVERIFY(sheet->deleteButton()->isVisible());
    QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
    QTRY_VERIFY(sheet->deleteConfirmation() && sheet->deleteConfirmation()->isVisible());
    QCOMPARE(sheet->deleteConfirmation()->text(), QStringLiteral("Delete this moment?"));
    // Escape answers a message box with its cancel button, so this is the refusal: the box goes,
    // while the sheet and the moment stay.
    QTest::keyClick(sheet->deleteConfirmation(), Qt::Key_Escape);
    QTRY_VERIFY(!sheet->deleteConfirmation());
    QVERIFY(sheet->isVisible());
    QCOMPARE(model->moments().size(), 1);

    // Confirmed: the moment goes, then the sheet.
    QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
    QTRY_VERIFY(sheet->deleteConfirmation() && sheet->deleteConfirmation()->isVisible());
    auto *confirm = sheet->deleteConfirmation()->findChild<QPushButton *>(QStringLiteral("confirmDelete"));
    QVERIFY(confirm);
    QCOMPARE(confirm->text(), QStringLiteral("Delete Moment"));
    QTest::mouseClick(confirm, Qt::LeftButton);
    QTRY_VERIFY(!window.editorSheet());
    QVERIFY(!model->draft());
    QVERIFY(model->moments().isEmpty());
    QTRY_VERIFY(!window.stage()->findChild<QWidget *>(QStringLiteral("upNextHero")));
    // Deleting the last moment must leave a list without entries under the key; the dereference
    // relies on the key still being there.
    const DecodedMomentList stored =
        MomentStorage::decodeList(*UserDefaults(defaultsFolder()).data(QStringLiteral("mac.moments")));
    QVERIFY(stored.moments.isEmpty());
}

// The windows need a full widget application, which this macro creates before running the tests.
QTEST_MAIN(TestEditorRoad)
#include "tst_editorroad.moc"
