#include "QuorlinMacCore/cloud/CloudTransportError.h"

CloudTransportError::CloudTransportError(Reason reason, QNetworkReply::NetworkError code, QString detail)
    : m_reason(reason), m_code(code), m_detail(std::move(detail)), m_what(errorDescription().toUtf8())
{}

QString CloudTransportError::errorDescription() const
{
    switch (m_reason) {
    case Reason::timedOut: return QStringLiteral("The request timed out.");
    case Reason::cancelled: return QStringLiteral("The request was cancelled.");
    case Reason::tooLarge: return QStringLiteral("The cloud service sent a reply too large to accept.");
    case Reason::network: break;
    }
    return QStringLiteral("Quorlin could not reach the cloud service.");
}

const char *CloudTransportError::what() const noexcept { return m_what.constData(); }

CloudEncodingError::CloudEncodingError(QString problem) : m_problem(std::move(problem)), m_what(m_problem.toUtf8()) {}
