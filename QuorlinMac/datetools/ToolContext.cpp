#include "QuorlinMac/datetools/ToolContext.h"

#include "QuorlinMacCore/datetools/TimeZoneTools.h"

#include "QuorlinMacCore/catalogs/HolidayWorkRulesSource.h"
#include "QuorlinMacState/DesktopModel.h"

ToolContext ToolContext::of(const DesktopModel &model)
{
    ToolContext context{model.toolInputs(), model.calendar(), model.chosenLocale()};
    context.dayCount = DateTools::dayCountForLanguage(context.locale.bcp47Name());
    context.chinese = model.isChinese();
    context.currentZone = QString::fromUtf8(context.calendar.timeZone().id());
    if (const auto &bundle = model.curatedCatalog())
        context.holidays = bundle->holidays;
    const QStringList followed = model.effectiveFollowedCountries();
    if (!followed.isEmpty())
        context.country = followed.first();
    return context;
}

DateTools::WorkRules ToolContext::workRules(const QDateTime &first, const QDateTime &second) const
{
    if (!holidays || country.isEmpty())
        return {};
    const HolidayWorkRulesSource source(*holidays);
    return DateTools::workRulesBetween(source, country, first, second, calendar);
}

std::optional<QDateTime> ToolContext::zoneSourceInstant(const QDateTime &now) const
{
    const QDateTime wall = inputs.resolvedZoneSourceTime(now).toTimeZone(calendar.timeZone());
    DateTools::DateComponents components;
    components.year = wall.date().year();
    components.month = wall.date().month();
    components.day = wall.date().day();
    components.hour = wall.time().hour();
    components.minute = wall.time().minute();
    return DateTools::wallInstant(components, inputs.resolvedZoneFrom(currentZone));
}
