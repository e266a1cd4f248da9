#pragma once

#include <QNetworkReply>
#include <QString>

#include <exception>

// A request that never got a usable HTTP reply: no connection, a time-out, a cancellation or a
// reply too large to take in. A time-out (no data within the call's time-out, or the whole
// exchange past its deadline) is told apart from a cancellation by the caller or by a concurrent
// lookup that no longer needs the answer.
class CloudTransportError : public std::exception
{
public:
    enum class Reason { network, timedOut, cancelled, tooLarge };

    CloudTransportError(Reason reason, QNetworkReply::NetworkError code = QNetworkReply::NoError, QString detail = {});
    static CloudTransportError cancelled() { return CloudTransportError(Reason::cancelled); }

    Reason reason() const { return m_reason; }
    bool isTimeout() const { return m_reason == Reason::timedOut; }
    bool isCancellation() const { return m_reason == Reason::cancelled; }
    QNetworkReply::NetworkError code() const { return m_code; }
    // The network layer's own wording ("Connection refused"); it names at most the host.
    QString detail() const { return m_detail; }

    // A sentence for the user.
    QString errorDescription() const;
    const char *what() const noexcept override;

private:
    Reason m_reason;
    QNetworkReply::NetworkError m_code;
    QString m_detail;
    QByteArray m_what;
};

// A request body that cannot be written as JSON (a number that is not finite, say). Nothing is sent.
class CloudEncodingError : public std::exception
{
public:
    explicit CloudEncodingError(QString problem);
    QString problem() const { return m_problem; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_problem;
    QByteArray m_what;
};
