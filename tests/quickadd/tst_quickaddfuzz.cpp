// Random and mutated input for the quick-add parser and the share codec: no crash, no stray
// exception, and every result well formed. The seed is fixed so a failure reproduces.
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/IcuRegex.h"
#include "QuorlinMacCore/model/MomentShareCodec.h"
#include "QuorlinMacCore/model/QuickAddParser.h"
#include "QuorlinMacCore/model/Recurrence.h"
#include "QuorlinMacCore/model/ShareCodecError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

#include <thread>

namespace {

constexpr quint32 seed = 20250611;

// The line builder joins these pieces without separators, so blanks, punctuation and half words
// are pieces themselves. Valid dates stand beside impossible ones to reach both outcomes.
const QStringList fragments = [] {
    QStringList list;
    const char *const utf8[] = {
        "tomorrow",
        "today",
        "tonight",
        "the day after tomorrow",
        "tmrw",
        "明天",
        "后天",
        "大后天",
        "今天",
        "下午",
        "中午",
        "凌晨",
        "晚上",
        "3点",
        "十二点",
        "点",
        "半",
        "一刻",
        "三刻",
        "分",
        "75分",
        "农历",
        "阴历",
        "闰",
        "八月",
        "十五",
        "正月",
        "初一",
        "腊月",
        "三十",
        "廿",
        "卅",
        "冬月",
        "十十十",
        "月",
        "日",
        "号",
        "年",
        "2025年",
        "13月",
        "2月30日",
        "Feb 29",
        "feb 30",
        "Dec 25, 2020",
        "3rd of July",
        "12/31",
        "5/1/25",
        "2/30",
        "2025-02-30",
        "2024-02-29",
        "9999-12-31",
        "0000-01-01",
        "1/1/0000",
        "at ",
        "on ",
        "in ",
        " of ",
        "7pm",
        "12am",
        "13pm",
        "10:30",
        "25:00",
        "23:59",
        "0:0",
        "::",
        "next friday",
        "this sunday",
        "monday",
        "下下周三",
        "下周日",
        "星期天",
        "礼拜",
        "周",
        "in 3 weeks",
        "10 days from now",
        "in 4000000 days",
        "in 4000001 months",
        "99999999999999999999 days",
        "两个月后",
        "3天后",
        "三个星期后",
        "生日",
        "birthday",
        "b-day",
        "wedding",
        "去三亚玩",
        "的",
        "在",
        "是",
        "那天",
        " ",
        "  ",
        "，",
        "。",
        "、",
        "!",
        "?",
        "(",
        "）",
        "-",
        "—",
        "~",
        "🎂",
        "👨‍👩‍👧",
        "\n",
        "\t",
        "\xe3\x80\x80",
        "٣",
        "３",
        "ſ",
        "İ",
        "K",
        "x",
        "9",
        "99",
        "999",
        "PETS",
        "pe\xc5\xbf",
        "wedding",
        "Flights",
        "\xef\xac\x81rst date",
        "yoga",
        "exam",
        "mov",
        "moving",
        "game",
        "pay-day",
        "check up",
        "renewals",
        "去",
        "玩",
        "宠物",
        "瑜伽",
        "戀愛",
        "trip",
        "B-DAY",
        "ca\xe2\x80\x8cr",
    };
    for (const char *text : utf8)
        list.append(QString::fromUtf8(text));
    list.append(QString(QChar(0xD800))); // lone surrogates: QString allows them, ICU must cope
    list.append(QString(QChar(0xDC00)));
    // Appended as a QChar, because fromUtf8 on a plain C string would stop at the zero and add an
    // empty piece.
    list.append(QString(QChar(0)));
    return list;
}();

// Starting points for mutated(): a few edits keep a line close to real grammar, which reaches
// deeper into the parser than pure noise.
const QStringList seedLines = [] {
    QStringList list;
    const char *const utf8[] = {
        "Mom's birthday tomorrow 7pm",
        "明天下午3点半 开会",
        "三点 明天",
        "农历八月十五 中秋",
        "正月初一 春节",
        "腊月三十 除夕",
        "at 10:30 meeting on Jun 3",
        "lunch 5/1 and 6/1",
        "party Dec 25, 2020",
        "下下周三 婚礼",
        "in 3 weeks vacation",
        "两个月后 搬家",
        "生日 明天 🎂",
        "闰六月初一 测试",
        "next monday standup",
    };
    for (const char *text : utf8)
        list.append(QString::fromUtf8(text));
    return list;
}();

// Returns one UTF-16 unit, not a whole character. The upper limit of bounded() is exclusive, so
// the first case ends at 0x7E, and the default case can give any unit at all.
QChar randomUnit(QRandomGenerator &rng)
{
    switch (rng.bounded(6)) {
    case 0: return QChar(char16_t(rng.bounded(0x20, 0x7F)));
    case 1: return QChar(char16_t(rng.bounded(0x4E00, 0x9FA6)));
    case 2: return QChar(char16_t(rng.bounded(0xD800, 0xE000))); // surrogates, paired or not
    case 3: return QChar(char16_t(rng.bounded(0, 0x20)));
    case 4: return QChar(char16_t(rng.bounded(0x3000, 0x3040)));
    default: return QChar(char16_t(rng.bounded(0x10000)));
    }
}

// Takes the text by value, so the shared seed lines stay as they are.
QString mutated(QString text, QRandomGenerator &rng)
{
    const int edits = 1 + rng.bounded(4);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the length: a text of 5 units gives 0 to 5. Inserting there
        // appends, but removing or replacing needs an existing unit, so those cases check first.
        const qsizetype at = text.isEmpty() ? 0 : rng.bounded(int(text.size()) + 1);
        switch (rng.bounded(4)) {
        case 0:
            if (at < text.size())
                text.remove(at, 1 + rng.bounded(3));
            break;
        case 1: text.insert(at, randomUnit(rng)); break;
        case 2: text.insert(at, fragments[rng.bounded(int(fragments.size()))]); break;
        default:
            if (at < text.size())
                text[at] = randomUnit(rng);
            break;
        }
    }
    return text;
}

// Characters that a finished title must not begin or end with. This is the test's own list, in
// half-width and full-width forms, so the parser's trimming is measured against it independently.
bool isTrimChar(QChar c) { return c.isSpace() || QStringView(u",，。.、:：;；-–—~～!！?？()（）").contains(c); }

} // namespace

// The keyword table exactly as the rows are written, searched as whole alternations.
EventType keywordOracle(const QString &title)
{
    // The order of the rows is the priority: the first one that matches decides. A title with both
    // test and new car is therefore an exam.
    static const std::pair<EventType, const char *> rows[] = {
        {EventType::birthday, "生日|寿辰|大寿|\\bbirthdays?\\b|\\bb-?day\\b"},
        {EventType::anniversary, "纪念日|周年|\\banniversary\\b"},
        {EventType::wedding, "婚礼|结婚|\\bwedding\\b"},
        {EventType::baby, "宝宝|预产期|\\bdue date\\b|\\bbaby\\b"},
        {EventType::graduation, "毕业|\\bgraduation\\b|\\bgraduate\\b"},
        {EventType::exam, "考试|高考|中考|考研|测验|\\bexams?\\b|\\btests?\\b"},
        {EventType::concert, "演唱会|音乐会|\\bconcerts?\\b"},
        {EventType::reunion, "团聚|团圆|聚会|重聚|\\breunions?\\b|\\bfamily (?:gathering|get-together)\\b"},
        {EventType::wish, "许愿|心愿|愿望|\\bwish(?:es)?\\b"},
        {EventType::payday, "发薪|发工资|发饷|工资日|\\bpay[ -]?days?\\b|\\bsalary day\\b"},
        {EventType::romance, "约会|戀愛|恋爱|告白|表白|\\bdate night\\b|\\bfirst date\\b|\\bromance\\b"},
        {EventType::launch, "发布会|新品发布|上线|首发|\\blaunch(?:es)?\\b|\\bgrand opening\\b"},
        {EventType::retirement, "退休|荣休|\\bretir(?:ement|e|ing)\\b"},
        {EventType::newcar, "提车|新车|买车|\\bnew car\\b|\\bcar (?:pickup|delivery)\\b"},
        {EventType::camping, "露营|野营|\\bcamping\\b|\\bcampout\\b"},
        {EventType::wellness, "体检|健康检查|冥想|瑜伽|\\bwellness\\b|\\bcheck[ -]?up\\b|\\byoga\\b|\\bmeditation\\b"},
        {EventType::renewal, "续约|续费|续订|续签|换证|\\brenew(?:al|als|ing)?\\b"},
        {EventType::sports, "比赛|球赛|马拉松|\\bgame\\b|\\bmatch\\b|\\bmarathon\\b"},
        {EventType::travel, "旅行|旅游|出游|度假|航班|出差|去.{1,12}玩|\\btrip\\b|\\bflights?\\b|\\bvacation\\b"},
        {EventType::home, "搬家|乔迁|入住|\\bmov(e|ing)\\b"},
        {EventType::pet, "宠物|猫咪|狗狗|\\bpets?\\b"},
    };
    // Compiled once, on the first call, since the function runs for thousands of lines. The table
    // is static too, which is why the lambda can read it without a capture.
    static const std::vector<std::unique_ptr<IcuRegex>> patterns = [] {
        std::vector<std::unique_ptr<IcuRegex>> list;
        for (const auto &row : rows)
            list.push_back(std::make_unique<IcuRegex>(QString::fromUtf8(row.second), IcuRegex::CaseInsensitive));
        return list;
    }();
    // The patterns were added in row order, so one index serves both lists.
    for (size_t i = 0; i < std::size(rows); ++i) {
        if (patterns[i]->containsMatchIn(title))
            return rows[i].first;
    }
    // No row names the holiday type, so it can never be the answer here.
    return EventType::custom;
}

// Four stress tests: random lines for the parser, random tokens for the codec, several threads
// parsing at once, and very long runs of numerals. They check properties that must hold for any
// input, because the exact result of a random line is not known beforehand.
class TestQuickAddFuzz : public QObject
{
    Q_OBJECT

private slots:
    void parserSurvivesRandomLines();
    void codecSurvivesRandomTokens();
    void parsesConcurrently();
    void pastedNumeralRuns();
};

void TestQuickAddFuzz::parserSurvivesRandomLines()
{
    // Each random test starts its own generator from the seed, so its input does not depend on
    // which tests ran before it.
    QRandomGenerator rng(seed);
    // The zones include an offset of +14 hours and one, Havana, where clocks change at midnight,
    // so that some days there have no 00:00.
    const QByteArray zones[] = {"Asia/Shanghai", "America/New_York", "Pacific/Kiritimati", "America/Havana", "UTC"};
    int moments = 0;
    for (int i = 0; i < 9000; ++i) {
        QString line;
        // Three kinds of line take turns, 3000 of each: glued fragments, random units and damaged
        // seed lines.
        if (i % 3 == 0) {
            const int parts = 1 + rng.bounded(8);
            for (int p = 0; p < parts; ++p)
                line += fragments[rng.bounded(int(fragments.size()))];
        } else if (i % 3 == 1) {
            // The length can be 0, so the empty line is covered as well.
            const int length = rng.bounded(40);
            for (int c = 0; c < length; ++c)
                line += randomUnit(rng);
        } else {
            line = mutated(seedLines[rng.bounded(int(seedLines.size()))], rng);
        }
        const QByteArray zoneId = zones[rng.bounded(int(std::size(zones)))];
        // The braces are needed: with parentheses this would declare a function taking a QTimeZone
        // instead of creating a calendar.
        const CivilCalendar calendar{QTimeZone(zoneId)};
        // Mostly now, sometimes far from it (the lunar table's edges, years near 9999).
        const QDate day = rng.bounded(4) == 0 ? QDate(1890 + rng.bounded(300), 1 + rng.bounded(12), 1 + rng.bounded(28))
            : rng.bounded(50) == 0            ? QDate(9999, 12, 30)
                                              : QDate(2025, 6, 11);
        // Random days stop at 28, so they exist in any month. From 30 December 9999 only one more
        // day fits into four-digit years, so most relative dates run past that edge.
        const QDateTime now(day, QTime(rng.bounded(24), rng.bounded(60)), calendar.timeZone());

        // Checked on the raw line before parsing, so refused lines test the inference too.
        QCOMPARE(QuickAdd::inferType(line), keywordOracle(line));
        const std::optional<Moment> moment = QuickAdd::parse(line, now, calendar);
        if (!moment)
            continue;
        ++moments;
        // Hex keeps the message readable and complete even if the line has control characters or a
        // zero in it.
        const QByteArray context = line.toUtf8().toHex() + " in " + zoneId;
        QVERIFY2(!moment->title.isEmpty(), context);
        // front() and back() need a title that is not empty, so the check above must come first.
        QVERIFY2(!isTrimChar(moment->title.front()) && !isTrimChar(moment->title.back()), context);
        // Cutting a date out of the middle leaves the blanks on both sides of it; they must have
        // been merged into one.
        QVERIFY2(!moment->title.contains(QStringLiteral("  ")), context);
        QVERIFY2(moment->date.isValid(), context);
        QVERIFY2(!moment->id.isEmpty(), context);
        QCOMPARE(moment->direction, Direction::countdown);
        // The type follows from the finished title, not from the line, so words that were removed
        // with the date have no influence on it.
        QCOMPARE(moment->type, QuickAdd::inferType(moment->title));
        QCOMPARE(moment->recurrence, defaultRecurrence(moment->type));
        // A zone is present exactly when the moment has a clock time.
        QCOMPARE(moment->allDay, !moment->timeZone.has_value());
        if (moment->allDay) {
            // Turning the stored instant back into a day in the user's zone must give the same day
            // as the stored text. A start of day taken in the wrong zone would show up here.
            const QDate civil = moment->date.toTimeZone(calendar.timeZone()).date();
            // The year is padded to four digits, as the stored form has it.
            QCOMPARE(moment->civilDate,
                     std::optional(QString::asprintf("%04d-%02d-%02d", civil.year(), civil.month(), civil.day())));
        } else {
            QVERIFY2(!moment->civilDate, context);
            QCOMPARE(*moment->timeZone, QString::fromUtf8(zoneId));
        }
        // Same input, same reading.
        const std::optional<Moment> again = QuickAdd::parse(line, now, calendar);
        // The id is left out, since each parse makes a new one.
        QVERIFY2(again && again->title == moment->title && again->date == moment->date, context);
    }
    // The generator must reach the parser's success paths, not only its refusals.
    QVERIFY(moments > 500);
}

void TestQuickAddFuzz::codecSurvivesRandomTokens()
{
    QRandomGenerator rng(seed);
    // Two valid tokens, one timed with a recurrence and one all-day with a lunar calendar and a
    // holiday key, so that mutations can reach the fields of both shapes.
    QStringList seeds;
    {
        Moment timed;
        timed.title = QStringLiteral("Flight 🛫 to Osaka");
        timed.date = QDateTime(QDate(2025, 11, 3), QTime(8, 45), QTimeZone("Asia/Tokyo"));
        timed.allDay = false;
        timed.timeZone = QStringLiteral("Asia/Tokyo");
        timed.type = EventType::travel;
        timed.recurrence = Recurrence{RecurrenceFrequency::weekly, 2};
        seeds << MomentShareCodec::encode(timed, QTimeZone::utc());
        // The all-day moment gets a civil date where the timed one has a zone.
        Moment allDay;
        allDay.title = QString::fromUtf8("春节");
        allDay.date = QDate(2026, 2, 17).startOfDay(QTimeZone("Asia/Shanghai"));
        allDay.civilDate = QStringLiteral("2026-02-17");
        allDay.calendarSystem = CalendarSystem::lunar;
        allDay.holidayKey = QStringLiteral("cn:spring-festival");
        allDay.type = EventType::holiday;
        seeds << MomentShareCodec::encode(allDay, QTimeZone("Asia/Shanghai"));
    }
    // The 64 characters of URL-safe Base64, without the padding sign.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
    int decoded = 0;
    for (int i = 0; i < 9000; ++i) {
        QString token;
        // Four kinds of token take turns, 2250 of each, from lightly damaged to pure noise.
        switch (i % 4) {
        case 0: { // characters of the token replaced, dropped or added
            token = seeds[rng.bounded(int(seeds.size()))];
            const int edits = 1 + rng.bounded(3);
            // Removals can use up the token, and an empty one has no valid position to pick, so
            // the loop stops there.
            for (int e = 0; e < edits && !token.isEmpty(); ++e) {
                const int at = rng.bounded(int(token.size()));
                // Five outcomes for four edits: 3 and 4 both replace, so replacing is twice as
                // likely as any other edit.
                const int op = rng.bounded(5);
                if (op == 0)
                    token.remove(at, 1);
                else if (op == 1)
                    token.insert(at, alphabet[rng.bounded(int(alphabet.size()))]);
                else if (op == 2) {
                    // Characters outside the alphabet: padding, the two signs that only ordinary
                    // Base64 uses, a blank, a percent sign and a letter beyond ASCII.
                    static const QString odd = QStringLiteral("=+/ %\u00e9");
                    token.insert(at, odd.at(rng.bounded(int(odd.size()))));
                } else
                    token[at] = alphabet[rng.bounded(int(alphabet.size()))];
            }
            break;
        }
        case 1: { // the JSON inside mutated, then re-encoded
            // The result can be dereferenced without a test because the seeds come straight from
            // encode.
            QByteArray json = *MomentShareCodec::base64URLData(seeds[rng.bounded(int(seeds.size()))]);
            const int edits = 1 + rng.bounded(3);
            // Bytes are overwritten in place, so the length stays the same and the Base64 layer
            // remains valid. The damage is met only when the JSON inside is read.
            for (int e = 0; e < edits; ++e)
                json[rng.bounded(int(json.size()))] = char(rng.bounded(0x20, 0x7F));
            token = QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            break;
        }
        case 2: { // random field values of plausible shape
            QJsonObject object =
                QJsonDocument::fromJson(*MomentShareCodec::base64URLData(seeds[rng.bounded(2)])).object();
            const QStringList keys = {"v", "t", "n", "ty", "dir", "d", "tm", "tz", "r", "th", "cs", "holidayPreset"};
            // Any value may land on any key, so most fields get the wrong type. The string of 81
            // characters is one longer than the longest title accepted below.
            const QJsonValue values[] = {QJsonValue(),
                                         QJsonValue(1),
                                         QJsonValue(2),
                                         QJsonValue(1.5),
                                         QJsonValue(true),
                                         QJsonValue(QStringLiteral("")),
                                         QJsonValue(QStringLiteral("lunar")),
                                         QJsonValue(QStringLiteral("2024-02-29")),
                                         QJsonValue(QStringLiteral("23:59")),
                                         QJsonValue(QStringLiteral("Europe/Paris")),
                                         QJsonValue(QString(81, u'x')),
                                         QJsonValue(QJsonObject{{"freq", "daily"}, {"interval", 999}}),
                                         QJsonValue(QJsonObject{{"freq", "daily"}}),
                                         QJsonValue(QJsonArray{})};
            // One to three fields change and the others stay valid, so the decoder gets past the
            // checks for the untouched ones.
            const int edits = 1 + rng.bounded(3);
            for (int e = 0; e < edits; ++e) {
                const QString key = keys[rng.bounded(int(keys.size()))];
                const QJsonValue value = values[rng.bounded(int(std::size(values)))];
                if (value.isUndefined())
                    object.remove(key);
                else
                    object.insert(key, value);
            }
            token = QString::fromLatin1(QJsonDocument(object)
                                            .toJson(QJsonDocument::Compact)
                                            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            break;
        }
        default: { // noise from the token alphabet
            // Lengths run from 0 to 119, so the empty token is tried too.
            const int length = rng.bounded(120);
            for (int c = 0; c < length; ++c)
                token += alphabet[rng.bounded(int(alphabet.size()))];
            break;
        }
        }

        // Declared outside the try block because the checks after it still need the moment.
        std::optional<Moment> moment;
        try {
            moment = MomentShareCodec::decode(token, QTimeZone("America/Chicago"));
        } catch (const ShareCodecError &) {
            // A ShareCodecError is the proper way to refuse a token. Any other standard exception
            // fails the test in the handler below.
            continue;
        } catch (const std::exception &error) {
            QFAIL(qPrintable(
                QStringLiteral("unexpected exception for %1: %2").arg(token, QString::fromUtf8(error.what()))));
        }
        ++decoded;
        // The length is counted in UTF-16 units, so an emoji may take two or more of the 80.
        QVERIFY2(moment->title.size() >= 1 && moment->title.size() <= 80, qPrintable(token));
        QVERIFY2(moment->date.isValid(), qPrintable(token));
        // Together with the next check this means that a moment has either a zone or a civil date,
        // never both and never neither.
        QCOMPARE(moment->allDay, !moment->timeZone.has_value());
        QCOMPARE(moment->allDay, moment->civilDate.has_value());
        QVERIFY2(moment->themeId.has_value(), qPrintable(token));
        // Whatever decodes must travel again unchanged.
        const Moment again = MomentShareCodec::decode(MomentShareCodec::encode(*moment, QTimeZone("America/Chicago")),
                                                      QTimeZone("America/Chicago"));
        // The moment was encoded and decoded with the same zone, because an all-day moment has
        // none of its own to carry along.
        QCOMPARE(again.title, moment->title);
        QCOMPARE(again.date, moment->date);
        QCOMPARE(again.timeZone, moment->timeZone);
        QCOMPARE(again.civilDate, moment->civilDate);
        QCOMPARE(again.recurrence, moment->recurrence);
        QCOMPARE(again.themeId, moment->themeId);
        QCOMPARE(again.holidayKey, moment->holidayKey);
        QCOMPARE(again.calendarSystem, moment->calendarSystem);
    }
    // If nearly every token were refused, the checks on decoded moments would prove very little,
    // so a minimum number must get through.
    QVERIFY(decoded > 100);
}

// The compiled patterns are shared; each thread keeps its own matchers.
void TestQuickAddFuzz::parsesConcurrently()
{
    const CivilCalendar calendar{QTimeZone("Asia/Shanghai")};
    const QDateTime now(QDate(2025, 6, 11), QTime(9, 0), calendar.timeZone());
    // With the mutated lines there are 415 in all, a mix of readable and refused ones.
    QStringList lines = seedLines;
    QRandomGenerator rng(seed);
    for (int i = 0; i < 400; ++i)
        lines.append(mutated(seedLines[rng.bounded(int(seedLines.size()))], rng));
    // Everything captured is only read, and each call fills a list of its own, so the threads can
    // run it together without a lock.
    const auto readAll = [&] {
        QStringList readings;
        for (const QString &line : lines) {
            const std::optional<Moment> moment = QuickAdd::parse(line, now, calendar);
            // The id is left out because it differs between parses; a refused line is recorded as
            // a dash so that the lists stay aligned.
            readings.append(moment ? moment->title + u'|' + moment->date.toString(Qt::ISODate) + u'|'
                                    + rawValue(moment->type)
                                   : QStringLiteral("-"));
        }
        return readings;
    };
    // Read on one thread first, as the reference for the others.
    const QStringList expected = readAll();
    // The vector has its full size before any thread starts, so it never moves its elements, and
    // each thread writes only to its own one.
    std::vector<QStringList> results(6);
    std::vector<std::thread> threads;
    for (QStringList &result : results)
        threads.emplace_back([&result, &readAll] { result = readAll(); });
    // All threads are joined before the first comparison: a failed QCOMPARE returns, and
    // destroying a thread that is still joinable ends the program.
    for (std::thread &thread : threads)
        thread.join();
    for (const QStringList &result : results)
        QCOMPARE(result, expected);
}

// Tens of thousands of numerals make the Chinese patterns backtrack quadratically; such a search
// gives up (no match) and the rest of the line is still read.
void TestQuickAddFuzz::pastedNumeralRuns()
{
    const CivilCalendar calendar{QTimeZone("Asia/Shanghai")};
    const QDateTime now(QDate(2025, 6, 11), QTime(9, 0), calendar.timeZone());
    // 40000 numerals followed by an x: the run looks like the start of a number with a unit, but
    // the x keeps the unit from ever following it.
    const QString run(40000, QChar(u'一'));
    // The three tails aim the same run at the clock, the month and the day count in turn.
    for (const QString &tail : {QStringLiteral("x点 明天"), QStringLiteral("x月 明天"), QStringLiteral("x天 明天")}) {
        const std::optional<Moment> moment = QuickAdd::parse(run + tail, now, calendar);
        QVERIFY(moment);
        // 明天 after the run is still found and counted from 11 June, so giving up on one pattern
        // does not refuse the line.
        QCOMPARE(moment->civilDate, std::optional(QStringLiteral("2025-06-12")));
        // The run must still stand whole at the front of the title, which shows that no part of it
        // was taken as a date or clock.
        QVERIFY(moment->title.startsWith(run));
    }
}

QTEST_GUILESS_MAIN(TestQuickAddFuzz)
#include "tst_quickaddfuzz.moc"
