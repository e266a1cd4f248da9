#pragma once

#include "QuorlinMacCore/cloud/CloudCancellation.h"
#include "QuorlinMacCore/cloud/CloudRegion.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

class QNetworkAccessManager;

// The HTTP exchange under every cloud call (internal to the cloud client).
namespace CloudHttp {

struct Reply {
    int status = 0;
    QByteArray body;
};

// Base address of the region followed by the path; CloudSyncError::invalidResponse when that
// does not form an absolute http(s) URL.
QUrl url(CloudRegion region, const QString &path);

// The largest reply body taken in; a larger one is refused (CloudTransportError::Reason::tooLarge).
constexpr qint64 maxReplyBytes = 16 * 1024 * 1024;
// However steadily a reply trickles in, the whole exchange ends after this many times its
// time-out (which otherwise only fires when the server goes quiet).
constexpr int deadlineFactor = 4;

// Sends one request and waits for its reply; any HTTP status is returned. Accept is always
// sent, Content-Type exactly with a body, Authorization only when given; no cookies, no
// redirects. Throws CloudTransportError when no whole HTTP reply arrives in time.
QCoro::Task<Reply> exchange(QPointer<QNetworkAccessManager> manager, CloudCancellation cancellation, QUrl url,
                            QByteArray method, std::optional<QString> authorization, std::optional<QByteArray> body,
                            QList<QPair<QByteArray, QByteArray>> headers, int timeoutMs);

// Throws CloudSyncError::http for a status outside 200-299, with the error body's `error`, else
// its `code`, else no message.
void checkStatus(const Reply &reply);
}
