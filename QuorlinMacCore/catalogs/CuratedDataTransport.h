#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

struct CuratedRequest {
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    int timeoutMs = 15000;
};

struct CuratedResponse {
    std::optional<int> status; // nothing when the reply was not HTTP
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool oversized = false; // the body went past the transport's cap and was dropped

    // First header of that name (case-insensitive), or nothing.
    std::optional<QByteArray> header(const QByteArray &name) const;
};

// No reply came back: network failure, time-out, cancellation.
class CuratedTransportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How the curated-data refresh reaches the service, so it can run over any HTTP client.
class CuratedDataTransport
{
public:
    virtual ~CuratedDataTransport() = default;
    // One GET; throws CuratedTransportError when no reply arrives.
    virtual QCoro::Task<CuratedResponse> data(CuratedRequest request) = 0;
};

// The transport over a QNetworkAccessManager (the application's shared one). No redirects are
// followed and no cookies kept; bodies above `maxBodyBytes` are cut off and reported as oversized.
// A request's time-out fires when the server goes quiet; a reply that keeps trickling in is
// given up after `deadlineFactor` times that time-out in all.
class URLSessionCuratedTransport : public CuratedDataTransport
{
public:
    static constexpr qint64 maxBodyBytes = 16 * 1024 * 1024;
    static constexpr int deadlineFactor = 4;
    explicit URLSessionCuratedTransport(QNetworkAccessManager *session);
    QCoro::Task<CuratedResponse> data(CuratedRequest request) override;

private:
    QPointer<QNetworkAccessManager> session;
};
