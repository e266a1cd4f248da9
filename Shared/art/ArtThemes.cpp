#include "art/ArtThemes.h"

#include "tokens/Color.h"

#include <QHash>

namespace {

// Interim copy of the registry's colour columns, until the core's ThemeRegistry is linked here.
struct Row
{
    const char16_t *id, *soft, *deep, *darkSoft, *darkText, *primary, *art;
};

constexpr Row rows[] = {
    {u"minimal", u"#F9F0E6", u"#9A601E", u"#392C1E", u"#EDC9A1", u"#DE9E54", u"calendar"},
    {u"anniversary", u"#E9EAF7", u"#4F5AC4", u"#222335", u"#ABB0E3", u"#666FCC", u"anniversary"},
    {u"baby", u"#E9F0F6", u"#396FA8", u"#222B35", u"#ABC6E3", u"#6798CB", u"baby"},
    {u"birthday", u"#FAE5E9", u"#C81936", u"#3B1C21", u"#F39BAA", u"#E94964", u"birthday"},
    {u"christmas", u"#E7EDF9", u"#2C65C9", u"#1F2838", u"#A3BDEB", u"#5787DB", u"christmas"},
    {u"easter", u"#F8F6E7", u"#7B6E1E", u"#373420", u"#E9E0A5", u"#D7C65B", u"easter"},
    {u"graduation", u"#E8EEF8", u"#3068BB", u"#202937", u"#A6C0E8", u"#5D8DD5", u"graduation"},
    {u"halloween", u"#FAEFE5", u"#A35614", u"#3B2A1C", u"#F3C39B", u"#E99249", u"halloween"},
    {u"lunar-new-year", u"#FAE7E6", u"#C12D1F", u"#39201D", u"#EFA59E", u"#E35C4F", u"lunar-new-year"},
    {u"newyear", u"#E8EDF7", u"#3862C7", u"#202736", u"#A8BAE6", u"#6082D2", u"newyear"},
    {u"thanksgiving", u"#FAEDE5", u"#AC5115", u"#3B281C", u"#F3BD9B", u"#E8884A", u"thanksgiving"},
    {u"travel", u"#E8F8F7", u"#207976", u"#203736", u"#A6E8E5", u"#5DD5D0", u"trip"},
    {u"valentines", u"#FAE7E5", u"#C82A19", u"#3B1F1C", u"#F3A49B", u"#E95949", u"valentines"},
    {u"wedding", u"#F8F2E8", u"#896324", u"#372E20", u"#E8CFA6", u"#D5A85D", u"wedding"},
    {u"mid-autumn", u"#FAF3E5", u"#906313", u"#3A301C", u"#F2D39C", u"#E7AF4B", u"mid-autumn"},
    {u"mothers-day", u"#ECE9F7", u"#6E57C7", u"#262235", u"#B6ABE3", u"#7B66CC", u"mothers-day"},
    {u"fathers-day", u"#EAF5F0", u"#327B58", u"#23342C", u"#AFDEC8", u"#6EC49A", u"fathers-day"},
    {u"pet", u"#EEF6EA", u"#45752E", u"#283423", u"#BEDFAE", u"#89C66C", u"pet"},
    {u"home", u"#F7ECE8", u"#AC5234", u"#362621", u"#E5B8A9", u"#CF7D63", u"home"},
    {u"exam", u"#FAF6E5", u"#7F6910", u"#3B341C", u"#F3E19B", u"#E9C849", u"exam"},
    {u"concert", u"#FAE5EF", u"#C81968", u"#3B1C2A", u"#F39BC3", u"#E94991", u"concert"},
    {u"sports", u"#E5F2FA", u"#146EA3", u"#1C2F3B", u"#9BD2F3", u"#49ADE9", u"sports"},
    {u"reunion", u"#F9F1E6", u"#9B621D", u"#392D1E", u"#EDCBA1", u"#DFA053", u"reunion"},
    {u"wish", u"#F7F1E9", u"#8A632E", u"#352D22", u"#E3CBAB", u"#CCA166", u"wish"},
    {u"payday", u"#E8F7F1", u"#227754", u"#21362D", u"#A8E6CC", u"#60D2A3", u"payday"},
    {u"romance", u"#F6E9EA", u"#B34246", u"#342223", u"#E1ADAF", u"#C86A6D", u"romance"},
    {u"launch", u"#F7EAE8", u"#B54535", u"#362321", u"#E5B0A8", u"#D16F61", u"launch"},
    {u"retirement", u"#F7EEE9", u"#995C33", u"#352922", u"#E3C1AB", u"#CC8F66", u"retirement"},
    {u"newcar", u"#E8F1F7", u"#2E719E", u"#212E36", u"#A8CDE6", u"#61A4D1", u"newcar"},
    {u"camping", u"#F7F1E9", u"#8A652E", u"#352D22", u"#E3CDAB", u"#CCA366", u"camping"},
    {u"wellness", u"#F7EFE9", u"#995F33", u"#352A22", u"#E3C3AB", u"#CC9266", u"wellness"},
    {u"renewal", u"#E9EFF6", u"#3C69A4", u"#222A34", u"#ADC3E1", u"#6A93C8", u"renewal"},
    {u"category:civic", u"#ECEFF4", u"#384E73", u"#212630", u"#B7C6DF", u"#5E79A8", u"civic"},
    {u"category:culture", u"#F8EEE6", u"#914D2B", u"#332620", u"#ECC1A6", u"#D68256", u"culture"},
    {u"category:film", u"#F5EBF0", u"#8E2F59", u"#2E1F27", u"#EAA8C4", u"#C95284", u"film"},
    {u"category:sky", u"#EAEFF9", u"#284B8C", u"#1D2433", u"#ACC4F2", u"#4C79D4", u"sky"},
    {u"category:tech", u"#E9F3F8", u"#1E668A", u"#1C2B33", u"#A1D4EE", u"#409BC8", u"tech"},
    {u"solemn", u"#E5EAF0", u"#242B35", u"#1E242C", u"#C7D0DA", u"#69778A", u"calendar"},};

} // namespace

namespace ArtThemes {

const QStringList &themeIds()
{
    static const QStringList ids = [] {
        QStringList out;
        for (const Row &row : rows)
            out << QString::fromUtf16(row.id);
        return out;
    }();
    return ids;
}

bool isTheme(const QString &themeId)
{
    return themeIds().contains(themeId);
}

ArtColours colours(const QString &themeId)
{
    const Row *chosen = &rows[0];
    for (const Row &row : rows) {
        if (themeId == QStringView(row.id)) {
            chosen = &row;
            break;
        }
    }
    return {Color::quorlinHex(chosen->soft), Color::quorlinHex(chosen->deep),
            Color::quorlinHex(chosen->darkSoft), Color::quorlinHex(chosen->darkText),
            Color::quorlinHex(chosen->primary)};
}

std::optional<QString> themeForArt(const QString &art)
{
    for (const Row &row : rows) {
        if (art == QStringView(row.art))
            return QString::fromUtf16(row.id);
    }
    return std::nullopt;
}

const QStringList &toolIds()
{
    static const QStringList ids{QStringLiteral("between"), QStringLiteral("addsub"), QStringLiteral("age"),
                                 QStringLiteral("duedate"), QStringLiteral("babyage"),
                                 QStringLiteral("anniversary"), QStringLiteral("timezone"),
                                 QStringLiteral("timediff")};
    return ids;
}

std::optional<QString> themeForTool(const QString &toolId)
{
    static const QHash<QString, QString> themes{
        {QStringLiteral("between"), QStringLiteral("newyear")},
        {QStringLiteral("addsub"), QStringLiteral("payday")},
        {QStringLiteral("age"), QStringLiteral("birthday")},
        {QStringLiteral("duedate"), QStringLiteral("baby")},
        {QStringLiteral("babyage"), QStringLiteral("mothers-day")},
        {QStringLiteral("anniversary"), QStringLiteral("anniversary")},
        {QStringLiteral("timezone"), QStringLiteral("travel")},
        {QStringLiteral("timediff"), QStringLiteral("sports")},
    };
    const auto found = themes.constFind(toolId);
    if (found == themes.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace ArtThemes
