// The Explore page's derivations over the shipped catalogues: the kind filter, the region chips,
// the category chips, the events scope, the still caps, the search, the region picker's filter
// and the texts of the holiday card.
#include "QuorlinMac/explore/ExploreRules.h"

#include <QtTest>

namespace {
// One zone is used both to load the featured catalogue and to run the queries, so day boundaries
// do not depend on the machine's own time zone.
const QTimeZone utc = QTimeZone::utc();
// A fixed instant keeps the upcoming lists the same on every run. It lies in the middle of a day
// on purpose of the date checks: the event lists begin at midnight of this day, not at 09:30.
const QDateTime now(QDate(2026, 3, 2), QTime(9, 30), utc);
const QLocale english(QStringLiteral("en"));
// Some tests fetch a bool that is also called chinese and hides this locale, so they have to write
// ::chinese to reach it.
const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);

// The catalogues are loaded on the first call and kept for the whole run. Data functions call this
// too, so loading may happen before the first test body runs. The reference is const: tests that
// need a changed occurrence or moment work on a copy.
const CuratedCatalogBundle &bundle()
{
    static const CuratedCatalogBundle shipped{HolidayCatalog::loadBundled(), FeaturedCatalog::loadBundled(utc)};
    return shipped;
}
}

// Each test passes the fixed time and the shipped catalogues to ExploreRules, then compares the
// answer with a direct catalogue query or a written-out text. Counts are mostly taken from the
// catalogue rather than typed in, so adding a holiday or an event seldom means editing a row. The
// tests share only constant data and can run in any order.
class TestExploreRules : public QObject
{
    Q_OBJECT
private slots:
    void kindFilterKeepsItsType_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("followed");
        QTest::newRow("all US") << "all" << QStringList{"US"};
        QTest::newRow("public CN") << "publicHolidays" << QStringList{"CN"};
        QTest::newRow("observances US+GB") << "observances" << QStringList{"US", "GB"};
    }
    void kindFilterKeepsItsType()
    {
        // The filter arrives as its raw string and must convert back to the same string, so a
        // stored choice survives being read and written again.
        QFETCH(QString, raw);
        QFETCH(QStringList, followed);
        const std::optional<HolidayKindFilter> kind = HolidayKindFilters::fromRaw(raw);
        QVERIFY(kind);
        QCOMPARE(HolidayKindFilters::rawValue(*kind), raw);
        // No region is chosen and the final false asks for the live form, so the kind is the one
        // thing that can shorten the list here.
        const auto section =
            ExploreRules::holidaySection(bundle().holidays, followed, std::nullopt, *kind, english, now, utc, false);
        const QList<HolidayOccurrence> all = bundle().holidays.upcoming(followed, now, english, utc);
        // Without this guard an empty catalogue would give 0 expected and 0 filtered, and the test
        // would pass having compared nothing.
        QVERIFY(!all.isEmpty());
        // The expected count is worked out from the unfiltered list with the same keeps()
        // predicate. The loop below then checks the types directly, so a wrong predicate cannot
        // hide behind two equal counts. For "all" neither type check applies and the count alone
        // decides.
        qsizetype expected = 0;
        for (const HolidayOccurrence &occurrence : all)
            expected += HolidayKindFilters::keeps(*kind, occurrence.type) ? 1 : 0;
        QCOMPARE(section.filtered.size(), expected);
        for (const HolidayOccurrence &occurrence : section.filtered) {
            if (*kind == HolidayKindFilter::publicHolidays)
                QCOMPARE(occurrence.type, HolidayType::publicHoliday);
            if (*kind == HolidayKindFilter::observances)
                QCOMPARE(occurrence.type, HolidayType::observance);
        }
        // The live form has no cap, so everything that passed the filter is shown, in the same
        // order.
        QCOMPARE(section.shown, section.filtered);
    }

    // Raw values are matched exactly. "All" differs from "all" by case alone and "followed" is
    // only the beginning of "followedOnly", yet both give no value rather than the nearest case.
    void storedValuesOutsideTheCasesGiveNone()
    {
        QCOMPARE(HolidayKindFilters::fromRaw(QStringLiteral("All")), std::nullopt);
        QCOMPARE(EventScopes::fromRaw(QStringLiteral("followed")), std::nullopt);
        QCOMPARE(EventScopes::fromRaw(QStringLiteral("followedOnly")), EventScope::followedOnly);
    }

    void regionChips_data()
    {
        QTest::addColumn<QStringList>("followed");
        QTest::addColumn<QString>("active"); // "" = none
        QTest::addColumn<QStringList>("countries");
        // Compared only when two or more regions are followed; in the single-region rows the value
        // is not looked at.
        QTest::addColumn<bool>("allSelected");
        QTest::addColumn<QStringList>("selectedChips");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QString>("afterTap");
        // A single followed region counts as selected even with no filter, and tapping it gives US
        // as the filter.
        QTest::newRow("one region, none chosen")
            << QStringList{"US"} << "" << QStringList{"US"} << true << QStringList{"US"} << "US"
            << "US";
        // With one region a tap does not clear the filter, unlike the two-region row below, where
        // tapping CN while CN is chosen returns to none.
        QTest::newRow("one region, chosen: tapping keeps it")
            << QStringList{"US"} << "US" << QStringList{"US"} << false << QStringList{"US"} << "US"
            << "US";
        QTest::newRow("two regions, none chosen")
            << QStringList{"US", "CN"} << "" << QStringList{"US", "CN"} << true << QStringList{} << "CN"
            << "CN";
        QTest::newRow("two regions, one chosen: tapping it again clears")
            << QStringList{"US", "CN"} << "CN" << QStringList{"CN"} << false << QStringList{"CN"} << "CN"
            << "";
        // A filter left over from a region that was unfollowed narrows nothing: JP is ignored and
        // both US and CN are queried. It is still a filter, though, so the All chip is not
        // selected, and neither is a region chip until one is tapped.
        QTest::newRow("chosen region no longer followed")
            << QStringList{"US", "CN"} << "JP" << QStringList{"US", "CN"} << false << QStringList{} << "US"
            << "US";
    }
    void regionChips()
    {
        QFETCH(QStringList, followed);
        QFETCH(QString, active);
        QFETCH(QStringList, countries);
        QFETCH(bool, allSelected);
        QFETCH(QStringList, selectedChips);
        QFETCH(QString, tapped);
        QFETCH(QString, afterTap);
        // The table writes "no region" as an empty string, while the rules take an empty optional.
        // The value_or below turns the result of the tap back into the table's form.
        const std::optional<QString> filter = active.isEmpty() ? std::nullopt : std::optional(active);
        const auto section = ExploreRules::holidaySection(bundle().holidays, followed, filter, HolidayKindFilter::all,
                                                          english, now, utc, false);
        QCOMPARE(section.countries, countries);
        // This follows the countries in effect, not the followed ones: with US and CN followed and
        // CN chosen, one country is left and the answer is false.
        QCOMPARE(section.showRegions(), countries.size() > 1);
        if (followed.size() >= 2)
            QCOMPARE(section.allSelected(filter), allSelected);
        // Chips are asked in followed order, so the expected list in a row must be in that order
        // too.
        QStringList selected;
        for (const QString &code : followed)
            if (section.chipSelected(code, filter))
                selected.append(code);
        QCOMPARE(selected, selectedChips);
        QCOMPARE(section.afterTap(tapped, filter).value_or(QString()), afterTap);
        // Choosing a region must give exactly what the catalogue returns for that region alone,
        // including which country, id and key a shared holiday carries, not a thinned-out copy of
        // the list for all regions.
        QCOMPARE(section.filtered, bundle().holidays.upcoming(countries, now, english, utc));
    }

    void categoryAndScope_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("category"); // "" = All
        QTest::addColumn<QStringList>("followed");
        QTest::addColumn<QString>("localeIdentifier");
        QTest::newRow("all regions, all") << "allRegions"
                                          << "" << QStringList{"US"} << "en";
        QTest::newRow("all regions, sports") << "allRegions"
                                             << "sports" << QStringList{"US"} << "en";
        QTest::newRow("my regions, film") << "followedOnly"
                                          << "film" << QStringList{"GB"} << "en";
        QTest::newRow("my regions of a region without events") << "followedOnly"
                                                               << "" << QStringList{"CN"} << "en";
        // The locale can add a region that is not followed: de_DE brings in Germany although only
        // CN is in the list.
        QTest::newRow("my regions with the locale's region") << "followedOnly"
                                                             << "" << QStringList{"CN"} << "de_DE";
    }
    void categoryAndScope()
    {
        QFETCH(QString, scope);
        QFETCH(QString, category);
        QFETCH(QStringList, followed);
        QFETCH(QString, localeIdentifier);
        // Dereferenced without a check, so each row must use a raw value that fromRaw knows.
        const EventScope eventScope = *EventScopes::fromRaw(scope);
        const std::optional<FeaturedCategory> filter = FeaturedCategories::fromRaw(category);
        const auto section = ExploreRules::eventSection(bundle().featured, eventScope, filter, followed,
                                                        localeIdentifier, now, utc, false);
        // Global events belong to both scopes, which is why following only CN still leaves a
        // region to query.
        QVERIFY(section.regions.contains(FeaturedRegion::global));
        if (eventScope == EventScope::allRegions)
            QCOMPARE(section.regions.size(), 7);
        else
            QCOMPARE(section.regions, FeaturedCatalog::preferredRegions(followed, localeIdentifier));
        if (localeIdentifier == u"de_DE")
            QVERIFY(section.regions.contains(FeaturedRegion::DE));
        // total ignores the chosen category and matching applies it. Both are compared as whole
        // lists, so order counts as well.
        QCOMPARE(section.total, bundle().featured.upcoming(section.regions, std::nullopt, now, utc));
        QCOMPARE(section.matching, bundle().featured.upcoming(section.regions, filter, now, utc));
        // Category counts follow the scope, never the chosen category.
        int sum = 0;
        // The counts add up to total only if each event is counted under exactly one category. In
        // the sports row, counts taken from matching would add up to the sports events alone and
        // fail here.
        for (FeaturedCategory each : FeaturedCategories::all)
            sum += section.categoryCount(each);
        QCOMPARE(sum, section.total.size());
        for (const FeaturedEvent &event : section.matching)
            QVERIFY(event.date >= now.date().startOfDay(utc));
    }

    void stillFormCapsTheGrids_data()
    {
        // The still form cuts each grid to a fixed number of cards, while the live form shows
        // everything that matched.
        QTest::addColumn<bool>("still");
        QTest::addColumn<QStringList>("followed");
        QTest::newRow("live") << false << QStringList{"US", "CN"};
        QTest::newRow("still") << true << QStringList{"US", "CN"};
        QTest::newRow("still, one region") << true << QStringList{"GB"};
    }
    void stillFormCapsTheGrids()
    {
        QFETCH(bool, still);
        QFETCH(QStringList, followed);
        const auto events = ExploreRules::eventSection(bundle().featured, EventScope::allRegions, std::nullopt,
                                                       followed, QStringLiteral("en"), now, utc, still);
        const auto holidays = ExploreRules::holidaySection(bundle().holidays, followed, std::nullopt,
                                                           HolidayKindFilter::all, english, now, utc, still);
        // Both lists must be longer than their caps before capping, or the still rows would not
        // show that anything was cut. This holds for the row with only GB as well, so a much
        // smaller catalogue would fail here first.
        QVERIFY(events.matching.size() > ExploreRules::staticEventCap);
        QVERIFY(holidays.filtered.size() > ExploreRules::staticHolidayCap);
        QCOMPARE(events.shown.size(), still ? ExploreRules::staticEventCap : events.matching.size());
        QCOMPARE(holidays.shown.size(), still ? ExploreRules::staticHolidayCap : holidays.filtered.size());
        // The cap keeps the front of the list: the cards shown are the first matches in their
        // existing order, not a selection.
        QCOMPARE(events.shown, events.matching.mid(0, events.shown.size()));
    }

    void regionButtonText_data()
    {
        QTest::addColumn<QStringList>("followed");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("expected");
        // With nothing followed the button falls back to US, written as the code; one followed
        // region gives its full name in the page's language.
        QTest::newRow("none") << QStringList{} << false << "US";
        QTest::newRow("one") << QStringList{"US"} << false << bundle().holidays.countryName("US", english);
        // The two languages count differently. For US, GB and CN the English text gives the
        // regions besides the first, +2, while the Chinese text gives the total, 3.
        QTest::newRow("three, English") << QStringList{"US", "GB", "CN"} << false
                                        << bundle().holidays.countryName("US", english) + " +2";
        QTest::newRow("three, Chinese") << QStringList{"US", "GB", "CN"} << true
                                        << bundle().holidays.countryName("US", chinese) + " 等 3 个";
    }
    void regionButtonText()
    {
        QFETCH(QStringList, followed);
        QFETCH(bool, chinese);
        QFETCH(QString, expected);
        // The rule takes the locale, which also picks the country name, and separately the flag
        // that picks the wording. Both come from the row's bool, so they agree.
        QCOMPARE(ExploreRules::regionButtonText(followed, bundle().holidays, chinese ? ::chinese : english, chinese),
                 expected);
    }

    void searchTrimsAndCaps()
    {
        const auto spaced = ExploreRules::search(bundle(), QStringLiteral("  Christmas \n"), english, now, utc);
        const auto trimmed = ExploreRules::search(bundle(), QStringLiteral("Christmas"), english, now, utc);
        QVERIFY(!trimmed.holidays.isEmpty());
        QCOMPARE(spaced.holidays, trimmed.holidays);
        QCOMPARE(spaced.events, trimmed.events);
        // A query of spaces alone is empty after trimming and finds nothing, rather than matching
        // every entry.
        QVERIFY(ExploreRules::search(bundle(), QStringLiteral("   "), english, now, utc).isEmpty());
        // A query that many regions share is cut at 60 holiday cards, the events are not cut.
        const auto wide = ExploreRules::search(bundle(), QStringLiteral("a"), english, now, utc);
        // Equality needs at least as many matches as the cap, which is why the query is a single
        // common letter.
        QCOMPARE(wide.holidays.size(), ExploreRules::searchHolidayCap);
        QCOMPARE(wide.events, bundle().featured.search(QStringLiteral("a"), std::nullopt, now, english, utc));
        QVERIFY(ExploreRules::search(bundle(), QStringLiteral("zzqxv"), english, now, utc).isEmpty());
        // A holiday found by its Chinese name from an English page.
        const auto chineseName = ExploreRules::search(bundle(), QStringLiteral("春节"), english, now, utc);
        // The locale passed in is English, so the match cannot depend on the language the page is
        // shown in.
        QVERIFY(!chineseName.holidays.isEmpty());
        QVERIFY(chineseName.holidays.first().countries.contains(QStringLiteral("CN")));
    }

    void regionPickerFindsByCodeOrName_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("code");
        QTest::newRow("code, lower case") << "us"
                                          << "US";
        QTest::newRow("code, upper case") << "JP"
                                          << "JP";
        // The fragment comes from the middle of "Germany", so names are matched anywhere and not
        // just from their beginning.
        QTest::newRow("part of the English name") << "erman"
                                                  << "DE";
        QTest::newRow("Chinese name") << "日本"
                                      << "JP";
    }
    void regionPickerFindsByCodeOrName()
    {
        QFETCH(QString, query);
        QFETCH(QString, code);
        // Options are given one group at a time, so the groups are walked and their codes
        // gathered. The check asks whether the code is present, not whether it is alone, because a
        // short query can match names too: "us" is also inside "Australia".
        QStringList found;
        for (const HolidayRegionGroup &group : bundle().holidays.groupList())
            for (const HolidayRegionOption &option : ExploreRules::regionOptions(bundle().holidays, group.id, query))
                found.append(option.code);
        QVERIFY2(found.contains(code), qPrintable(found.join(',')));
    }

    void regionPickerKeepsCatalogueOrder()
    {
        // An empty query filters nothing, so the groups together must offer as many regions as the
        // full ordered list. A region missing from its group, or listed in two, would change the
        // count.
        QStringList listed;
        for (const HolidayRegionGroup &group : bundle().holidays.groupList())
            for (const HolidayRegionOption &option : ExploreRules::regionOptions(bundle().holidays, group.id, {}))
                listed.append(option.code);
        QCOMPARE(listed.size(), bundle().holidays.orderedRegionList().size());
        for (const HolidayRegionGroup &group : bundle().holidays.groupList())
            QVERIFY(ExploreRules::regionOptions(bundle().holidays, group.id, QStringLiteral("qqqq")).isEmpty());
    }

    void holidayCardTexts_data()
    {
        QTest::addColumn<QStringList>("countries");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << false << "";
        QTest::newRow("one") << QStringList{"JP"} << false << bundle().holidays.countryName("JP", english);
        // Two countries are both shown, as codes. From the four-country rows on, only the first
        // code stays: English counts the other three, +3, and Chinese counts all four.
        QTest::newRow("two") << QStringList{"US", "CA"} << false << "US · CA";
        QTest::newRow("four, English") << QStringList{"US", "CA", "GB", "AU"} << false << "US +3";
        QTest::newRow("four, Chinese") << QStringList{"US", "CA", "GB", "AU"} << true << "US 等 4 地";
    }
    void holidayCardTexts()
    {
        QFETCH(QStringList, countries);
        QFETCH(bool, chinese);
        QFETCH(QString, expected);
        QCOMPARE(ExploreRules::regionSummary(countries, bundle().holidays, chinese ? ::chinese : english, chinese),
                 expected);
    }

    void breakAndMakeUpDays()
    {
        // Both ends are printed as given, so the end date is the last day of the break and not the
        // day after it.
        const QDate start(2026, 10, 1), end(2026, 10, 8);
        QCOMPARE(ExploreRules::breakRangeText(start, end, english, false), QStringLiteral("Break: Oct 1 – Oct 8"));
        QCOMPARE(ExploreRules::breakRangeText(start, end, chinese, true), QStringLiteral("连休：10月1日 – 10月8日"));
        // Make-up days are listed in the order they come in, with a separator that depends on the
        // language.
        const QList<QDate> days{QDate(2026, 9, 27), QDate(2026, 10, 10)};
        QCOMPARE(ExploreRules::workdaysText(days, english, false), QStringLiteral("Make-up: Sep 27, Oct 10"));
        QCOMPARE(ExploreRules::workdaysText(days, chinese, true), QStringLiteral("调休上班：9月27日、10月10日"));
        // The Chinese catalogue carries both for its long breaks.
        bool seen = false;
        // A single occurrence must carry the start, the end and the make-up days together; finding
        // them spread over different holidays would not be enough.
        for (const HolidayOccurrence &occurrence : bundle().holidays.upcoming(QStringList{"CN"}, now, chinese, utc))
            seen = seen || (occurrence.offStart && occurrence.offEnd && !occurrence.workdays.isEmpty());
        QVERIFY(seen);
    }

    void followedMomentByIdThenKey()
    {
        const HolidayOccurrence holiday = bundle().holidays.upcoming(QStringList{"US"}, now, english, utc).first();
        // The moment keeps its holiday key but gets a foreign id, so only the key can still tie it
        // to the card.
        Moment byKey = ExploreRules::holidayMoment(holiday);
        byKey.id = QStringLiteral("other");
        Moment unrelated;
        unrelated.id = QStringLiteral("plain");
        const QString id = ExploreRules::holidayMomentId(holiday);
        // The id is built from country and key: a holiday first observed in US gets "holiday:US|"
        // followed by its key. Moments are found again by this text, so changing its form would
        // cut existing ones off from their cards, except where the key still matches.
        QCOMPARE(id, QStringLiteral("holiday:") + holiday.country + '|' + holiday.key);
        QCOMPARE(ExploreRules::followedMoment({unrelated, byKey}, id, holiday.primaryRegionalKey())->id,
                 QStringLiteral("other"));
        Moment byId = ExploreRules::holidayMoment(holiday);
        // Both moments belong to the holiday here, and the one with the card's own id is returned.
        QCOMPARE(ExploreRules::followedMoment({byId, byKey}, id, holiday.primaryRegionalKey())->id, id);
        QCOMPARE(ExploreRules::followedMoment({unrelated}, id, holiday.primaryRegionalKey()), std::nullopt);

        const FeaturedEvent event = bundle().featured.byID().begin().value();
        const Moment fromEvent = ExploreRules::eventMoment(event, chinese);
        // For events the id is the holiday key with "holiday:" in front, so the two lines must
        // change together.
        QCOMPARE(fromEvent.id, QStringLiteral("holiday:featured:") + event.id);
        QCOMPARE(fromEvent.holidayKey, QStringLiteral("featured:") + event.id);
        QCOMPARE(fromEvent.title, event.title.value(chinese));
        QCOMPARE(fromEvent.themeId, event.wireThemeId());
        QVERIFY(fromEvent.allDay);
        QCOMPARE(fromEvent.direction, Direction::countdown);
    }

    // A holiday that two followed regions share is one card carrying the first region's id and
    // key; a moment followed under the other region (before the first was followed) is still
    // the card's, and so is one under the card's own id or key. Nothing else is.
    void mergedHolidayAnswersToEveryObservingRegion_data()
    {
        // The index is used for both countries and keys, and -1 stands for a region that does not
        // observe the holiday.
        QTest::addColumn<int>("region"); // index into the occurrence's countries
        QTest::addColumn<bool>("byKey"); // matched through the holiday key under another id
        QTest::addColumn<bool>("followed");
        QTest::newRow("first region by id") << 0 << false << true;
        QTest::newRow("first region by key") << 0 << true << true;
        QTest::newRow("second region by id") << 1 << false << true;
        QTest::newRow("second region by key") << 1 << true << true;
        QTest::newRow("unrelated region") << -1 << false << false;
    }
    void mergedHolidayAnswersToEveryObservingRegion()
    {
        QFETCH(int, region);
        QFETCH(bool, byKey);
        QFETCH(bool, followed);
        // Several regions are followed so that at least one upcoming holiday is shared; the first
        // one with two or more countries is taken.
        const QStringList followedRegions{"US", "CA", "GB", "AU", "DE", "FR"};
        std::optional<HolidayOccurrence> merged;
        for (const HolidayOccurrence &occurrence : bundle().holidays.upcoming(followedRegions, now, english, utc))
            if (occurrence.countries.size() >= 2) {
                merged = occurrence;
                break;
            }
        QVERIFY(merged);
        // The two lists run in parallel: keys.at(i) belongs to countries.at(i), and the lookups
        // below rely on it.
        QCOMPARE(merged->keys.size(), merged->countries.size());
        // The moment the user made while only that region was followed.
        const QString country = region >= 0 ? merged->countries.at(region) : QStringLiteral("JP");
        // Regional keys have a prefix ending in a colon. Everything after the first colon is
        // taken, so a key that contains further colons stays whole.
        const QString key = region >= 0 ? merged->keys.at(region).section(':', 1) : merged->key;
        // Asking for this region alone gives the occurrence as its follower saw it, with that
        // region's own id and key instead of those of the merged card.
        const QList<HolidayOccurrence> alone = bundle().holidays.upcoming(QStringList{country}, now, english, utc);
        std::optional<HolidayOccurrence> own;
        for (const HolidayOccurrence &occurrence : alone)
            if (occurrence.key == key && occurrence.date == merged->date)
                own = occurrence;
        if (region < 0) {
            own = merged;
            own->country = country;
            own->countries = {country};
            own->keys = {own->primaryRegionalKey()};
        }
        QVERIFY(own);
        Moment moment = ExploreRules::holidayMoment(*own);
        // With the id replaced, the match has to come through the holiday key.
        if (byKey)
            moment.id = QStringLiteral("edited-elsewhere");
        // Ids and keys are passed for all observing regions, so a moment made under the second
        // region is found from the card that carries the first.
        const auto found = ExploreRules::followedMoment({moment}, ExploreRules::holidayMomentIds(*merged),
                                                        ExploreRules::holidayKeys(*merged));
        QCOMPARE(found.has_value(), followed);
        // The first entry in each list is the card's own, the same value the single-region
        // functions return.
        QCOMPARE(ExploreRules::holidayMomentIds(*merged).first(), ExploreRules::holidayMomentId(*merged));
        QCOMPARE(ExploreRules::holidayKeys(*merged).first(), merged->primaryRegionalKey());
    }
};

// The rules need no widgets, so this test runs with a core application and without a display.
QTEST_GUILESS_MAIN(TestExploreRules)
#include "tst_explorerules.moc"
