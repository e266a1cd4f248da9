#include "QuorlinMacCore/cloud/CloudSyncClient.h"

#include "QuorlinMacCore/cloud/CloudHttp.h"
#include "QuorlinMacCore/cloud/sync/CloudSyncRecords.h"

namespace {
QCoro::Task<CloudSyncResponse> syncImpl(CloudSyncClient self, QByteArray body, CloudSession session)
{
    const QUrl url = CloudHttp::url(session.region, QStringLiteral("/v1/sync"));
    const CloudHttp::Reply reply = co_await CloudHttp::exchange(self.urlSession(), self.cancellation(), url, "POST",
                                                                QStringLiteral("Bearer ") + session.token, body,
                                                                CloudSyncClient::Headers(), self.timeouts().sync);
    CloudHttp::checkStatus(reply);
    co_return CloudSyncResponse::fromJson(JsonReader::parse(reply.body, QStringLiteral("sync")));
}

QCoro::Task<CloudSyncResponse> encodeThenSync(CloudSyncClient self, CloudSyncRequest request, CloudSession session)
{
    const QByteArray body = request.encoded(); // an encoding failure sends nothing
    co_return co_await syncImpl(self, body, session);
}
}

QCoro::Task<CloudSyncResponse> CloudSyncClient::sync(CloudSyncRequest request, CloudSession session) const
{
    return encodeThenSync(*this, std::move(request), std::move(session));
}

QCoro::Task<CloudSyncResponse> CloudSyncClient::syncEncoded(QByteArray body, CloudSession session) const
{
    return syncImpl(*this, std::move(body), std::move(session));
}
