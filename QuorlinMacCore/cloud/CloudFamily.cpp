#include "QuorlinMacCore/cloud/CloudSyncClient.h"

#include "QuorlinMacCore/cloud/CloudHttp.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"

#include <QObject>

#include <qcoro/qcorosignal.h>

#include <array>
#include <exception>

namespace {
using namespace CloudApi;

constexpr qsizetype maxJoinNameUnits = 24;

// Wakes the family lookup whenever one of its two children has finished.
class Finished : public QObject
{
    Q_OBJECT
signals:
    void one();
};

struct Outcome {
    bool done = false;
    std::optional<FamilySpace> family;
    std::exception_ptr failure;
};

QCoro::Task<void> askRegion(CloudSyncClient client, CloudRegion region, QString ticket, Outcome *outcome,
                            std::vector<int> *finishOrder, int index, QPointer<Finished> signal)
{
    try {
        const FamilyReply reply = co_await client.request<FamilyReply>(region, "GET", QStringLiteral("/v1/family"),
                                                                       QStringLiteral("Ticket ") + ticket, std::nullopt,
                                                                       client.timeouts().account);
        outcome->family = reply.family;
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    outcome->done = true;
    finishOrder->push_back(index);
    if (signal)
        emit signal->one();
}

QCoro::Task<std::optional<FamilySpace>> findFamily(CloudSyncClient self, QString ticket)
{
    Finished finished;
    std::array<Outcome, 2> outcomes;
    std::vector<int> finishOrder;
    const std::array<CloudSyncClient, 2> clients = {self.withCancellation(self.cancellation().child()),
                                                    self.withCancellation(self.cancellation().child())};
    const std::array<CloudRegion, 2> regions = {CloudRegion::eu, CloudRegion::us};
    std::array<QCoro::Task<void>, 2> children;
    for (int i = 0; i < 2; ++i)
        children[i] = askRegion(clients[i], regions[i], ticket, &outcomes[i], &finishOrder, i, &finished);

    std::exception_ptr lastFailure;
    size_t seen = 0;
    while (true) {
        // Children may finish while this loop runs (a cancellation resumes them at once), so
        // take every finished one in order before waiting again.
        while (seen < finishOrder.size()) {
            Outcome &o = outcomes[finishOrder[seen++]];
            if (o.failure) {
                lastFailure = o.failure;
            } else if (o.family) {
                const FamilySpace family = *o.family;
                for (int i = 0; i < 2; ++i)
                    if (!outcomes[i].done)
                        clients[i].cancellation().cancel();
                for (auto &child : children)
                    co_await child;
                co_return family;
            }
        }
        if (finishOrder.size() == 2)
            break;
        co_await qCoro(&finished, &Finished::one);
    }
    if (lastFailure)
        std::rethrow_exception(lastFailure);
    co_return std::nullopt;
}

QCoro::Task<QString> ticketFor(CloudSyncClient self, CloudSession session)
{
    const TicketReply reply = co_await self.request<TicketReply>(session.region, "POST", QStringLiteral("/v1/ticket"),
                                                                 QStringLiteral("Bearer ") + session.token,
                                                                 std::nullopt, self.timeouts().account);
    co_return reply.ticket;
}

QCoro::Task<std::optional<FamilySpace>> familyStatusImpl(CloudSyncClient self, CloudSession session)
{
    const QString ticket = co_await ticketFor(self, session);
    co_return co_await findFamily(self, ticket);
}

QCoro::Task<FamilySpace> joinImpl(CloudSyncClient self, QString code, std::optional<QString> displayName,
                                  CloudSession session)
{
    const std::optional<CloudRegion> region = CloudRegion::forInvite(code);
    if (!region)
        throw CloudSyncError::invalidInvite();
    const QString ticket = co_await ticketFor(self, session);
    if (co_await findFamily(self, ticket))
        throw CloudSyncError::alreadyInFamily();
    const JoinRequest join{code, CloudSyncClient::joinDisplayName(displayName, session)};
    const QJsonObject body = join.toJson();
    const FamilyReply reply =
        co_await self.request<FamilyReply>(*region, "POST", QStringLiteral("/v1/family/join"),
                                           QStringLiteral("Ticket ") + ticket, body, self.timeouts().account);
    if (!reply.family)
        throw CloudSyncError::invalidResponse();
    co_return *reply.family;
}
}

QString CloudSyncClient::joinDisplayName(const std::optional<QString> &displayName, const CloudSession &session)
{
    const QString fallback = QStringLiteral("Quorlin");
    QString name;
    if (displayName) {
        name = *displayName;
    } else if (session.displayName) {
        name = *session.displayName;
    } else if (session.email) {
        const QStringList pieces = session.email->split(QLatin1Char('@'), Qt::SkipEmptyParts);
        name = pieces.isEmpty() ? fallback : pieces.first();
    } else {
        name = fallback;
    }
    QString cleaned;
    for (const char32_t scalar : name.toUcs4()) {
        // The control-character set: general categories Cc and Cf.
        const QChar::Category category = QChar::category(scalar);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        cleaned += QString::fromUcs4(&scalar, 1);
    }
    cleaned = cleaned.trimmed();
    if (cleaned.size() > maxJoinNameUnits) {
        cleaned.truncate(maxJoinNameUnits);
        if (cleaned.back().isHighSurrogate())
            cleaned.back() = QChar(QChar::ReplacementCharacter);
    }
    return cleaned.isEmpty() ? fallback : cleaned;
}

QCoro::Task<std::optional<FamilySpace>> CloudSyncClient::familyStatus(CloudSession session) const
{
    return familyStatusImpl(*this, std::move(session));
}

QCoro::Task<FamilySpace> CloudSyncClient::joinFamily(QString code, std::optional<QString> displayName,
                                                     CloudSession session) const
{
    return joinImpl(*this, std::move(code), std::move(displayName), std::move(session));
}

#include "CloudFamily.moc"
