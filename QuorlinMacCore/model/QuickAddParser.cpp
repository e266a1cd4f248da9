#include "model/QuickAddParser.h"

#include "datetools/DateTools.h"
#include "model/CivilCalendar.h"
#include "model/CivilDay.h"
#include "model/IcuRegex.h"
#include "model/QuickAddLunar.h"
#include "model/Recurrence.h"
#include "model/WallTime.h"

#include <QUuid>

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

// Patterns are compiled once for the program's life; ICU patterns are immutable and shareable.
struct Keyword {
    EventType type;
    std::unique_ptr<IcuRegex> pattern;
};

std::unique_ptr<IcuRegex> compile(const char16_t *pattern)
{
    return std::make_unique<IcuRegex>(QString::fromUtf16(pattern), IcuRegex::CaseInsensitive);
}

struct Patterns {
    std::unique_ptr<IcuRegex> chineseClock = compile(
        u"(凌晨|早上|早晨|上午|中午|下午|傍晚|晚上|今晚|夜里)?(\\d{1,2}|[一二两三四五六七八九十]+)[点點时](半|一刻|三刻|\\d{1,2})?分?");
    std::unique_ptr<IcuRegex> clock12 = compile(u"(?:\\bat\\s+)?(?<!\\d)(\\d{1,2})(?::(\\d{2}))?\\s*(am|pm)\\b");
    std::unique_ptr<IcuRegex> clock24 = compile(u"(?:\\bat\\s+)?(?<![\\d:])(\\d{1,2}):(\\d{2})(?![\\d:])");

    std::unique_ptr<IcuRegex> lunarPrefixed = compile(
        u"(?:农历|阴历)\\s*(闰)?(正|冬|腊|十[一二]|[一二三四五六七八九十]|\\d{1,2})月"
        u"(初[一二三四五六七八九十]|廿[一二三四五六七八九]?|二十[一二三四五六七八九]?|三十|十[一二三四五六七八九]?|[一二三四五六七八九]|\\d{1,2})[日号]?");
    std::unique_ptr<IcuRegex> lunarBare = compile(
        u"(闰)?(正|冬|腊|十[一二]|[一二三四五六七八九十]|\\d{1,2})月"
        u"(初[一二三四五六七八九十]|廿[一二三四五六七八九]?|二十[一二三四五六七八九]?|三十|十[一二三四五六七八九]?|[一二三四五六七八九]|\\d{1,2})[日号]?");

    std::unique_ptr<IcuRegex> isoDate = compile(u"(?<!\\d)(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?!\\d)");
    std::unique_ptr<IcuRegex> chineseFullDate = compile(u"(\\d{4})年\\s*(\\d{1,2})月\\s*(\\d{1,2})[日号]?");
    std::unique_ptr<IcuRegex> monthFirst = compile(
        u"(?:\\bon\\s+)?\\b(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|"
        u"sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\\.?\\s+(\\d{1,2})(?:st|nd|rd|th)?\\b"
        u"(?:,?\\s+(\\d{4})\\b)?");
    std::unique_ptr<IcuRegex> dayFirst = compile(
        u"(?:\\bon\\s+)?\\b(\\d{1,2})(?:st|nd|rd|th)?\\s+(?:of\\s+)?(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|"
        u"apr(?:il)?|may|june?|july?|aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)"
        u"\\.?(?![a-z])(?:,?\\s+(\\d{4})\\b)?");
    std::unique_ptr<IcuRegex> numericDate = compile(
        u"(?:\\bon\\s+)?(?<![\\d/])(\\d{1,2})/(\\d{1,2})(?:/(\\d{4}|\\d{2}))?(?![\\d/])");
    std::unique_ptr<IcuRegex> chineseMonthDay = compile(
        u"(\\d{1,2}|[一二两三四五六七八九十]+)月\\s*(\\d{1,2}|[一二两三四五六七八九十]+)(?:日|号)?()");
    std::unique_ptr<IcuRegex> relativeDay = compile(
        u"(?:\\b(?:the\\s+)?(day after tomorrow|tomorrow|tmrw?|today|tonight)\\b|(大后天|后天|明天|今天))");
    std::unique_ptr<IcuRegex> englishAhead = compile(
        u"\\bin\\s+(\\d+)\\s+(days?|weeks?|months?)\\b|\\b(\\d+)\\s+(days?|weeks?|months?)\\s+(?:later|from now)\\b");
    std::unique_ptr<IcuRegex> chineseAhead = compile(
        u"(\\d+|[一二两三四五六七八九十]+)\\s*(天|日|周|个?星期|个?礼拜|个?月)(?:后|之后|以后)()()");
    std::unique_ptr<IcuRegex> englishWeekday = compile(
        u"(?:\\bon\\s+)?\\b(?:(next|this)\\s+)?(monday|tuesday|wednesday|thursday|friday|saturday|sunday)\\b");
    std::unique_ptr<IcuRegex> chineseWeekday = compile(u"(下下|下|这|本)?(?:周|星期|礼拜)([一二三四五六日天])");

    std::unique_ptr<IcuRegex> connector = compile(
        u"^(?:的|在|于|是|(?:on|at|in|is|by)\\s+)|(?:那天|的|在|于|是|\\s+(?:on|at|in|is|by|for|the|of|from))$");

    std::vector<Keyword> keywords;

    Patterns()
    {
        const std::pair<EventType, const char16_t *> rows[] = {
            {EventType::birthday, u"生日|寿辰|大寿|\\bbirthdays?\\b|\\bb-?day\\b"},
            {EventType::anniversary, u"纪念日|周年|\\banniversary\\b"},
            {EventType::wedding, u"婚礼|结婚|\\bwedding\\b"},
            {EventType::baby, u"宝宝|预产期|\\bdue date\\b|\\bbaby\\b"},
            {EventType::graduation, u"毕业|\\bgraduation\\b|\\bgraduate\\b"},
            {EventType::exam, u"考试|高考|中考|考研|测验|\\bexams?\\b|\\btests?\\b"},
            {EventType::concert, u"演唱会|音乐会|\\bconcerts?\\b"},
            {EventType::reunion, u"团聚|团圆|聚会|重聚|\\breunions?\\b|\\bfamily (?:gathering|get-together)\\b"},
            {EventType::wish, u"许愿|心愿|愿望|\\bwish(?:es)?\\b"},
            {EventType::payday, u"发薪|发工资|发饷|工资日|\\bpay[ -]?days?\\b|\\bsalary day\\b"},
            {EventType::romance, u"约会|戀愛|恋爱|告白|表白|\\bdate night\\b|\\bfirst date\\b|\\bromance\\b"},
            {EventType::launch, u"发布会|新品发布|上线|首发|\\blaunch(?:es)?\\b|\\bgrand opening\\b"},
            {EventType::retirement, u"退休|荣休|\\bretir(?:ement|e|ing)\\b"},
            {EventType::newcar, u"提车|新车|买车|\\bnew car\\b|\\bcar (?:pickup|delivery)\\b"},
            {EventType::camping, u"露营|野营|\\bcamping\\b|\\bcampout\\b"},
            {EventType::wellness, u"体检|健康检查|冥想|瑜伽|\\bwellness\\b|\\bcheck[ -]?up\\b|\\byoga\\b|\\bmeditation\\b"},
            {EventType::renewal, u"续约|续费|续订|续签|换证|\\brenew(?:al|als|ing)?\\b"},
            {EventType::sports, u"比赛|球赛|马拉松|\\bgame\\b|\\bmatch\\b|\\bmarathon\\b"},
            {EventType::travel, u"旅行|旅游|出游|度假|航班|出差|去.{1,12}玩|\\btrip\\b|\\bflights?\\b|\\bvacation\\b"},
            {EventType::home, u"搬家|乔迁|入住|\\bmov(e|ing)\\b"},
            {EventType::pet, u"宠物|猫咪|狗狗|\\bpets?\\b"},
        };
        keywords.reserve(std::size(rows));
        for (const auto &[type, pattern] : rows)
            keywords.push_back({type, compile(pattern)});
    }
};

const Patterns &patterns()
{
    static const Patterns compiled;
    return compiled;
}

const std::array<QStringView, 12> monthAbbreviations = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                                        u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
const std::array<QStringView, 7> englishWeekdays = {u"monday", u"tuesday", u"wednesday", u"thursday",
                                                    u"friday", u"saturday", u"sunday"};
// Both 日 and 天 mean Sunday.
const std::array<QStringView, 8> chineseWeekdays = {u"一", u"二", u"三", u"四", u"五", u"六", u"日", u"天"};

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
        {u"〇", 0}, {u"零", 0}, {u"一", 1}, {u"二", 2}, {u"两", 2}, {u"三", 3}, {u"四", 4},
        {u"五", 5}, {u"六", 6}, {u"七", 7}, {u"八", 8}, {u"九", 9},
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
    const Patterns &p = patterns();
    std::optional<Match> match = p.lunarPrefixed->firstMatch(text);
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
    std::optional<Match> match = p.englishWeekday->firstMatch(text);
    if (match) {
        const QString name = match->group(2).toLower();
        for (size_t i = 0; i < englishWeekdays.size(); ++i) {
            if (englishWeekdays[i] == name)
                target = int(i);
        }
    } else {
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

    // Absolute dates may lie in the past; an impossible one ends the search.
    for (const IcuRegex *pattern : {p.isoDate.get(), p.chineseFullDate.get()}) {
        if (const std::optional<Match> match = pattern->firstMatch(text)) {
            const auto year = decimal(match->group(1));
            const auto month = decimal(match->group(2));
            const auto day = decimal(match->group(3));
            if (!year || !month || !day)
                return std::nullopt;
            return found(validCivilDate(*year, *month, *day, calendar), *match);
        }
    }

    {
        std::optional<Match> match = p.monthFirst->firstMatch(text);
        int monthGroup = 1;
        int dayGroup = 2;
        if (!match) {
            match = p.dayFirst->firstMatch(text);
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

    for (const IcuRegex *pattern : {p.numericDate.get(), p.chineseMonthDay.get()}) {
        if (const std::optional<Match> match = pattern->firstMatch(text)) {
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

    if (const std::optional<Match> match = p.relativeDay->firstMatch(text)) {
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

    for (const IcuRegex *pattern : {p.englishAhead.get(), p.chineseAhead.get()}) {
        if (const std::optional<Match> match = pattern->firstMatch(text)) {
            const bool first = !match->group(1).isEmpty();
            const auto amount = QuickAdd::chineseNumber(match->group(first ? 1 : 3));
            if (!amount)
                return std::nullopt;
            const QString unitText = match->group(first ? 2 : 4).toLower();
            DateTools::Unit unit = DateTools::Unit::Days;
            if (unitText.startsWith(u"month") || unitText.contains(u"月"))
                unit = DateTools::Unit::Months;
            else if (unitText.startsWith(u"week") || unitText == u"周" || unitText.contains(u"星期")
                     || unitText.contains(u"礼拜"))
                unit = DateTools::Unit::Weeks;
            return found(DateTools::add(today, *amount, unit, calendar.timeZone()), *match);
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
    for (const Keyword &keyword : patterns().keywords) {
        if (keyword.pattern->containsMatchIn(title))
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
    std::optional<Match> clockMatch = p.chineseClock->firstMatch(text);
    if (clockMatch) {
        clock = parseChineseClock(*clockMatch);
    } else if ((clockMatch = p.clock12->firstMatch(text))) {
        clock = parseClock(*clockMatch, true);
    } else if ((clockMatch = p.clock24->firstMatch(text))) {
        clock = parseClock(*clockMatch, false);
    }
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
    moment.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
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
