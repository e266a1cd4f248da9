#include "QuorlinMacCore/cloud/CloudSession.h"

#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonDocument>

QJsonObject CloudSession::toJson() const
{
    QJsonObject o{{QStringLiteral("token"), token},
                  {QStringLiteral("accountId"), accountId},
                  {QStringLiteral("region"), region.rawValue()}};
    if (email)
        o.insert(QStringLiteral("email"), *email);
    if (displayName)
        o.insert(QStringLiteral("displayName"), *displayName);
    if (provider)
        o.insert(QStringLiteral("provider"), *provider);
    return o;
}

QByteArray CloudSession::toJsonBytes() const { return QJsonDocument(toJson()).toJson(QJsonDocument::Compact); }

CloudSession CloudSession::fromJson(const QJsonObject &object)
{
    const JsonReader r(object, QStringLiteral("session"));
    CloudSession s;
    s.token = r.string(QStringLiteral("token"));
    s.accountId = r.string(QStringLiteral("accountId"));
    s.email = r.optionalString(QStringLiteral("email"));
    s.displayName = r.optionalString(QStringLiteral("displayName"));
    s.region = r.enumeration<CloudRegion>(QStringLiteral("region"), CloudRegion::fromRawValue);
    s.provider = r.optionalString(QStringLiteral("provider"));
    return s;
}

CloudSession CloudSession::fromJsonBytes(const QByteArray &json)
{
    return fromJson(JsonReader::parse(json, QStringLiteral("session")).object());
}
