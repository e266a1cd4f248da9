#include "QuorlinMacCore/snapshot/WidgetMoment.h"

#include "QuorlinMacCore/common/CompactJsonWriter.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/CivilDay.h"
#include "QuorlinMacCore/model/MomentWireDate.h"

void WidgetOccurrence::write(CompactJsonWriter &out) const
{
    out.beginObject();
    out.key("date");
    out.value(date);
    out.key("at");
    out.value(at);
    out.key("label");
    out.value(label);
    out.endObject();
}

WidgetOccurrence WidgetOccurrence::read(const JsonReader &in)
{
    WidgetOccurrence occurrence;
    occurrence.date = in.string(QStringLiteral("date"));
    occurrence.at = in.number(QStringLiteral("at"));
    occurrence.label = in.string(QStringLiteral("label"));
    return occurrence;
}

namespace {
void writeTheme(CompactJsonWriter &out, const WidgetTheme &theme)
{
    out.beginObject();
    out.key("soft");
    out.value(theme.soft);
    out.key("deep");
    out.value(theme.deep);
    out.key("darkSoft");
    out.value(theme.darkSoft);
    out.key("darkText");
    out.value(theme.darkText);
    out.key("primary");
    out.value(theme.primary);
    out.key("art");
    out.value(theme.art);
    out.endObject();
}

void writeOptional(CompactJsonWriter &out, const std::optional<QString> &text)
{
    if (text)
        out.value(*text);
    else
        out.null();
}
}

void WidgetMoment::write(CompactJsonWriter &out) const
{
    out.beginObject();
    out.key("id");
    out.value(id);
    out.key("title");
    out.value(title);
    out.key("themeId");
    out.value(themeId);
    out.key("pinned");
    out.value(pinned);
    out.key("allDay");
    out.value(allDay);
    out.key("kind");
    out.value(kind);
    out.key("occurrences");
    out.beginArray();
    for (const WidgetOccurrence &occurrence : occurrences)
        occurrence.write(out);
    out.endArray();
    out.key("since");
    writeOptional(out, since);
    out.key("sinceLabel");
    writeOptional(out, sinceLabel);
    out.key("url");
    out.value(url);
    out.key("theme");
    writeTheme(out, theme);
    out.endObject();
}

WidgetMoment WidgetMoment::read(const JsonReader &in)
{
    WidgetMoment moment;
    moment.id = in.string(QStringLiteral("id"));
    moment.title = in.string(QStringLiteral("title"));
    moment.themeId = in.string(QStringLiteral("themeId"));
    moment.pinned = in.boolean(QStringLiteral("pinned"));
    moment.allDay = in.boolean(QStringLiteral("allDay"));
    moment.kind = in.string(QStringLiteral("kind"));
    const QJsonArray occurrences = in.array(QStringLiteral("occurrences"));
    const QString occurrencesPath = in.childPath(QStringLiteral("occurrences"));
    moment.occurrences.reserve(occurrences.size());
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        const QString path = QStringLiteral("%1[%2]").arg(occurrencesPath).arg(i);
        moment.occurrences.append(WidgetOccurrence::read(JsonReader::fromValue(occurrences.at(i), path)));
    }
    moment.since = in.optionalString(QStringLiteral("since"));
    moment.sinceLabel = in.optionalString(QStringLiteral("sinceLabel"));
    moment.url = in.string(QStringLiteral("url"));
    moment.theme = WidgetTheme::fromJson(in.child(QStringLiteral("theme")));
    return moment;
}

std::optional<WidgetOccurrence> WidgetMoment::occurrence(const QDateTime &at, const CivilCalendar &calendar) const
{
    const QDateTime today = calendar.startOfDay(at);
    const double atMs = double(at.toMSecsSinceEpoch());
    for (const WidgetOccurrence &candidate : occurrences) {
        if (allDay) {
            const std::optional<QDateTime> day =
                MomentWireDate::parse(candidate.date, std::nullopt, calendar.timeZone());
            if (day && *day >= today)
                return candidate;
        } else if (candidate.at > atMs) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<qint64> WidgetMoment::days(const QDateTime &at, const CivilCalendar &calendar) const
{
    std::optional<QString> dayText;
    if (kind == QLatin1String("countup")) {
        dayText = since;
    } else if (kind == QLatin1String("countdown")) {
        if (const std::optional<WidgetOccurrence> next = occurrence(at, calendar))
            dayText = next->date;
    }
    if (!dayText)
        return std::nullopt;
    const std::optional<QDateTime> day = MomentWireDate::parse(*dayText, std::nullopt, calendar.timeZone());
    if (!day)
        return std::nullopt;
    return kind == QLatin1String("countup") ? dayDistance(*day, at, calendar) : dayDistance(at, *day, calendar);
}
