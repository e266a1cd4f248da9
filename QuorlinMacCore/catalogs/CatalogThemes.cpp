#include "catalogs/CatalogThemes.h"

// Until the theme registry is part of the core library no catalogue theme id is known.
bool CatalogThemes::isKnownThemeId(const QString &)
{
    return false;
}

QString CatalogThemes::holidayTheme(const QString &)
{
    return QStringLiteral("holiday");
}

bool CatalogThemes::isSolemn(const QString &)
{
    return false;
}
