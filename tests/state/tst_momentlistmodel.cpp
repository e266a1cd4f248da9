/*
 * Drives a moment list model and the filtered view on top of it, and checks the ids they show and
 * the signals they send while the list changes. Small helpers build lists from ids and day
 * offsets, read ids back row by row, and turn signal counts into one short string. Signal counters
 * are attached after the first list is set, so they see only the step under test. Expected view
 * orders are either written out as ids or come from sorting the same moments with MomentOrdering
 * at the same reference time.
 */
#include "tests/app/AppTestModel.h"
#include "tests/support/BerlinCalendar.h"

#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacState/MomentFilterModel.h"
#include "QuorlinMacState/MomentListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The moments as rows: a new list is told row by row, and the filtered views keep the moment order.
class TestMomentListModel : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowTheList_data();
    void rowsFollowTheList();
    void filterKeepsTheMomentOrder_data();
    void filterKeepsTheMomentOrder();
    void oneEditMovesOneRow();
    void viewsFollowEveryKindOfChange_data();
    void viewsFollowEveryKindOfChange();
    void shownTitlesFollowTheLanguage();
    void desktopModelFeedsItsList();
};

namespace {

// A fixed instant, so that day offsets and sort results do not depend on when the tests run.
const QDateTime reference(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc());

// `inDays` counts from `reference` and may be negative for a date in the past. The title is built
// from the id, so searching for an id also finds its moment by title.
Moment moment(const QString &id, int inDays, bool pinned = false, Direction direction = Direction::countdown)
{
    return AppTestModel::moment(id, QStringLiteral("Title ") + id, reference.addDays(inDays), pinned, direction);
}

// Builds one moment per space-separated id, dated by position: "c a b" puts c on day 1, a on day 2
// and b on day 3. An empty string gives an empty list, because empty parts are skipped.
QList<Moment> moments(const QString &ids)
{
    QList<Moment> out;
    int day = 1;
    for (const QString &id : ids.split(u' ', Qt::SkipEmptyParts))
        out << moment(id, day++);
    return out;
}

QStringList idsOf(const MomentListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.moment(row).id;
    return out;
}

// A view row is first mapped to its source row and the moment is then read from the source list,
// so a wrong mapping shows up here as a wrong id.
QStringList idsOf(const MomentFilterModel &view)
{
    QStringList out;
    for (int row = 0; row < view.rowCount(); ++row)
        out << view.moments().moment(view.sourceRow(row)).id;
    return out;
}

QStringList idsOf(const QList<Moment> &list)
{
    QStringList out;
    for (const Moment &m : list)
        out << m.id;
    return out;
}

// Counts a model's signals from the moment of construction. Create it after the setup calls and
// take a new one for each later step, since the counts are not cleared in between.
struct Signals {
    explicit Signals(QAbstractItemModel *model)
        : inserted(model, &QAbstractItemModel::rowsInserted), removed(model, &QAbstractItemModel::rowsRemoved),
          moved(model, &QAbstractItemModel::rowsMoved), changed(model, &QAbstractItemModel::dataChanged),
          reset(model, &QAbstractItemModel::modelReset), layout(model, &QAbstractItemModel::layoutChanged)
    {}
    // Numbers are signals, not rows: removing two neighbouring rows in one go reads as -1.
    QString summary() const
    {
        return QStringLiteral("+%1 -%2 ~%3 >%4 reset%5 layout%6")
            .arg(inserted.count())
            .arg(removed.count())
            .arg(changed.count())
            .arg(moved.count())
            .arg(reset.count())
            .arg(layout.count());
    }
    QSignalSpy inserted, removed, moved, changed, reset, layout;
};

} // namespace

// `told` is the exact signal summary for going from `before` to `after`, so a row fails both when
// a signal is missing and when an extra one is sent.
void TestMomentListModel::rowsFollowTheList_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("changedId"); // a moment whose fields differ in `after`
    QTest::addColumn<QString>("told");
    // Filling an empty model is the one case in this table that expects a reset; the others must
    // be told by row signals or by none.
    QTest::newRow("first list") << ""
                                << "a b c"
                                << ""
                                << "+0 -0 ~0 >0 reset1 layout0";
    QTest::newRow("same list") << "a b c"
                               << "a b c"
                               << ""
                               << "+0 -0 ~0 >0 reset0 layout0";
    QTest::newRow("one changed") << "a b c"
                                 << "a b c"
                                 << "b"
                                 << "+0 -0 ~1 >0 reset0 layout0";
    QTest::newRow("one added") << "a b c"
                               << "a b c d"
                               << ""
                               << "+1 -0 ~0 >0 reset0 layout0";
    QTest::newRow("one added in front") << "a b c"
                                        << "n a b c"
                                        << ""
                                        << "+1 -0 ~0 >0 reset0 layout0";
    QTest::newRow("one removed") << "a b c"
                                 << "a c"
                                 << ""
                                 << "+0 -1 ~0 >0 reset0 layout0";
    // b and c are neighbours, so both leave in a single removed range.
    QTest::newRow("two removed together") << "a b c d"
                                          << "a d"
                                          << ""
                                          << "+0 -1 ~0 >0 reset0 layout0";
    // Taking c to the front is one move; telling it as a and b each moving down would give >2 and
    // fail.
    QTest::newRow("one moved up") << "a b c"
                                  << "c a b"
                                  << ""
                                  << "+0 -0 ~0 >1 reset0 layout0";
    // The moved row also has a new title, which takes a second signal: a move alone does not tell
    // views to read the row's data again.
    QTest::newRow("moved and changed") << "a b c"
                                       << "c a b"
                                       << "c"
                                       << "+0 -0 ~1 >1 reset0 layout0";
    // Emptying the list is told as one removed range of two rows, not as a reset.
    QTest::newRow("all gone") << "a b"
                              << ""
                              << ""
                              << "+0 -1 ~0 >0 reset0 layout0";
}

void TestMomentListModel::rowsFollowTheList()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, changedId);
    QFETCH(QString, told);
    MomentListModel model(TestSupport::berlin(), reference);
    // Attached before the first list is set, so the initial fill is checked for consistent signals
    // too. In QtTest mode a broken model rule is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setMoments(moments(before));
    QList<Moment> next = moments(after);
    // Positions in the list do not give the days: a moment keeps its date unless it is the changed one.
    for (Moment &m : next) {
        // Without this, "n a b c" would date a on day 2 instead of day 1, and the old rows would
        // count as changed although only n is new. Ids that were not in `before` keep the date
        // from their position.
        for (const Moment &old : moments(before))
            if (old.id == m.id)
                m.date = old.date;
        if (m.id == changedId)
            m.title = QStringLiteral("Changed");
    }
    Signals spy(&model);
    model.setMoments(next);
    QCOMPARE(spy.summary(), told);
    QCOMPARE(idsOf(model), idsOf(next));
    // Whole moments are compared, not just ids, so a row that kept stale fields is caught. `rowOf`
    // must agree with the same rows, which shows that the id lookup followed the insertions,
    // removals and moves.
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.moment(row), next.at(row));
        QCOMPARE(model.rowOf(next.at(row).id), std::optional<int>(row));
    }
    QCOMPARE(model.rowOf(QStringLiteral("gone")), std::nullopt);
}

void TestMomentListModel::filterKeepsTheMomentOrder_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("ids");
    // p1, p2 pinned; u1 a count-up; d1…d3 countdowns on days 5, 3, 9.
    QTest::newRow("all: pinned first, then soonest")
        << Destination::all << "" << QStringList{"p2", "p1", "u1", "d2", "d1", "d3"};
    QTest::newRow("pinned") << Destination::pinned << "" << QStringList{"p2", "p1"};
    QTest::newRow("countdowns") << Destination::countdowns << "" << QStringList{"p2", "p1", "d2", "d1", "d3"};
    QTest::newRow("count-ups") << Destination::countups << "" << QStringList{"u1"};
    // Titles read "Title d1" and so on, so "title D" matches the three countdowns whose ids start
    // with d, and "Title p1" stays out.
    QTest::newRow("search ignores case") << Destination::all << "title D" << QStringList{"d2", "d1", "d3"};
    QTest::newRow("search within a destination") << Destination::pinned << "p1" << QStringList{"p1"};
    QTest::newRow("nothing matches") << Destination::all << "zzz" << QStringList{};
}

void TestMomentListModel::filterKeepsTheMomentOrder()
{
    QFETCH(Destination, destination);
    QFETCH(QString, search);
    QFETCH(QStringList, ids);
    // The list order differs on purpose from the expected one: d1 comes first here but fifth in
    // the unfiltered view, so a view that merely passed rows through would fail.
    const QList<Moment> list{moment("d1", 5), moment("p1", 20, true), moment("u1", -30, false, Direction::countup),
                             moment("d2", 3), moment("p2", 10, true), moment("d3", 9)};
    MomentListModel model(TestSupport::berlin(), reference);
    model.setMoments(list);
    MomentFilterModel view(&model);
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setDestination(destination);
    view.setSearch(search);
    QCOMPARE(idsOf(view), ids);
    // Ties the written-out ids to MomentOrdering itself, so the table and the real ordering cannot
    // drift apart unnoticed.
    if (destination == Destination::all && search.isEmpty())
        QCOMPARE(idsOf(view), idsOf(MomentOrdering::sort(list, reference, TestSupport::berlin())));
}

void TestMomentListModel::oneEditMovesOneRow()
{
    QList<Moment> list;
    // 7919 and 900 share no factor, so the days are scattered over 1 to 900 and repeat only after
    // 900 steps: moments 0 to 99 share their days with 900 to 999. The ids are padded to four
    // digits.
    for (int i = 0; i < 1000; ++i)
        list << moment(QStringLiteral("m%1").arg(i, 4, 10, QChar(u'0')), 1 + (i * 7919) % 900);
    MomentListModel model(TestSupport::berlin(), reference);
    model.setMoments(list);
    MomentFilterModel view(&model);
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);

    list[500].date = reference.addDays(-400); // now a past countdown: its own date sorts it first
    list[500].title = QStringLiteral("Moved");
    Signals source(&model);
    Signals shown(&view);
    model.setMoments(list);
    // The moment keeps source row 500, yet the change must be told as a removal and an insertion,
    // not as changed data.
    QCOMPARE(source.summary(), QStringLiteral("+1 -1 ~0 >0 reset0 layout0"));
    QCOMPARE(shown.summary(), QStringLiteral("+1 -1 ~0 >0 reset0 layout0")); // the one row, in its new place
    QCOMPARE(idsOf(view), idsOf(MomentOrdering::sort(list, reference, TestSupport::berlin())));

    // A change that keeps the place is one changed row.
    list[700].title = QStringLiteral("Renamed");
    // A fresh counter, because `shown` still holds the signals of the earlier edit.
    Signals renamed(&view);
    model.setMoments(list);
    QCOMPARE(renamed.summary(), QStringLiteral("+0 -0 ~1 >0 reset0 layout0"));
}

// Crosses six views with four kinds of change, 24 rows in all.
void TestMomentListModel::viewsFollowEveryKindOfChange_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<Moment>>("before");
    QTest::addColumn<QList<Moment>>("after");

    // 17 and 50 share no factor, so the 40 moments fall on 40 different days. Moment 27 is both
    // pinned and a count-up, so the destinations overlap.
    QList<Moment> base;
    for (int i = 0; i < 40; ++i)
        base << moment(QStringLiteral("m%1").arg(i), 1 + (i * 17) % 50, i % 9 == 0,
                       i % 4 == 3 ? Direction::countup : Direction::countdown);
    QList<Moment> edited = base;
    edited.insert(5, moment(QStringLiteral("new1"), 7));
    edited.append(moment(QStringLiteral("new2"), 2, true));
    // After the insertion at 5, index 20 holds m19. Once that is gone index 21 holds m21, so m20
    // stays between two separate gaps.
    edited.removeAt(20);
    edited.removeAt(21);
    edited.move(30, 3);                             // one moved up in the list
    edited.move(1, 25);                             // one moved down
    edited[10].date = reference.addDays(-500);      // another place in the order
    edited[11].title = QStringLiteral("renamed");   // out of the search
    edited[12].title = QStringLiteral("Title m1x"); // into it
    edited[13].pinned = !edited[13].pinned;
    // After the moves above, index 14 is m13, a countdown until now, so it must leave the
    // countdowns view and enter the count-ups. The edits by index depend on the order of these
    // steps.
    edited[14].direction = Direction::countup;
    QList<Moment> shuffled = base; // more moves than are told one by one
    std::reverse(shuffled.begin(), shuffled.end());
    QList<Moment> many; // long enough to be sorted in runs, with many moments on each day
    // 7919 and 6000 share no factor, so the 6000 ids are all different while each of the 70 days
    // holds 85 or 86 moments. All are countdowns titled with x, so the count-ups and "m1" views
    // stay empty for this list.
    for (int i = 0; i < 6000; ++i)
        many << moment(QStringLiteral("x%1").arg((i * 7919) % 6000), 1 + i % 70, i % 500 == 0);
    QList<Moment> manyEdited = many;
    // Moment 4000 is pinned (a multiple of 500) and moves from day 11 to day 3. The date is set
    // before the removal, which would shift it to index 3999.
    manyEdited[4000].date = reference.addDays(3);
    manyEdited.removeAt(10);

    for (const auto &[name, destination, search] :
         {std::tuple{"all", Destination::all, QString()}, std::tuple{"pinned", Destination::pinned, QString()},
          std::tuple{"countdowns", Destination::countdowns, QString()},
          std::tuple{"count-ups", Destination::countups, QString()},
          std::tuple{"search", Destination::all, QStringLiteral("m1")},
          std::tuple{"search in countdowns", Destination::countdowns, QStringLiteral("m1")}}) {
        QTest::addRow("%s: edits", name) << destination << search << base << edited;
        QTest::addRow("%s: reversed", name) << destination << search << base << shuffled;
        QTest::addRow("%s: emptied", name) << destination << search << base << QList<Moment>{};
        QTest::addRow("%s: long list", name) << destination << search << many << manyEdited;
    }
}

void TestMomentListModel::viewsFollowEveryKindOfChange()
{
    QFETCH(Destination, destination);
    QFETCH(QString, search);
    QFETCH(QList<Moment>, before);
    QFETCH(QList<Moment>, after);
    // Works out the right answer without the view: filter the plain list by destination and title,
    // then sort what is left for the given time.
    const auto expected = [&](const QList<Moment> &list, const QDateTime &from) {
        QList<Moment> kept;
        for (const Moment &m : list) {
            const bool inDestination = destination == Destination::pinned ? m.pinned
                : destination == Destination::countdowns                  ? m.direction == Direction::countdown
                : destination == Destination::countups                    ? m.direction == Direction::countup
                                                                          : true;
            if (inDestination && (search.isEmpty() || m.title.contains(search, Qt::CaseInsensitive)))
                kept << m;
        }
        return idsOf(MomentOrdering::sort(kept, from, TestSupport::berlin()));
    };
    MomentListModel model(TestSupport::berlin(), reference);
    model.setMoments(before);
    MomentFilterModel view(&model);
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setDestination(destination);
    view.setSearch(search);
    QCOMPARE(idsOf(view), expected(before, reference));
    // The view gets no call of its own here; it has to follow through the signals of its source.
    model.setMoments(after);
    QCOMPARE(idsOf(model), idsOf(after));
    QCOMPARE(idsOf(view), expected(after, reference));
    // A later reference time gives every moment a new key.
    const QDateTime later = reference.addDays(30);
    // Seen from 30 days later, a date on day 10 is no longer 10 days ahead but 20 days past, so
    // the view must sort again although no moment changed.
    model.setReferenceTime(later);
    QCOMPARE(idsOf(view), expected(after, later));
}

void TestMomentListModel::shownTitlesFollowTheLanguage()
{
    MomentListModel model(TestSupport::berlin(), reference);
    model.setMoments(moments("a b"));
    MomentFilterModel view(&model);
    view.setSearch(QStringLiteral("geburtstag"));
    QCOMPARE(view.rowCount(), 0);
    // Only the title function changes, not the list or the search. The view must test its rows
    // again with the new titles, so b appears although its stored title is still "Title b".
    model.setTitleOf([](const Moment &m) { return m.id == u"b" ? QStringLiteral("Geburtstag") : m.title; });
    QCOMPARE(idsOf(view), QStringList{"b"});
    QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("Geburtstag"));
}

void TestMomentListModel::desktopModelFeedsItsList()
{
    // Declared before the app model, so the directory outlives it and is removed last.
    QTemporaryDir scratch;
    AppTestModel app(scratch.path());
    MomentListModel &rows = app.model->momentList();
    QCOMPARE(idsOf(rows), idsOf(app.model->moments()));
    Signals spy(&rows);
    app.model->upsert(AppTestModel::moment(QStringLiteral("NEW"), QStringLiteral("Trip"), reference.addDays(3)));
    QCOMPARE(idsOf(rows), idsOf(app.model->moments()));
    // Checked before the deletion below, so it covers the insertion alone: adding one moment must
    // not reset the list.
    QCOMPARE(spy.reset.count(), 0);
    QVERIFY(rows.rowOf(QStringLiteral("NEW")));
    app.model->deleteMoment(QStringLiteral("NEW"));
    QCOMPARE(idsOf(rows), idsOf(app.model->moments()));
    QVERIFY(!rows.rowOf(QStringLiteral("NEW")));
}

// Runs with a core application and no GUI. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestMomentListModel)
#include "tst_momentlistmodel.moc"
