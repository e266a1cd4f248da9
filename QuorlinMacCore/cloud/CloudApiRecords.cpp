#include "QuorlinMacCore/cloud/CloudApiRecords.h"

#include "QuorlinMacCore/common/JsonReader.h"

namespace CloudApi {

QJsonObject LocateRequest::toJson() const
{
    QJsonObject o{{QStringLiteral("kind"), kind}};
    if (idToken)
        o.insert(QStringLiteral("idToken"), *idToken);
    if (email)
        o.insert(QStringLiteral("email"), *email);
    return o;
}

QJsonObject SocialLogin::toJson() const
{
    QJsonObject identity{{QStringLiteral("token"), idToken.token}};
    if (idToken.nonce)
        identity.insert(QStringLiteral("nonce"), *idToken.nonce);
    return {{QStringLiteral("provider"), provider}, {QStringLiteral("idToken"), identity}};
}

QJsonObject AppleCode::toJson() const { return {{QStringLiteral("code"), code}}; }

QJsonObject SendOTPRequest::toJson() const
{
    return {{QStringLiteral("email"), email}, {QStringLiteral("type"), type}};
}

QJsonObject VerifyOTPRequest::toJson() const
{
    return {{QStringLiteral("email"), email}, {QStringLiteral("otp"), otp}};
}

QJsonObject LinkLook::toJson() const { return {{QStringLiteral("art"), art}, {QStringLiteral("st"), st}}; }

LinkLook LinkLook::fromJson(const JsonReader &r)
{
    return {r.string(QStringLiteral("art")), r.string(QStringLiteral("st"))};
}

QJsonObject EventLinkRequest::toJson() const
{
    return {{QStringLiteral("eventId"), eventId},
            {QStringLiteral("payload"), payload},
            {QStringLiteral("look"), look.toJson()},
            {QStringLiteral("lang"), lang}};
}

QJsonObject JoinRequest::toJson() const
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("displayName"), displayName}};
}

LocateReply LocateReply::fromJson(const JsonReader &r) { return {r.boolean(QStringLiteral("found"))}; }

AuthReply AuthReply::fromJson(const JsonReader &r) { return {r.string(QStringLiteral("token"))}; }

AccountReply AccountReply::fromJson(const JsonReader &r)
{
    AccountReply a;
    a.accountId = r.string(QStringLiteral("accountId"));
    a.email = r.optionalString(QStringLiteral("email"));
    a.name = r.optionalString(QStringLiteral("name"));
    a.region = r.enumeration<CloudRegion>(QStringLiteral("region"), CloudRegion::fromRawValue);
    return a;
}

LinkCreated LinkCreated::fromJson(const JsonReader &r) { return {r.string(QStringLiteral("id"))}; }

LinkReply LinkReply::fromJson(const JsonReader &r)
{
    LinkReply l;
    l.kind = r.string(QStringLiteral("kind"));
    l.payload = r.optionalString(QStringLiteral("payload"));
    if (std::optional<JsonReader> h = r.optionalChild(QStringLiteral("holiday"))) {
        Holiday holiday;
        holiday.key = h->string(QStringLiteral("key"));
        holiday.date = h->string(QStringLiteral("date"));
        const JsonReader names = h->child(QStringLiteral("names"));
        for (auto it = names.object().begin(); it != names.object().end(); ++it)
            holiday.names.insert(it.key(), JsonValues::toString(it.value(), names.childPath(it.key())));
        l.holiday = holiday;
    }
    return l;
}

TicketReply TicketReply::fromJson(const JsonReader &r) { return {r.string(QStringLiteral("ticket"))}; }

FamilyReply FamilyReply::fromJson(const JsonReader &r)
{
    FamilyReply f;
    if (std::optional<JsonReader> family = r.optionalChild(QStringLiteral("family")))
        f.family = FamilySpace::fromJson(*family);
    return f;
}

APIErrorReply APIErrorReply::fromJson(const JsonReader &r)
{
    return {r.optionalString(QStringLiteral("error")), r.optionalString(QStringLiteral("code"))};
}

std::optional<QString> IdentityClaims::verifiedEmail(const QString &identityToken)
{
    const QStringList pieces = identityToken.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return std::nullopt;
    QByteArray text = pieces.at(1).toLatin1();
    for (QChar c : pieces.at(1)) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!ok)
            return std::nullopt;
    }
    text.replace('-', '+').replace('_', '/');
    while (text.size() % 4 != 0)
        text.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    try {
        const JsonReader claims = JsonReader::parse(*decoded, QStringLiteral("claims"));
        const std::optional<QString> email = claims.optionalString(QStringLiteral("email"));
        const QJsonValue verified = claims.object().value(QStringLiteral("email_verified"));
        const bool isVerified =
            verified.isBool() ? verified.toBool() : (verified.isString() && verified.toString() == u"true");
        if (!isVerified)
            return std::nullopt;
        return email;
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}

}
