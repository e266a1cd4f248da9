#include "QuorlinMacCore/catalogs/HolidayCatalogFormats.h"

#include "QuorlinMacCore/common/JsonReader.h"

namespace {
// Rows are the bulk of the catalogue. Their elements are read in place (QJsonValueConstRef) rather than
// copied out as QJsonValues, and element paths are built only when an element fails.
QString rowString(QJsonValueConstRef value, const QString &path, qsizetype index)
{
    return value.isString() ? value.toString() : JsonValues::toString(value, JsonValues::elementPath(path, index));
}

qint64 rowInteger(QJsonValueConstRef value, const QString &path, qsizetype index)
{
    // As JsonValues::wholeNumber: a number that converts alike with either fallback is whole and in range.
    if (value.isDouble()) {
        const qint64 n = value.toInteger(0);
        if (n == value.toInteger(1))
            return n;
    }
    return JsonValues::toInteger(value, JsonValues::elementPath(path, index));
}

HolidayRow readRow(QJsonValueConstRef value, const QString &path)
{
    if (!value.isArray())
        JsonValues::toArray(value, path);
    const QJsonArray row = value.toArray();
    const qsizetype size = row.size();
    if (size < 3)
        throw JsonDecodeError(path, QStringLiteral("a row needs at least three elements"));
    const QJsonArray::const_iterator at = row.constBegin();
    HolidayRow result;
    result.monthDay = rowString(at[0], path, 0);
    result.key = rowString(at[1], path, 1);
    const qint64 flag = rowInteger(at[2], path, 2);
    if (flag < 0 || flag > 3)
        throw JsonDecodeError(JsonValues::elementPath(path, 2), QStringLiteral("unknown flag %1").arg(flag));
    result.flag = static_cast<HolidayFlag>(flag);
    if (size > 3)
        result.estimated = rowInteger(at[3], path, 3) == 1;
    return result;
}

QList<HolidayRow> readRows(const QJsonValue &value, const QString &path)
{
    return JsonValues::listOf(value, path, readRow);
}

QHash<QString, QList<HolidayRow>> readYears(const QJsonValue &value, const QString &path)
{
    return JsonValues::mapOf(value, path, readRows);
}

QStringList readStrings(const QJsonValue &value, const QString &path)
{
    return JsonValues::listOf(value, path, [](QJsonValueConstRef text, const QString &textPath) {
        return text.isString() ? text.toString() : JsonValues::toString(text, textPath);
    });
}
}

HolidayPayload HolidayPayload::decode(const QByteArray &json)
{
    const JsonReader r = JsonReader::parse(json, QStringLiteral("holidays"));
    HolidayPayload p;
    p.schema = r.integer(QStringLiteral("schema"));
    p.rev = r.integer(QStringLiteral("rev"));
    p.generated = r.string(QStringLiteral("generated"));
    p.years = r.listOf(QStringLiteral("years"), JsonValues::toInteger);
    p.estFrom = r.mapOf(QStringLiteral("estFrom"), JsonValues::toInteger);
    p.sources = r.mapOf(QStringLiteral("sources"), JsonValues::toString);
    p.flags = r.mapOf(QStringLiteral("flags"), JsonValues::toString);
    p.regions = r.mapOf(QStringLiteral("regions"), readYears);
    return p;
}

HolidayLabels HolidayLabels::decode(const QByteArray &json)
{
    const JsonReader r = JsonReader::parse(json, QStringLiteral("names"));
    HolidayLabels labels;
    labels.schema = r.optionalInteger(QStringLiteral("schema"));
    labels.rev = r.optionalInteger(QStringLiteral("rev"));
    labels.names = r.mapOf(QStringLiteral("names"), readStrings);
    return labels;
}

HolidayRegionsPayload HolidayRegionsPayload::decode(const QByteArray &json)
{
    const JsonReader r = JsonReader::parse(json, QStringLiteral("regions"));
    HolidayRegionsPayload p;
    p.schema = r.integer(QStringLiteral("schema"));
    p.rev = r.integer(QStringLiteral("rev"));
    p.groups = r.mapOf(QStringLiteral("groups"), [](const QJsonValue &value, const QString &path) {
        const JsonReader g = JsonReader::fromValue(value, path);
        return GroupEntry{g.string(QStringLiteral("zh-Hans")), g.string(QStringLiteral("en"))};
    });
    p.regions = r.listOf(QStringLiteral("regions"), [](const QJsonValue &value, const QString &path) {
        return HolidayRegionOption::fromJson(JsonReader::fromValue(value, path));
    });
    return p;
}

HolidayThemesPayload HolidayThemesPayload::decode(const QByteArray &json)
{
    const JsonReader r = JsonReader::parse(json, QStringLiteral("themes"));
    HolidayThemesPayload p;
    p.schema = r.integer(QStringLiteral("schema"));
    p.rev = r.integer(QStringLiteral("rev"));
    p.overrides = r.mapOf(QStringLiteral("overrides"), JsonValues::toString);
    if (const std::optional<JsonReader> studio = r.optionalChild(QStringLiteral("studio"))) {
        StudioExtension s;
        s.schema = studio->integer(QStringLiteral("schema"));
        s.visuals = studio->mapOf(QStringLiteral("visuals"), [](const QJsonValue &value, const QString &path) {
            return HolidayStudioVisual::fromJson(JsonReader::fromValue(value, path));
        });
        s.bindings = studio->mapOf(QStringLiteral("bindings"), JsonValues::toString);
        p.studio = std::move(s);
    }
    return p;
}
