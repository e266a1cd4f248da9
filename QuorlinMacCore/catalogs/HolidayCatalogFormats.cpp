#include "QuorlinMacCore/catalogs/HolidayCatalogFormats.h"

#include "QuorlinMacCore/common/JsonPullDecode.h"

using JsonPull::Token;

namespace {
QString pooledString(JsonPullReader &r, Token first, JsonTextPool &texts)
{
    if (first != Token::string)
        JsonPull::mismatch("string", first);
    return texts.text(r);
}

// Rows are the bulk of the catalogue. Their texts come from a pool, as a few hundred keys and days
// repeat thousands of times. A row too short is reported before a failing element, as the whole row is
// looked at before its elements.
HolidayRow readRow(JsonPullReader &r, Token first, JsonTextPool &texts)
{
    if (first != Token::arrayBegin)
        JsonPull::mismatch("array", first);
    const int depth = r.depth();
    HolidayRow row;
    std::optional<JsonDecodeError> failure;
    qsizetype size = 0;
    for (Token token = r.next(); token != Token::arrayEnd; token = r.next(), ++size) {
        if (failure || size > 3) {
            r.skipTo(depth);
            continue;
        }
        try {
            switch (size) {
            case 0: row.monthDay = pooledString(r, token, texts); break;
            case 1: row.key = pooledString(r, token, texts); break;
            case 2: {
                const qint64 flag = JsonPull::integer(r, token);
                if (flag < 0 || flag > 3)
                    throw JsonDecodeError(QString(), QStringLiteral("unknown flag %1").arg(flag));
                row.flag = static_cast<HolidayFlag>(flag);
                break;
            }
            default: row.estimated = JsonPull::integer(r, token) == 1; break;
            }
        } catch (const JsonDecodeError &error) {
            r.skipTo(depth);
            failure = JsonPull::below(JsonValues::elementPath(QString(), size), error);
        }
    }
    if (size < 3)
        throw JsonDecodeError(QString(), QStringLiteral("a row needs at least three elements"));
    if (failure)
        throw *failure;
    return row;
}

QHash<QString, QHash<QString, QList<HolidayRow>>> readRegions(JsonPullReader &r, Token first)
{
    JsonTextPool texts;
    const auto rows = [&texts](JsonPullReader &r, Token first) {
        return JsonPull::listOf(r, first,
                                [&texts](JsonPullReader &r, Token first) { return readRow(r, first, texts); });
    };
    const auto years = [&](JsonPullReader &r, Token first) { return JsonPull::mapOf(r, first, rows, &texts); };
    return JsonPull::mapOf(r, first, years, &texts);
}

QStringList readStrings(JsonPullReader &r, Token first) { return JsonPull::listOf(r, first, JsonPull::string); }

HolidayRegionsPayload::GroupEntry readGroup(JsonPullReader &r, Token first)
{
    static const std::array<QByteArrayView, 2> names{"zh-Hans", "en"};
    HolidayRegionsPayload::GroupEntry g;
    JsonPull::fields(r, first, names, 0b11, [&](std::size_t field, Token token) {
        (field == 0 ? g.zhHans : g.en) = JsonPull::string(r, token);
    });
    return g;
}

HolidayRegionOption readRegion(JsonPullReader &r, Token first)
{
    static const std::array<QByteArrayView, 4> names{"code", "zh-Hans", "en", "group"};
    HolidayRegionOption o;
    QString *const targets[] = {&o.code, &o.zhHans, &o.en, &o.group};
    JsonPull::fields(r, first, names, 0b1111,
                     [&](std::size_t field, Token token) { *targets[field] = JsonPull::string(r, token); });
    return o;
}

HolidayStudioVisual readVisual(JsonPullReader &r, Token first)
{
    static const std::array<QByteArrayView, 6> names{"name", "fallbackThemeId", "mode", "bg", "accent", "gradient"};
    HolidayStudioVisual v;
    QString *const targets[] = {&v.name, &v.fallbackThemeId, &v.mode, &v.bg, &v.accent};
    JsonPull::fields(r, first, names, 0b111111, [&](std::size_t field, Token token) {
        if (field == 5)
            v.gradient = readStrings(r, token);
        else
            *targets[field] = JsonPull::string(r, token);
    });
    return v;
}

HolidayThemesPayload::StudioExtension readStudio(JsonPullReader &r, Token first)
{
    static const std::array<QByteArrayView, 3> names{"schema", "visuals", "bindings"};
    HolidayThemesPayload::StudioExtension s;
    JsonPull::fields(r, first, names, 0b111, [&](std::size_t field, Token token) {
        switch (field) {
        case 0: s.schema = JsonPull::integer(r, token); break;
        case 1: s.visuals = JsonPull::mapOf(r, token, readVisual); break;
        default: s.bindings = JsonPull::mapOf(r, token, JsonPull::string); break;
        }
    });
    return s;
}
}

HolidayPayload HolidayPayload::decode(const QByteArray &json)
{
    static const std::array<QByteArrayView, 8> names{"schema",  "rev",     "generated", "years",
                                                     "estFrom", "sources", "flags",     "regions"};
    return JsonPull::document(json, QStringLiteral("holidays"), [](JsonPullReader &r, Token first) {
        HolidayPayload p;
        JsonPull::fields(r, first, names, 0xFF, [&](std::size_t field, Token token) {
            switch (field) {
            case 0: p.schema = JsonPull::integer(r, token); break;
            case 1: p.rev = JsonPull::integer(r, token); break;
            case 2: p.generated = JsonPull::string(r, token); break;
            case 3: p.years = JsonPull::listOf(r, token, JsonPull::integer); break;
            case 4: p.estFrom = JsonPull::mapOf(r, token, JsonPull::integer); break;
            case 5: p.sources = JsonPull::mapOf(r, token, JsonPull::string); break;
            case 6: p.flags = JsonPull::mapOf(r, token, JsonPull::string); break;
            default: p.regions = readRegions(r, token); break;
            }
        });
        return p;
    });
}

HolidayLabels HolidayLabels::decode(const QByteArray &json)
{
    static const std::array<QByteArrayView, 3> names{"schema", "rev", "names"};
    return JsonPull::document(json, QStringLiteral("names"), [](JsonPullReader &r, Token first) {
        HolidayLabels labels;
        JsonPull::fields(r, first, names, 0b100, [&](std::size_t field, Token token) {
            switch (field) {
            case 0: labels.schema = JsonPull::optionalInteger(r, token); break;
            case 1: labels.rev = JsonPull::optionalInteger(r, token); break;
            default: labels.names = JsonPull::mapOf(r, token, readStrings); break;
            }
        });
        return labels;
    });
}

HolidayRegionsPayload HolidayRegionsPayload::decode(const QByteArray &json)
{
    static const std::array<QByteArrayView, 4> names{"schema", "rev", "groups", "regions"};
    return JsonPull::document(json, QStringLiteral("regions"), [](JsonPullReader &r, Token first) {
        HolidayRegionsPayload p;
        JsonPull::fields(r, first, names, 0b1111, [&](std::size_t field, Token token) {
            switch (field) {
            case 0: p.schema = JsonPull::integer(r, token); break;
            case 1: p.rev = JsonPull::integer(r, token); break;
            case 2: p.groups = JsonPull::mapOf(r, token, readGroup); break;
            default: p.regions = JsonPull::listOf(r, token, readRegion); break;
            }
        });
        return p;
    });
}

HolidayThemesPayload HolidayThemesPayload::decode(const QByteArray &json)
{
    static const std::array<QByteArrayView, 4> names{"schema", "rev", "overrides", "studio"};
    return JsonPull::document(json, QStringLiteral("themes"), [](JsonPullReader &r, Token first) {
        HolidayThemesPayload p;
        JsonPull::fields(r, first, names, 0b0111, [&](std::size_t field, Token token) {
            switch (field) {
            case 0: p.schema = JsonPull::integer(r, token); break;
            case 1: p.rev = JsonPull::integer(r, token); break;
            case 2: p.overrides = JsonPull::mapOf(r, token, JsonPull::string); break;
            default:
                if (token == Token::null)
                    p.studio.reset();
                else
                    p.studio = readStudio(r, token);
                break;
            }
        });
        return p;
    });
}
