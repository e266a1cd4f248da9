#include "QuorlinMacCore/themes/ThemeRegistry.h"

#include <QHash>
#include <QSet>

namespace {
struct Entry {
    WidgetTheme theme;
    ThemeFlap flap;
};

struct Row {
    const char *id;
    const char *soft, *deep, *darkSoft, *darkText, *primary, *art; // WidgetTheme
    const char *top, *bottom, *text, *lip;                         // ThemeFlap
};

// Row 1 is the theme every unknown id falls back to.
constexpr Row rows[] = {
    {"minimal", "#F9F0E6", "#9A601E", "#392C1E", "#EDC9A1", "#DE9E54", "calendar", "#E0A35D", "#DC9747", "#1A1614",
     "#AB6B21"},
    {"anniversary", "#E9EAF7", "#4F5AC4", "#222335", "#ABB0E3", "#666FCC", "anniversary", "#626BCB", "#4F59C4",
     "#FFFFFF", "#323A95"},
    {"baby", "#E9F0F6", "#396FA8", "#222B35", "#ABC6E3", "#6798CB", "baby", "#3D77B3", "#376AA0", "#FFFFFF", "#234467"},
    {"birthday", "#FAE5E9", "#C81936", "#3B1C21", "#F39BAA", "#E94964", "birthday", "#E31C3D", "#CD1937", "#FFFFFF",
     "#881025"},
    {"christmas", "#E7EDF9", "#2C65C9", "#1F2838", "#A3BDEB", "#5787DB", "christmas", "#3A72D5", "#2B65CA", "#FFFFFF",
     "#1E458B"},
    {"easter", "#F8F6E7", "#7B6E1E", "#373420", "#E9E0A5", "#D7C65B", "easter", "#D9C963", "#D4C24F", "#1A1614",
     "#A49328"},
    {"graduation", "#E8EEF8", "#3068BB", "#202937", "#A6C0E8", "#5D8DD5", "graduation", "#3973CC", "#3067BA", "#FFFFFF",
     "#21467E"},
    {"halloween", "#FAEFE5", "#A35614", "#3B2A1C", "#F3C39B", "#E99249", "halloween", "#EA9752", "#E78A3B", "#1A1614",
     "#B65F16"},
    {"lunar-new-year", "#FAE7E6", "#C12D1F", "#39201D", "#EFA59E", "#E35C4F", "lunar-new-year", "#DC3323", "#C62E20",
     "#FFFFFF", "#841F15"},
    {"newyear", "#E8EDF7", "#3862C7", "#202736", "#A8BAE6", "#6082D2", "newyear", "#486FCB", "#3761C3", "#FFFFFF",
     "#264387"},
    {"thanksgiving", "#FAEDE5", "#AC5115", "#3B281C", "#F3BD9B", "#E8884A", "thanksgiving", "#E98E53", "#E67F3C",
     "#1A1614", "#B55517"},
    {"travel", "#E8F8F7", "#207976", "#203736", "#A6E8E5", "#5DD5D0", "trip", "#65D7D2", "#51D2CC", "#1A1614",
     "#2AA29D"},
    {"valentines", "#FAE7E5", "#C82A19", "#3B1F1C", "#F3A49B", "#E95949", "valentines", "#DF2F1B", "#C82A18", "#FFFFFF",
     "#841C10"},
    {"wedding", "#F8F2E8", "#896324", "#372E20", "#E8CFA6", "#D5A85D", "wedding", "#D7AC65", "#D2A151", "#1A1614",
     "#A2752A"},
    {"mid-autumn", "#FAF3E5", "#906313", "#3A301C", "#F2D39C", "#E7AF4B", "mid-autumn", "#E8B354", "#E5A93D", "#1A1614",
     "#B47C18"},
    {"mothers-day", "#ECE9F7", "#6E57C7", "#262235", "#B6ABE3", "#7B66CC", "mothers-day", "#7862CB", "#674FC4",
     "#FFFFFF", "#463295"},
    {"fathers-day", "#EAF5F0", "#327B58", "#23342C", "#AFDEC8", "#6EC49A", "fathers-day", "#75C79F", "#63C092",
     "#1A1614", "#3B9167"},
    {"pet", "#EEF6EA", "#45752E", "#283423", "#BEDFAE", "#89C66C", "pet", "#8FC973", "#80C261", "#1A1614", "#569339"},
    {"home", "#F7ECE8", "#AC5234", "#362621", "#E5B8A9", "#CF7D63", "home", "#B75738", "#A44E32", "#FFFFFF", "#693220"},
    {"exam", "#FAF6E5", "#7F6910", "#3B341C", "#F3E19B", "#E9C849", "exam", "#EACB52", "#E7C43B", "#1A1614", "#B69516"},
    {"concert", "#FAE5EF", "#C81968", "#3B1C2A", "#F39BC3", "#E94991", "concert", "#DF1B73", "#C81867", "#FFFFFF",
     "#841044"},
    {"sports", "#E5F2FA", "#146EA3", "#1C2F3B", "#9BD2F3", "#49ADE9", "sports", "#52B1EA", "#3BA7E7", "#1A1614",
     "#167AB6"},
    {"reunion", "#F9F1E6", "#9B621D", "#392D1E", "#EDCBA1", "#DFA053", "reunion", "#E1A55C", "#DD9946", "#1A1614",
     "#AC6D20"},
    {"wish", "#F7F1E9", "#8A632E", "#352D22", "#E3CBAB", "#CCA166", "wish", "#CFA66E", "#C89A5B", "#1A1614", "#996E33"},
    {"payday", "#E8F7F1", "#227754", "#21362D", "#A8E6CC", "#60D2A3", "payday", "#68D4A8", "#54CF9C", "#1A1614",
     "#2D9F70"},
    {"romance", "#F6E9EA", "#B34246", "#342223", "#E1ADAF", "#C86A6D", "romance", "#BE5053", "#B34246", "#FFFFFF",
     "#7B2D30"},
    {"launch", "#F7EAE8", "#B54535", "#362321", "#E5B0A8", "#D16F61", "launch", "#C54B3A", "#B24434", "#FFFFFF",
     "#762D22"},
    {"retirement", "#F7EEE9", "#995C33", "#352922", "#E3C1AB", "#CC8F66", "retirement", "#CF956E", "#C8875B", "#1A1614",
     "#995C33"},
    {"newcar", "#E8F1F7", "#2E719E", "#212E36", "#A8CDE6", "#61A4D1", "newcar", "#69A9D3", "#559DCE", "#1A1614",
     "#2E719E"},
    {"camping", "#F7F1E9", "#8A652E", "#352D22", "#E3CDAB", "#CCA366", "camping", "#CFA86E", "#C89C5B", "#1A1614",
     "#997033"},
    {"wellness", "#F7EFE9", "#995F33", "#352A22", "#E3C3AB", "#CC9266", "wellness", "#CF976E", "#C88A5B", "#1A1614",
     "#995F33"},
    {"renewal", "#E9EFF6", "#3C69A4", "#222A34", "#ADC3E1", "#6A93C8", "renewal", "#4376B7", "#3C6AA4", "#FFFFFF",
     "#28466C"},
    {"category:civic", "#ECEFF4", "#384E73", "#212630", "#B7C6DF", "#5E79A8", "civic", "#4D6998", "#3E5680", "#FFFFFF",
     "#293A58"},
    {"category:culture", "#F8EEE6", "#914D2B", "#332620", "#ECC1A6", "#D68256", "culture", "#9B4A24", "#853D1C",
     "#FFFFFF", "#5A2811"},
    {"category:film", "#F5EBF0", "#8E2F59", "#2E1F27", "#EAA8C4", "#C95284", "film", "#B84072", "#9E315E", "#FFFFFF",
     "#691E3E"},
    {"category:sky", "#EAEFF9", "#284B8C", "#1D2433", "#ACC4F2", "#4C79D4", "sky", "#3C69C3", "#2D55A8", "#FFFFFF",
     "#1D3873"},
    {"category:tech", "#E9F3F8", "#1E668A", "#1C2B33", "#A1D4EE", "#409BC8", "tech", "#1B6489", "#145374", "#FFFFFF",
     "#0D3950"},
    {"solemn", "#E5EAF0", "#242B35", "#1E242C", "#C7D0DA", "#69778A", "calendar", "#505B6B", "#3E4856", "#FFFFFF",
     "#282F39"},
};

struct Tables {
    QHash<QString, Entry> entries;
    Entry minimal;
    QStringList ids;
    QStringList deluxeIDs;
    QStringList categoryArtIDs;
    QStringList allVisualIDs;
    QStringList solemnList;
    QSet<QString> solemn;
    QHash<QString, QString> aliases;

    Tables()
    {
        for (const Row &r : rows) {
            const auto s = [](const char *text) { return QString::fromLatin1(text); };
            Entry e{{s(r.soft), s(r.deep), s(r.darkSoft), s(r.darkText), s(r.primary), s(r.art)},
                    {s(r.top), s(r.bottom), s(r.text), s(r.lip)}};
            const QString id = s(r.id);
            if (entries.contains(id))
                qFatal("ThemeRegistry: duplicate theme id %s", r.id);
            if (entries.isEmpty())
                minimal = e;
            entries.insert(id, e);
        }
        ids = QStringList{"birthday",       "anniversary", "christmas",   "halloween",   "newyear",      "minimal",
                          "wedding",        "travel",      "graduation",  "baby",        "pet",          "home",
                          "exam",           "concert",     "sports",      "wish",        "payday",       "retirement",
                          "newcar",         "wellness",    "renewal",     "valentines",  "thanksgiving", "easter",
                          "lunar-new-year", "mid-autumn",  "mothers-day", "fathers-day", "reunion",      "romance",
                          "launch",         "camping"};
        deluxeIDs = QStringList{"payday",  "romance",  "launch",  "retirement", "newcar",
                                "camping", "wellness", "renewal", "reunion",    "wish"};
        categoryArtIDs = QStringList{"civic", "culture", "film", "sky", "tech"};
        allVisualIDs = ids;
        for (const QString &category : std::as_const(categoryArtIDs))
            allVisualIDs.append(QStringLiteral("category:") + category);
        allVisualIDs.append(QStringLiteral("solemn"));
        solemnList =
            QStringList{"cn:nanjing-memorial", "us:memorial-day",    "ca:remembrance-day", "ca:truth-reconciliation",
                        "armistice-day",       "anzac-day",          "kr:memorial-day",    "ie:remembrance-recognition",
                        "hr:remembrance-day",  "si:remembrance-day", "ar:truth-justice",   "ar:malvinas",
                        "au:queen-mourning",   "nz:queen-memorial",  "gb:queen-funeral"};
        solemn = QSet<QString>(solemnList.begin(), solemnList.end());
        aliases = QHash<QString, QString>{{"uy:family-day", "christmas"},
                                          {"va:last-day-of-year", "newyear"},
                                          {"nz:matariki", "newyear"},
                                          {"br:universal-fraternization", "newyear"},
                                          {"al:nowruz", "newyear"}};
    }
};

const Tables &tables()
{
    static const Tables t; // thread-safe one-time initialisation
    return t;
}

const Entry &entry(const QString &id)
{
    const Tables &t = tables();
    const auto it = t.entries.constFind(id);
    return it == t.entries.constEnd() ? t.minimal : *it;
}

// Splits at ":" into at most two pieces, dropping empty pieces the way the keys were always read:
// "a::b" gives "a" and ":b"; ":x:y" gives "x" and "y".
QList<QStringView> splitOnce(QStringView text)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char(':'))
            continue;
        const bool appended = i > start;
        if (appended)
            pieces.append(text.mid(start, i - start));
        start = i + 1;
        if (appended && pieces.size() == 1)
            break;
    }
    if (start < text.size())
        pieces.append(text.mid(start));
    return pieces;
}

bool startsWithAny(const QString &name, std::initializer_list<const char *> prefixes)
{
    for (const char *p : prefixes) {
        if (name.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}
}

WidgetTheme ThemeRegistry::theme(const QString &id) { return entry(id).theme; }
ThemeFlap ThemeRegistry::flap(const QString &id) { return entry(id).flap; }

QString ThemeRegistry::resolve(EventType type, const std::optional<QString> &holidayKey)
{
    const Tables &t = tables();
    const QString key = holidayKey.value_or(QString()).toLower();
    const QList<QStringView> halves = splitOnce(key);
    const QString suffix = halves.isEmpty() ? QString() : halves.last().toString();
    if (auto it = t.aliases.constFind(key); it != t.aliases.constEnd())
        return *it;
    if (auto it = t.aliases.constFind(suffix); it != t.aliases.constEnd())
        return *it;

    const QList<QStringView> all = QStringView(key).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString name = all.isEmpty() ? QString() : all.last().toString();
    if (startsWithAny(name,
                      {"chinese-new-year", "spring-festival", "lunar-new-year", "korean-new-year",
                       "vietnamese-new-year", "seollal", "chuxi"}))
        return QStringLiteral("lunar-new-year");
    if (name.startsWith(QLatin1String("valentine")))
        return QStringLiteral("valentines");
    if (name.startsWith(QLatin1String("thanksgiving")))
        return QStringLiteral("thanksgiving");
    if (name.startsWith(QLatin1String("easter")) || name == QLatin1String("catholic-easter")
        || name == QLatin1String("catholic-easter-monday") || name == QLatin1String("orthodox-easter"))
        return QStringLiteral("easter");
    if (startsWithAny(name, {"mid-autumn", "chuseok"}))
        return QStringLiteral("mid-autumn");
    if (name.startsWith(QLatin1String("mothers-day")))
        return QStringLiteral("mothers-day");
    if (name.startsWith(QLatin1String("fathers-day")))
        return QStringLiteral("fathers-day");
    if (name.contains(QLatin1String("christmas")))
        return QStringLiteral("christmas");
    if (name.contains(QLatin1String("halloween")))
        return QStringLiteral("halloween");
    if (name.contains(QLatin1String("new-year")))
        return QStringLiteral("newyear");

    const QString raw = rawValue(type);
    switch (type) {
    case EventType::birthday: return QStringLiteral("birthday");
    case EventType::anniversary:
    case EventType::wedding:
    case EventType::romance: return t.ids.contains(raw) ? raw : QStringLiteral("anniversary");
    default: return t.ids.contains(raw) ? raw : QStringLiteral("minimal");
    }
}

QString ThemeRegistry::resolveFeaturedArt(const QString &category, const std::optional<QString> &explicitThemeId)
{
    const Tables &t = tables();
    if (explicitThemeId && t.ids.contains(*explicitThemeId))
        return *explicitThemeId;
    if (category == QLatin1String("sports"))
        return QStringLiteral("sports");
    if (!t.categoryArtIDs.contains(category))
        return QStringLiteral("minimal");
    return QStringLiteral("category:") + category;
}

bool ThemeRegistry::isSolemn(const std::optional<QString> &holidayKey)
{
    if (!holidayKey)
        return false;
    const QString key = holidayKey->toLower();
    if (key.isEmpty())
        return false;
    const Tables &t = tables();
    if (t.solemn.contains(key))
        return true;
    const QList<QStringView> pieces = splitOnce(key);
    if (pieces.size() == 2 && pieces[0].size() == 2)
        return t.solemn.contains(pieces[1].toString());
    return false;
}

const QStringList &ThemeRegistry::ids() { return tables().ids; }
const QStringList &ThemeRegistry::deluxeIDs() { return tables().deluxeIDs; }
const QStringList &ThemeRegistry::categoryArtIDs() { return tables().categoryArtIDs; }
const QStringList &ThemeRegistry::allVisualIDs() { return tables().allVisualIDs; }
const QStringList &ThemeRegistry::solemnHolidayIDs() { return tables().solemnList; }
