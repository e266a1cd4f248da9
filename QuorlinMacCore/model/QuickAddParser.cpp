#include "QuorlinMacCore/model/QuickAddParser.h"

#include "QuorlinMacCore/datetools/DateTools.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/CivilDay.h"
#include "QuorlinMacCore/model/IcuRegex.h"
#include "QuorlinMacCore/model/NewMomentId.h"
#include "QuorlinMacCore/model/QuickAddLunar.h"
#include "QuorlinMacCore/model/Recurrence.h"
#include "QuorlinMacCore/model/WallTime.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Match = IcuRegex::Match;

struct Clock {
    int hour = 0;
    int minute = 0;
};

struct FoundDate {
    QDateTime date;
    qsizetype start = 0;
    qsizetype length = 0;
    bool lunar = false;
};

// A keyword row: its Chinese words (caseless, so plain substrings) and its English words, which
// need Latin letters to match at all. Found when either part is; the same as searching the row's
// whole alternation.
struct Keyword {
    EventType type;
    std::vector<QStringView> words;
    std::unique_ptr<IcuRegex> latin;
    std::vector<QStringView> stems; // every English match contains one of these, lower-cased
};

std::unique_ptr<IcuRegex> compile(const char16_t *pattern)
{
    return std::make_unique<IcuRegex>(QString::fromUtf16(pattern), IcuRegex::CaseInsensitive);
}

// Patterns are compiled once for the program's life; ICU patterns are immutable and shareable.
struct Patterns {
    std::unique_ptr<IcuRegex> chineseClock = compile(u"(凌晨|早上|早晨|上午|中午|下午|傍晚|晚上|今晚|夜里)?(\\d{1,2}|["
                                                     u"一二两三四五六七八九十]+)[点點时](半|一刻|三刻|\\d{1,2})?分?");
    std::unique_ptr<IcuRegex> clock12 = compile(u"(?:\\bat\\s+)?(?<!\\d)(\\d{1,2})(?::(\\d{2}))?\\s*(am|pm)\\b");
    std::unique_ptr<IcuRegex> clock24 = compile(u"(?:\\bat\\s+)?(?<![\\d:])(\\d{1,2}):(\\d{2})(?![\\d:])");

    std::unique_ptr<IcuRegex> lunarPrefixed =
        compile(u"(?:农历|阴历)\\s*(闰)?(正|冬|腊|十[一二]|[一二三四五六七八九十]|\\d{1,2})月"
                u"(初[一二三四五六七八九十]|廿[一二三四五六七八九]?|二十[一二三四五六七八九]?|三十|十["
                u"一二三四五六七八九]?|[一二三四五六七八九]|\\d{1,2})[日号]?");
    std::unique_ptr<IcuRegex> lunarBare =
        compile(u"(闰)?(正|冬|腊|十[一二]|[一二三四五六七八九十]|\\d{1,2})月"
                u"(初[一二三四五六七八九十]|廿[一二三四五六七八九]?|二十[一二三四五六七八九]?|三十|十["
                u"一二三四五六七八九]?|[一二三四五六七八九]|\\d{1,2})[日号]?");

    std::unique_ptr<IcuRegex> isoDate = compile(u"(?<!\\d)(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?!\\d)");
    std::unique_ptr<IcuRegex> chineseFullDate = compile(u"(\\d{4})年\\s*(\\d{1,2})月\\s*(\\d{1,2})[日号]?");
    std::unique_ptr<IcuRegex> monthFirst =
        compile(u"(?:\\bon\\s+)?\\b(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|"
                u"sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\\.?\\s+(\\d{1,2})(?:st|nd|rd|th)?\\b"
                u"(?:,?\\s+(\\d{4})\\b)?");
    std::unique_ptr<IcuRegex> dayFirst =
        compile(u"(?:\\bon\\s+)?\\b(\\d{1,2})(?:st|nd|rd|th)?\\s+(?:of\\s+)?(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|"
                u"apr(?:il)?|may|june?|july?|aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)"
                u"\\.?(?![a-z])(?:,?\\s+(\\d{4})\\b)?");
    std::unique_ptr<IcuRegex> numericDate =
        compile(u"(?:\\bon\\s+)?(?<![\\d/])(\\d{1,2})/(\\d{1,2})(?:/(\\d{4}|\\d{2}))?(?![\\d/])");
    std::unique_ptr<IcuRegex> chineseMonthDay =
        compile(u"(\\d{1,2}|[一二两三四五六七八九十]+)月\\s*(\\d{1,2}|[一二两三四五六七八九十]+)(?:日|号)?()");
    std::unique_ptr<IcuRegex> relativeDay =
        compile(u"(?:\\b(?:the\\s+)?(day after tomorrow|tomorrow|tmrw?|today|tonight)\\b|(大后天|后天|明天|今天))");
    std::unique_ptr<IcuRegex> englishAhead = compile(
        u"\\bin\\s+(\\d+)\\s+(days?|weeks?|months?)\\b|\\b(\\d+)\\s+(days?|weeks?|months?)\\s+(?:later|from now)\\b");
    std::unique_ptr<IcuRegex> chineseAhead =
        compile(u"(\\d+|[一二两三四五六七八九十]+)\\s*(天|日|周|个?星期|个?礼拜|个?月)(?:后|之后|以后)()()");
    std::unique_ptr<IcuRegex> englishWeekday =
        compile(u"(?:\\bon\\s+)?\\b(?:(next|this)\\s+)?(monday|tuesday|wednesday|thursday|friday|saturday|sunday)\\b");
    std::unique_ptr<IcuRegex> chineseWeekday = compile(u"(下下|下|这|本)?(?:周|星期|礼拜)([一二三四五六日天])");

    std::unique_ptr<IcuRegex> connector = compile(
        u"^(?:的|在|于|是|(?:on|at|in|is|by)\\s+)|(?:那天|的|在|于|是|\\s+(?:on|at|in|is|by|for|the|of|from))$");

    std::unique_ptr<IcuRegex> travelGap = compile(u"去.{1,12}玩");

    std::vector<Keyword> keywords;

    Patterns()
    {
        struct Row {
            EventType type;
            std::vector<QStringView> words;
            const char16_t *latin;
            std::vector<QStringView> stems;
        };
        const Row rows[] = {
            {EventType::birthday, {u"生日", u"寿辰", u"大寿"}, u"\\bbirthdays?\\b|\\bb-?day\\b", {u"day"}},
            {EventType::anniversary, {u"纪念日", u"周年"}, u"\\banniversary\\b", {u"anniversary"}},
            {EventType::wedding, {u"婚礼", u"结婚"}, u"\\bwedding\\b", {u"wedding"}},
            {EventType::baby, {u"宝宝", u"预产期"}, u"\\bdue date\\b|\\bbaby\\b", {u"due date", u"baby"}},
            {EventType::graduation, {u"毕业"}, u"\\bgraduation\\b|\\bgraduate\\b", {u"graduat"}},
            {EventType::exam,
             {u"考试", u"高考", u"中考", u"考研", u"测验"},
             u"\\bexams?\\b|\\btests?\\b",
             {u"exam", u"test"}},
            {EventType::concert, {u"演唱会", u"音乐会"}, u"\\bconcerts?\\b", {u"concert"}},
            {EventType::reunion,
             {u"团聚", u"团圆", u"聚会", u"重聚"},
             u"\\breunions?\\b|\\bfamily (?:gathering|get-together)\\b",
             {u"reunion", u"family "}},
            {EventType::wish, {u"许愿", u"心愿", u"愿望"}, u"\\bwish(?:es)?\\b", {u"wish"}},
            {EventType::payday,
             {u"发薪", u"发工资", u"发饷", u"工资日"},
             u"\\bpay[ -]?days?\\b|\\bsalary day\\b",
             {u"pay", u"salary day"}},
            {EventType::romance,
             {u"约会", u"戀愛", u"恋爱", u"告白", u"表白"},
             u"\\bdate night\\b|\\bfirst date\\b|\\bromance\\b",
             {u"date", u"romance"}},
            {EventType::launch,
             {u"发布会", u"新品发布", u"上线", u"首发"},
             u"\\blaunch(?:es)?\\b|\\bgrand opening\\b",
             {u"launch", u"grand opening"}},
            {EventType::retirement, {u"退休", u"荣休"}, u"\\bretir(?:ement|e|ing)\\b", {u"retir"}},
            {EventType::newcar, {u"提车", u"新车", u"买车"}, u"\\bnew car\\b|\\bcar (?:pickup|delivery)\\b", {u"car"}},
            {EventType::camping, {u"露营", u"野营"}, u"\\bcamping\\b|\\bcampout\\b", {u"camp"}},
            {EventType::wellness,
             {u"体检", u"健康检查", u"冥想", u"瑜伽"},
             u"\\bwellness\\b|\\bcheck[ -]?up\\b|\\byoga\\b|\\bmeditation\\b",
             {u"wellness", u"check", u"yoga", u"meditation"}},
            {EventType::renewal,
             {u"续约", u"续费", u"续订", u"续签", u"换证"},
             u"\\brenew(?:al|als|ing)?\\b",
             {u"renew"}},
            {EventType::sports,
             {u"比赛", u"球赛", u"马拉松"},
             u"\\bgame\\b|\\bmatch\\b|\\bmarathon\\b",
             {u"game", u"match", u"marathon"}},
            // Also "去.{1,12}玩" (travelGap).
            {EventType::travel,
             {u"旅行", u"旅游", u"出游", u"度假", u"航班", u"出差"},
             u"\\btrip\\b|\\bflights?\\b|\\bvacation\\b",
             {u"trip", u"flight", u"vacation"}},
            {EventType::home, {u"搬家", u"乔迁", u"入住"}, u"\\bmov(e|ing)\\b", {u"mov"}},
            {EventType::pet, {u"宠物", u"猫咪", u"狗狗"}, u"\\bpets?\\b", {u"pet"}},
        };
        keywords.reserve(std::size(rows));
        for (const Row &row : rows)
            keywords.push_back({row.type, row.words, compile(row.latin), row.stems});
    }
};

const Patterns &patterns()
{
    static const Patterns compiled;
    return compiled;
}

const std::array<QStringView, 12> monthAbbreviations = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                                        u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
const std::array<QStringView, 7> englishWeekdays = {u"monday", u"tuesday",  u"wednesday", u"thursday",
                                                    u"friday", u"saturday", u"sunday"};
// Both 日 and 天 mean Sunday.
const std::array<QStringView, 8> chineseWeekdays = {u"一", u"二", u"三", u"四", u"五", u"六", u"日", u"天"};

// Cheap tests that skip a pattern which cannot match: each names characters that every match of
// that pattern contains. CJK characters and ASCII punctuation have no other case forms.
bool containsAny(QStringView text, QStringView characters)
{
    for (QChar c : text) {
        if (characters.contains(c))
            return true;
    }
    return false;
}

// Whether English words could match case-insensitively: ASCII letters, and every character whose
// case folding might reach them (ſ, the Kelvin sign, ligatures such as ﬁ, other Latin letters).
bool mayHoldLatin(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= 0x80 && u < 0x3000)
            || (u >= 0xFB00 && u <= 0xFB4F))
            return true;
    }
    return false;
}

bool hasIdeograph(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

// What a text can match of the English patterns. For pure ASCII text, case-insensitive matching is
// plain ASCII folding, so a pattern whose every match holds one of a few lower-case stems can be
// skipped when the lower-cased text holds none; other text is searched in full.
class LatinHint
{
public:
    explicit LatinHint(QStringView text) : m_latin(mayHoldLatin(text))
    {
        if (!m_latin)
            return;
        for (QChar c : text) {
            if (c.unicode() >= 0x80) {
                m_ascii = false;
                return;
            }
        }
        m_ascii = true;
        m_lower = text.toString().toLower();
    }

    bool any() const { return m_latin; }
    bool mayContain(std::initializer_list<QStringView> stems) const { return mayContain(stems.begin(), stems.end()); }
    bool mayContain(const std::vector<QStringView> &stems) const { return mayContain(stems.begin(), stems.end()); }

private:
    template<typename It> bool mayContain(It begin, It end) const
    {
        if (!m_latin)
            return false;
        if (!m_ascii)
            return true;
        for (It stem = begin; stem != end; ++stem) {
            if (m_lower.contains(*stem))
                return true;
        }
        return false;
    }

    bool m_latin = false;
    bool m_ascii = false;
    QString m_lower;
};

// A decimal integer as the whole text: an optional sign, then ASCII digits; nothing on overflow.
std::optional<qint64> decimal(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Accumulate negatively so that the most negative value fits too.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<int> chineseDigit(QStringView text)
{
    static const std::pair<QStringView, int> digits[] = {
        {u"〇", 0}, {u"零", 0}, {u"一", 1}, {u"二", 2}, {u"两", 2}, {u"三", 3},
        {u"四", 4}, {u"五", 5}, {u"六", 6}, {u"七", 7}, {u"八", 8}, {u"九", 9},
    };
    for (const auto &[name, value] : digits) {
        if (name == text)
            return value;
    }
    return std::nullopt;
}

std::optional<Clock> validClock(qint64 hour, qint64 minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return Clock{int(hour), int(minute)};
}

std::optional<Clock> parseClock(const Match &match, bool twelveHour)
{
    const std::optional<qint64> hourValue = decimal(match.group(1));
    if (!hourValue)
        return std::nullopt;
    qint64 hour = *hourValue;
    qint64 minute = 0;
    if (!match.group(2).isEmpty()) {
        const std::optional<qint64> minuteValue = decimal(match.group(2));
        if (!minuteValue)
            return std::nullopt;
        minute = *minuteValue;
    }
    if (twelveHour) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = match.group(3).toLower() == QLatin1String("pm");
        hour = (hour < 12 ? hour : hour - 12) + (pm ? 12 : 0);
    }
    return validClock(hour, minute);
}

std::optional<Clock> parseChineseClock(const Match &match)
{
    const QString period = match.group(1);
    const QString hourText = match.group(2);
    const QString minuteText = match.group(3);
    const std::optional<qint64> hourValue = QuickAdd::chineseNumber(hourText);
    if (!hourValue)
        return std::nullopt;
    // A bare Chinese numeral before 点 is too often not a time ("三点" alone); a period makes it one.
    if (period.isEmpty() && !decimal(hourText))
        return std::nullopt;
    qint64 hour = *hourValue;
    qint64 minute = 0;
    if (minuteText == u"半")
        minute = 30;
    else if (minuteText == u"一刻")
        minute = 15;
    else if (minuteText == u"三刻")
        minute = 45;
    else
        minute = decimal(minuteText).value_or(0);

    if (period == u"下午" || period == u"傍晚" || period == u"晚上" || period == u"今晚" || period == u"夜里") {
        if (hour < 12)
            hour += 12;
    } else if (period == u"中午") {
        if (hour < 11)
            hour += 12;
    } else if (period == u"凌晨") {
        if (hour == 12)
            hour = 0;
    }
    return validClock(hour, minute);
}

QDateTime addDays(const QDateTime &today, qint64 days, const CivilCalendar &calendar)
{
    return calendar.startOfDay(calendar.date(today).addDays(days));
}

// The day month/day[/year]: a given year must hold that day (past or future); without one, the
// first of the next nine years whose day exists and is not before today.
std::optional<QDateTime> nextDate(qint64 month, qint64 day, std::optional<qint64> year, const QDateTime &today,
                                  const CivilCalendar &calendar)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (year) {
        if (*year < 1 || *year > 9999)
            return std::nullopt;
        return validCivilDate(*year, month, day, calendar);
    }
    const int thisYear = calendar.date(today).year();
    for (int candidateYear = thisYear; candidateYear <= thisYear + 8; ++candidateYear) {
        const std::optional<QDateTime> candidate = validCivilDate(candidateYear, month, day, calendar);
        if (candidate && *candidate >= today)
            return candidate;
    }
    return std::nullopt;
}

std::optional<FoundDate> found(std::optional<QDateTime> date, const Match &match)
{
    if (!date || !date->isValid())
        return std::nullopt;
    return FoundDate{*date, match.start, match.length, false};
}

std::optional<FoundDate> parseLunarDate(const QString &text, const QDateTime &today, const CivilCalendar &calendar)
{
    if (!text.contains(u'月'))
        return std::nullopt;
    const Patterns &p = patterns();
    std::optional<Match> match;
    if (text.contains(u'历'))
        match = p.lunarPrefixed->firstMatch(text);
    if (!match) {
        match = p.lunarBare->firstMatch(text);
        if (!match)
            return std::nullopt;
        // Without the 农历 prefix only the lunar-only spellings make a lunar date; 3月5日 is Gregorian.
        const QString monthText = match->group(2);
        const QString dayText = match->group(3);
        const bool lunarSpelling = !match->group(1).isEmpty() || monthText == u"正" || monthText == u"冬"
            || monthText == u"腊" || dayText.startsWith(u"初") || dayText.startsWith(u"廿");
        if (!lunarSpelling)
            return std::nullopt;
    }
    const std::optional<qint64> month = QuickAdd::chineseNumber(match->group(2));
    const std::optional<qint64> day = QuickAdd::chineseNumber(match->group(3));
    if (!month || *month < 1 || *month > 12 || !day || *day < 1 || *day > 30)
        return std::nullopt;
    const std::optional<QDateTime> date =
        QuickAddLunar::nextLunarDate(int(*month), int(*day), !match->group(1).isEmpty(), today, calendar);
    if (!date)
        return std::nullopt;
    return FoundDate{*date, match->start, match->length, true};
}

std::optional<FoundDate> weekday(const QString &text, const QDateTime &today, const CivilCalendar &calendar)
{
    const Patterns &p = patterns();
    int target = -1;
    std::optional<Match> match;
    if (LatinHint(text).mayContain({u"day"}))
        match = p.englishWeekday->firstMatch(text);
    if (match) {
        const QString name = match->group(2).toLower();
        for (size_t i = 0; i < englishWeekdays.size(); ++i) {
            if (englishWeekdays[i] == name)
                target = int(i);
        }
    } else {
        if (containsAny(text, u"周期拜"))
            match = p.chineseWeekday->firstMatch(text);
        if (!match)
            return std::nullopt;
        const QString name = match->group(2);
        for (size_t i = 0; i < chineseWeekdays.size(); ++i) {
            if (chineseWeekdays[i] == name)
                target = std::min(int(i), 6);
        }
    }
    if (target < 0)
        return std::nullopt;
    const QString prefix = match->group(1).toLower();
    int step = 0;
    if (prefix == u"下下")
        step = 2;
    else if (prefix == u"下" || prefix == u"next")
        step = 1;
    // Weeks run Monday to Sunday: 0 = Monday ... 6 = Sunday.
    const int current = calendar.date(today).dayOfWeek() - 1;
    const int offset = step == 0 ? (target - current + 7) % 7 : step * 7 + target - current;
    return found(addDays(today, offset, calendar), *match);
}

std::optional<FoundDate> parseDate(const QString &text, const QDateTime &today, const CivilCalendar &calendar)
{
    const Patterns &p = patterns();
    const LatinHint latin(text);
    const bool monthSign = text.contains(u'月');
    const auto search = [&text](const IcuRegex &pattern, bool possible) {
        return possible ? pattern.firstMatch(text) : std::nullopt;
    };

    // Absolute dates may lie in the past; an impossible one ends the search.
    const std::pair<const IcuRegex *, bool> absolute[] = {
        {p.isoDate.get(), containsAny(text, u"-/.")},
        {p.chineseFullDate.get(), monthSign && text.contains(u'年')},
    };
    for (const auto &[pattern, possible] : absolute) {
        if (const std::optional<Match> match = search(*pattern, possible)) {
            const auto year = decimal(match->group(1));
            const auto month = decimal(match->group(2));
            const auto day = decimal(match->group(3));
            if (!year || !month || !day)
                return std::nullopt;
            return found(validCivilDate(*year, *month, *day, calendar), *match);
        }
    }

    {
        const bool monthName = latin.mayContain(
            {u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"});
        std::optional<Match> match = search(*p.monthFirst, monthName);
        int monthGroup = 1;
        int dayGroup = 2;
        if (!match) {
            match = search(*p.dayFirst, monthName);
            monthGroup = 2;
            dayGroup = 1;
        }
        if (match) {
            const QString monthName = match->group(monthGroup).toLower().left(3);
            int month = 0;
            for (size_t i = 0; i < monthAbbreviations.size(); ++i) {
                if (monthAbbreviations[i] == monthName)
                    month = int(i) + 1;
            }
            const auto day = decimal(match->group(dayGroup));
            if (month == 0 || !day)
                return std::nullopt;
            std::optional<qint64> year;
            if (!match->group(3).isEmpty()) {
                year = decimal(match->group(3));
                if (!year)
                    return std::nullopt;
            }
            return found(nextDate(month, *day, year, today, calendar), *match);
        }
    }

    const std::pair<const IcuRegex *, bool> monthDay[] = {
        {p.numericDate.get(), text.contains(u'/')},
        {p.chineseMonthDay.get(), monthSign},
    };
    for (const auto &[pattern, possible] : monthDay) {
        if (const std::optional<Match> match = search(*pattern, possible)) {
            const auto month = QuickAdd::chineseNumber(match->group(1));
            const auto day = QuickAdd::chineseNumber(match->group(2));
            if (!month || !day)
                return std::nullopt;
            std::optional<qint64> year = decimal(match->group(3));
            if (year && match->group(3).size() == 2)
                *year += 2000;
            return found(nextDate(*month, *day, year, today, calendar), *match);
        }
    }

    if (const std::optional<Match> match =
            search(*p.relativeDay, latin.mayContain({u"to", u"tmr"}) || text.contains(u'天'))) {
        const QString word = (match->group(1) + match->group(2)).toLower();
        int offset = -1;
        if (word == u"大后天")
            offset = 3;
        else if (word == u"day after tomorrow" || word == u"后天")
            offset = 2;
        else if (word == u"tomorrow" || word == u"tmr" || word == u"tmrw" || word == u"明天")
            offset = 1;
        else if (word == u"today" || word == u"tonight" || word == u"今天")
            offset = 0;
        if (offset < 0)
            return std::nullopt;
        return found(addDays(today, offset, calendar), *match);
    }

    const std::pair<const IcuRegex *, bool> ahead[] = {
        {p.englishAhead.get(), latin.mayContain({u"day", u"week", u"month"})},
        {p.chineseAhead.get(), text.contains(u'后')},
    };
    for (const auto &[pattern, possible] : ahead) {
        if (const std::optional<Match> match = search(*pattern, possible)) {
            const bool first = !match->group(1).isEmpty();
            const auto amount = QuickAdd::chineseNumber(match->group(first ? 1 : 3));
            if (!amount)
                return std::nullopt;
            const QString unitText = match->group(first ? 2 : 4).toLower();
            DateTools::Unit unit = DateTools::Unit::days;
            if (unitText.startsWith(u"month") || unitText.contains(u"月"))
                unit = DateTools::Unit::months;
            else if (unitText.startsWith(u"week") || unitText == u"周" || unitText.contains(u"星期")
                     || unitText.contains(u"礼拜"))
                unit = DateTools::Unit::weeks;
            return found(DateTools::add(today, *amount, unit, calendar), *match);
        }
    }

    return weekday(text, today, calendar);
}

bool isTrimmed(QChar c)
{
    static const QStringView punctuation = u",，。.、:：;；-–—~～!！?？()（）";
    return c.isSpace() || punctuation.contains(c);
}

QString trimmedOfPunctuation(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString cleanTitle(const QString &text)
{
    QString joined;
    joined.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !text[i].isSpace())
            ++i;
        if (i > start) {
            if (!joined.isEmpty())
                joined += u' ';
            joined += QStringView(text).mid(start, i - start);
        }
    }
    const QString stripped = patterns().connector->removeAll(trimmedOfPunctuation(joined));
    return trimmedOfPunctuation(stripped);
}

QString replacedBySpace(const QString &text, qsizetype start, qsizetype length)
{
    QString result = text;
    result.replace(start, length, QString(u' '));
    return result;
}

} // namespace

std::optional<qint64> QuickAdd::chineseNumber(const QString &text)
{
    if (const std::optional<qint64> value = decimal(text))
        return value;
    if (text == u"正")
        return 1;
    if (text == u"冬")
        return 11;
    if (text == u"腊")
        return 12;
    QString numeral = text;
    qsizetype leading = 0;
    while (leading < numeral.size() && numeral[leading] == u'初')
        ++leading;
    numeral.remove(0, leading);
    numeral.replace(u'廿', QStringLiteral("二十"));
    numeral.replace(u'卅', QStringLiteral("三十"));
    const QList<QStringView> pieces = QStringView(numeral).split(u'十', Qt::KeepEmptyParts);
    if (pieces.size() == 2) {
        const std::optional<int> tens = pieces[0].isEmpty() ? std::optional(1) : chineseDigit(pieces[0]);
        const std::optional<int> ones = pieces[1].isEmpty() ? std::optional(0) : chineseDigit(pieces[1]);
        if (!tens || !ones)
            return std::nullopt;
        return qint64(*tens) * 10 + *ones;
    }
    if (const std::optional<int> digit = chineseDigit(numeral))
        return *digit;
    return std::nullopt;
}

EventType QuickAdd::inferType(const QString &title)
{
    const Patterns &p = patterns();
    const LatinHint latin(title);
    const bool ideographs = hasIdeograph(title);
    for (const Keyword &keyword : p.keywords) {
        if (ideographs) {
            for (QStringView word : keyword.words) {
                if (title.contains(word))
                    return keyword.type;
            }
            if (keyword.type == EventType::travel && title.contains(u'去') && title.contains(u'玩')
                && p.travelGap->containsMatchIn(title))
                return keyword.type;
        }
        if (latin.mayContain(keyword.stems) && keyword.latin->containsMatchIn(title))
            return keyword.type;
    }
    return EventType::custom;
}

std::optional<Moment> QuickAdd::parse(const QString &text, const QDateTime &now, const CivilCalendar &calendar)
{
    if (!now.isValid())
        return std::nullopt;
    const Patterns &p = patterns();
    const QDateTime today = calendar.startOfDay(now);

    // The first clock pattern that matches decides, even when its clock turns out invalid.
    std::optional<Clock> clock;
    QString working = text;
    std::optional<Match> clockMatch;
    if (containsAny(text, u"点點时") && (clockMatch = p.chineseClock->firstMatch(text)))
        clock = parseChineseClock(*clockMatch);
    else if (containsAny(text, u"mM") && (clockMatch = p.clock12->firstMatch(text)))
        clock = parseClock(*clockMatch, true);
    else if (text.contains(u':') && (clockMatch = p.clock24->firstMatch(text)))
        clock = parseClock(*clockMatch, false);
    if (clock)
        working = replacedBySpace(text, clockMatch->start, clockMatch->length);

    std::optional<FoundDate> date = parseLunarDate(working, today, calendar);
    if (!date)
        date = parseDate(working, today, calendar);
    if (!date)
        return std::nullopt;

    const QString title = cleanTitle(replacedBySpace(working, date->start, date->length));
    if (title.isEmpty())
        return std::nullopt;

    Moment moment;
    moment.id = newMomentId();
    moment.title = title;
    moment.type = inferType(title);
    moment.direction = Direction::countdown;
    moment.recurrence = defaultRecurrence(moment.type);
    moment.calendarSystem = date->lunar ? CalendarSystem::lunar : CalendarSystem::gregorian;
    moment.allDay = !clock.has_value();
    moment.pinned = false;
    if (clock) {
        moment.date = wallTime(date->date, QTime(clock->hour, clock->minute), calendar).value_or(date->date);
        moment.timeZone = QString::fromUtf8(calendar.timeZone().id());
    } else {
        moment.date = date->date;
    }
    moment.captureCivilDate(calendar);
    return moment;
}
