#include "QuorlinMacCore/themes/WidgetTheme.h"

#include "QuorlinMacCore/common/JsonReader.h"

QJsonObject WidgetTheme::toJson() const
{
    return QJsonObject{
        {QStringLiteral("soft"), soft},         {QStringLiteral("deep"), deep},
        {QStringLiteral("darkSoft"), darkSoft}, {QStringLiteral("darkText"), darkText},
        {QStringLiteral("primary"), primary},   {QStringLiteral("art"), art},
    };
}

WidgetTheme WidgetTheme::fromJson(const JsonReader &r)
{
    WidgetTheme t;
    t.soft = r.string(QStringLiteral("soft"));
    t.deep = r.string(QStringLiteral("deep"));
    t.darkSoft = r.string(QStringLiteral("darkSoft"));
    t.darkText = r.string(QStringLiteral("darkText"));
    t.primary = r.string(QStringLiteral("primary"));
    t.art = r.string(QStringLiteral("art"));
    return t;
}
