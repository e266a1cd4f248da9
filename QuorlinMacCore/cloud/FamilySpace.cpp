#include "QuorlinMacCore/cloud/FamilySpace.h"

#include "QuorlinMacCore/common/JsonReader.h"

QJsonObject CloudAvatar::toJson() const
{
    QJsonObject o{{QStringLiteral("kind"), kind}};
    if (key)
        o.insert(QStringLiteral("key"), *key);
    if (region)
        o.insert(QStringLiteral("region"), region->rawValue());
    if (id)
        o.insert(QStringLiteral("id"), *id);
    return o;
}

CloudAvatar CloudAvatar::fromJson(const JsonReader &r)
{
    CloudAvatar a;
    a.kind = r.string(QStringLiteral("kind"));
    a.key = r.optionalString(QStringLiteral("key"));
    a.region = r.optionalEnumeration<CloudRegion>(QStringLiteral("region"), CloudRegion::fromRawValue);
    a.id = r.optionalString(QStringLiteral("id"));
    return a;
}

FamilySpace::Member FamilySpace::Member::fromJson(const JsonReader &r)
{
    Member m;
    m.accountId = r.string(QStringLiteral("accountId"));
    m.displayName = r.string(QStringLiteral("displayName"));
    if (std::optional<JsonReader> avatar = r.optionalChild(QStringLiteral("avatar")))
        m.avatar = CloudAvatar::fromJson(*avatar);
    m.homeRegion = r.enumeration<CloudRegion>(QStringLiteral("homeRegion"), CloudRegion::fromRawValue);
    m.joinedAt = r.number(QStringLiteral("joinedAt"));
    return m;
}

FamilySpace::Invite FamilySpace::Invite::fromJson(const JsonReader &r)
{
    Invite i;
    i.code = r.string(QStringLiteral("code"));
    i.expiresAt = r.number(QStringLiteral("expiresAt"));
    return i;
}

FamilySpace FamilySpace::fromJson(const JsonReader &r)
{
    FamilySpace f;
    f.id = r.string(QStringLiteral("id"));
    f.ownerId = r.string(QStringLiteral("ownerId"));
    f.cap = r.integer(QStringLiteral("cap"));
    const QJsonArray members = r.array(QStringLiteral("members"));
    for (qsizetype i = 0; i < members.size(); ++i)
        f.members.append(
            Member::fromJson(JsonReader::fromValue(members.at(i), r.childPath(QStringLiteral("members[%1]").arg(i)))));
    if (std::optional<JsonReader> invite = r.optionalChild(QStringLiteral("invite")))
        f.invite = Invite::fromJson(*invite);
    return f;
}
