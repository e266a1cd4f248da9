#include "QuorlinMacCore/cloud/CloudSyncClient.h"

#include "QuorlinMacCore/cloud/CloudHttp.h"

#include <QJsonDocument>

namespace {
std::optional<QByteArray> encode(const std::optional<QJsonObject> &body)
{
    if (!body)
        return std::nullopt;
    return QJsonDocument(*body).toJson(QJsonDocument::Compact);
}

QCoro::Task<QByteArray> requestBodyImpl(CloudSyncClient self, CloudRegion region, QByteArray method, QString path,
                                        std::optional<QString> authorization, std::optional<QJsonObject> body,
                                        CloudSyncClient::Headers headers, int timeoutMs)
{
    const std::optional<QByteArray> bytes = encode(body);
    const QUrl url = CloudHttp::url(region, path);
    const CloudHttp::Reply reply =
        co_await CloudHttp::exchange(self.urlSession(), self.cancellation(), url, std::move(method),
                                     std::move(authorization), bytes, std::move(headers), timeoutMs);
    CloudHttp::checkStatus(reply);
    co_return reply.body;
}

QCoro::Task<std::optional<CloudRegion>> locateImpl(CloudSyncClient self, CloudApi::LocateRequest request)
{
    const QJsonObject body = request.toJson();
    const int timeout = self.timeouts().account;
    // Each child can be cancelled on its own; both go when the caller's cancellation fires.
    const CloudSyncClient euClient = self.withCancellation(self.cancellation().child());
    const CloudSyncClient usClient = self.withCancellation(self.cancellation().child());
    auto eu = euClient.request<CloudApi::LocateReply>(CloudRegion::eu, "POST", QStringLiteral("/v1/auth/locate"),
                                                      std::nullopt, body, timeout);
    auto us = usClient.request<CloudApi::LocateReply>(CloudRegion::us, "POST", QStringLiteral("/v1/auth/locate"),
                                                      std::nullopt, body, timeout);
    CloudApi::LocateReply euReply;
    std::exception_ptr euFailure;
    try {
        euReply = co_await eu;
    } catch (...) {
        euFailure = std::current_exception();
    }
    if (euFailure) {
        usClient.cancellation().cancel();
        try {
            co_await us;
        } catch (...) {}
        std::rethrow_exception(euFailure);
    }
    const CloudApi::LocateReply usReply = co_await us;
    if (euReply.found)
        co_return CloudRegion(CloudRegion::eu);
    if (usReply.found)
        co_return CloudRegion(CloudRegion::us);
    co_return std::nullopt;
}
}

CloudSyncClient::CloudSyncClient(QNetworkAccessManager *urlSession) : m_urlSession(urlSession) {}

CloudSyncClient CloudSyncClient::withCancellation(const CloudCancellation &cancellation) const
{
    CloudSyncClient copy = *this;
    copy.m_cancellation = cancellation;
    return copy;
}

QCoro::Task<QByteArray> CloudSyncClient::requestBody(CloudRegion region, QByteArray method, QString path,
                                                     std::optional<QString> authorization,
                                                     std::optional<QJsonObject> body, int timeoutMs) const
{
    return requestBodyImpl(*this, region, std::move(method), std::move(path), std::move(authorization), std::move(body),
                           {}, timeoutMs);
}

QCoro::Task<void> CloudSyncClient::send(CloudRegion region, QByteArray method, QString path,
                                        std::optional<QString> authorization, std::optional<QJsonObject> body,
                                        Headers headers, int timeoutMs) const
{
    co_await requestBodyImpl(*this, region, std::move(method), std::move(path), std::move(authorization),
                             std::move(body), std::move(headers), timeoutMs);
}

QCoro::Task<std::optional<CloudRegion>> CloudSyncClient::locate(CloudApi::LocateRequest request) const
{
    return locateImpl(*this, std::move(request));
}
