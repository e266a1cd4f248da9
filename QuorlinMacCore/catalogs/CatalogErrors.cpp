#include "QuorlinMacCore/catalogs/CatalogErrors.h"

namespace {
std::string describe(HolidayCatalogError::Code code, const QString &detail)
{
    QString text;
    switch (code) {
    case HolidayCatalogError::Code::missingResource: text = QStringLiteral("holiday catalogue file missing"); break;
    case HolidayCatalogError::Code::unsupportedSchema:
        text = QStringLiteral("holiday catalogue file of an unsupported format");
        break;
    case HolidayCatalogError::Code::invalidResponse: text = QStringLiteral("holiday catalogue download failed"); break;
    }
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return text.toStdString();
}

std::string describe(FeaturedCatalogError::Code code, const QString &detail)
{
    QString text;
    switch (code) {
    case FeaturedCatalogError::Code::missingResource: text = QStringLiteral("featured events file missing"); break;
    case FeaturedCatalogError::Code::invalidDate: text = QStringLiteral("featured event with an invalid date"); break;
    case FeaturedCatalogError::Code::unsupportedSchema:
        text = QStringLiteral("featured events file of an unsupported format");
        break;
    case FeaturedCatalogError::Code::regionMismatch:
        text = QStringLiteral("featured events file of another region");
        break;
    }
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return text.toStdString();
}
}

CatalogReadError::CatalogReadError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("cannot read %1: %2").arg(path, reason).toStdString()), m_path(path)
{}

CatalogWriteError::CatalogWriteError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, reason).toStdString()), m_path(path)
{}

HolidayCatalogError::HolidayCatalogError(Code code, const QString &detail)
    : std::runtime_error(describe(code, detail)), m_code(code), m_detail(detail)
{}

FeaturedCatalogError::FeaturedCatalogError(Code code, const QString &detail)
    : std::runtime_error(describe(code, detail)), m_code(code), m_detail(detail)
{}
