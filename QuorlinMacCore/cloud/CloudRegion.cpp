#include "QuorlinMacCore/cloud/CloudRegion.h"

#include "QuorlinBuildSettings.h"
#include "QuorlinMacCore/common/LocaleIdentifier.h"

namespace {
QString &apiBaseSlot(CloudRegion region)
{
    static QString bases[2] = {QString::fromUtf8(BuildSettings::apiBaseEU),
                               QString::fromUtf8(BuildSettings::apiBaseUS)};
    return bases[region == CloudRegion::eu ? 0 : 1];
}

bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
}

const std::array<const char *, 32> &CloudRegionRules::europeanRegionCodes()
{
    static const std::array<const char *, 32> codes = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                                       "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                                       "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};
    return codes;
}

QString CloudRegion::rawValue() const { return m_value == eu ? QStringLiteral("eu") : QStringLiteral("us"); }

std::optional<CloudRegion> CloudRegion::fromRawValue(const QString &raw)
{
    if (raw == QLatin1String("eu"))
        return CloudRegion(eu);
    if (raw == QLatin1String("us"))
        return CloudRegion(us);
    return std::nullopt;
}

CloudRegion CloudRegion::recommended(const QString &localeIdentifier)
{
    const QString region = LocaleIdentifier::parts(localeIdentifier).region;
    if (region.isEmpty())
        return eu;
    for (const char *code : CloudRegionRules::europeanRegionCodes())
        if (region == QLatin1String(code))
            return eu;
    return us;
}

CloudRegion CloudRegion::recommendedForSystem()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return recommended(value);
    }
    return eu;
}

std::optional<CloudRegion> CloudRegion::forShortLink(const QString &id)
{
    if (id.size() != 11)
        return std::nullopt;
    const QChar first = id.at(0);
    if (first != u'e' && first != u'u')
        return std::nullopt;
    for (qsizetype i = 1; i < id.size(); ++i)
        if (!isAsciiAlnum(id.at(i)))
            return std::nullopt;
    return first == u'e' ? CloudRegion(eu) : CloudRegion(us);
}

std::optional<CloudRegion> CloudRegion::forInvite(const QString &code)
{
    if (code.size() != 6)
        return std::nullopt;
    for (QChar c : code)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
    return code.at(0).unicode() < u'5' ? CloudRegion(eu) : CloudRegion(us);
}

QString CloudRegion::apiBase() const { return apiBaseSlot(*this); }

void CloudRegion::setApiBase(CloudRegion region, const QString &base)
{
    QString trimmed = base;
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    apiBaseSlot(region) = trimmed;
}

void CloudRegion::resetApiBases()
{
    apiBaseSlot(eu) = QString::fromUtf8(BuildSettings::apiBaseEU);
    apiBaseSlot(us) = QString::fromUtf8(BuildSettings::apiBaseUS);
}
