#pragma once

#include <QString>

#include <stdexcept>

// Failures of the catalogue loaders. JSON shape errors are `JsonDecodeError` (common/JsonReader.h) and
// pass through unchanged; these are the catalogues' own.

// A file that exists but cannot be read.
class CatalogReadError : public std::runtime_error
{
public:
    explicit CatalogReadError(const QString &path, const QString &reason);
    QString path() const { return m_path; }

private:
    QString m_path;
};

// A cache file that cannot be written.
class CatalogWriteError : public std::runtime_error
{
public:
    explicit CatalogWriteError(const QString &path, const QString &reason);
    QString path() const { return m_path; }

private:
    QString m_path;
};

class HolidayCatalogError : public std::runtime_error
{
public:
    enum class Code { missingResource, unsupportedSchema, invalidResponse };
    explicit HolidayCatalogError(Code code, const QString &detail = {});
    Code code() const { return m_code; }
    QString detail() const { return m_detail; }

private:
    Code m_code;
    QString m_detail;
};

class FeaturedCatalogError : public std::runtime_error
{
public:
    enum class Code { missingResource, invalidDate, unsupportedSchema, regionMismatch };
    // `detail` is the region's raw value for missingResource and the day text for invalidDate.
    explicit FeaturedCatalogError(Code code, const QString &detail = {});
    Code code() const { return m_code; }
    QString detail() const { return m_detail; }

private:
    Code m_code;
    QString m_detail;
};
