#pragma once

#include "QuorlinMacCore/catalogs/CatalogErrors.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTimeZone>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

// Small catalogue files written inline by the tests.
namespace CatalogTestData {
// holidays.json around a "regions" object text.
inline QByteArray holidays(const QByteArray &regions, const QByteArray &estFrom = "{}", qint64 rev = 1,
                           const QByteArray &years = "[2025, 2028]")
{
    return QByteArray(R"({"schema": 1, "rev": )") + QByteArray::number(rev) + R"(, "generated": "t", "years": )" + years
        + R"(, "estFrom": )" + estFrom + R"(, "sources": {}, "flags": {}, "regions": )" + regions + "}";
}

// A JSON string literal of plain text (the tests' keys need no escapes).
inline QByteArray quoted(const QByteArray &text) { return QByteArray(1, '"') + text + QByteArray(1, '"'); }

inline QByteArray names(const QByteArray &entries) { return QByteArray(R"({"schema": 1, "names": )") + entries + "}"; }

// What a loader threw: "ok", "decode" (JsonDecodeError), "schema", "missing", "invalidDate",
// "regionMismatch", "read".
inline QString outcome(const std::function<void()> &load)
{
    try {
        load();
        return QStringLiteral("ok");
    } catch (const JsonDecodeError &) {
        return QStringLiteral("decode");
    } catch (const HolidayCatalogError &e) {
        switch (e.code()) {
        case HolidayCatalogError::Code::missingResource: return QStringLiteral("missing");
        case HolidayCatalogError::Code::unsupportedSchema: return QStringLiteral("schema");
        case HolidayCatalogError::Code::invalidResponse: return QStringLiteral("invalidResponse");
        }
    } catch (const FeaturedCatalogError &e) {
        switch (e.code()) {
        case FeaturedCatalogError::Code::missingResource: return QStringLiteral("missing");
        case FeaturedCatalogError::Code::unsupportedSchema: return QStringLiteral("schema");
        case FeaturedCatalogError::Code::invalidDate: return QStringLiteral("invalidDate");
        case FeaturedCatalogError::Code::regionMismatch: return QStringLiteral("regionMismatch");
        }
    } catch (const CatalogReadError &) {
        return QStringLiteral("read");
    }
    return QStringLiteral("?");
}

inline QByteArray readFixture(const QString &relative)
{
    QFile file(TestSupport::fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(relative));
    return file.readAll();
}

namespace detail {
template<typename T>
QCoro::Task<> runInto(QCoro::Task<T> task, std::optional<T> &result, std::exception_ptr &error, bool &done,
                      QEventLoop &loop)
{
    try {
        result = co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}
}

// Runs a coroutine to its end in a nested event loop and rethrows what it threw (QCoro::waitFor
// loses exceptions).
template<typename T> T await(QCoro::Task<T> task)
{
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
    detail::runInto(std::move(task), result, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline QTimeZone utc() { return QTimeZone::utc(); }
inline QTimeZone berlin() { return QTimeZone("Europe/Berlin"); }
}
