#pragma once

#include "QuorlinMacCore/cloud/CloudRegion.h"
#include "QuorlinMacCore/cloud/FamilySpace.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

class JsonReader;

// Bodies the client sends and replies it reads. Written optional fields are left out when
// absent; read optional fields accept a missing key or null; unknown keys are ignored.
namespace CloudApi {

struct LocateRequest {
    QString kind; // "apple", "google" or "email"
    std::optional<QString> idToken;
    std::optional<QString> email;
    QJsonObject toJson() const;
};

struct SocialLogin {
    struct Identity {
        QString token;
        std::optional<QString> nonce;
    };
    QString provider;
    Identity idToken;
    QJsonObject toJson() const;
};

struct AppleCode {
    QString code;
    QJsonObject toJson() const;
};

struct SendOTPRequest {
    QString email;
    QString type;
    QJsonObject toJson() const;
};

struct VerifyOTPRequest {
    QString email;
    QString otp;
    QJsonObject toJson() const;
};

struct LinkLook {
    QString art;
    QString st;
    QJsonObject toJson() const;
    static LinkLook fromJson(const JsonReader &reader);
};

struct EventLinkRequest {
    QString eventId;
    QString payload;
    LinkLook look;
    QString lang;
    QJsonObject toJson() const;
};

struct JoinRequest {
    QString code;
    QString displayName;
    QJsonObject toJson() const;
};

struct LocateReply {
    bool found = false;
    static LocateReply fromJson(const JsonReader &reader);
};

struct AuthReply {
    QString token;
    static AuthReply fromJson(const JsonReader &reader);
};

struct AccountReply {
    QString accountId;
    std::optional<QString> email;
    std::optional<QString> name;
    CloudRegion region;
    static AccountReply fromJson(const JsonReader &reader);
};

struct LinkCreated {
    QString id;
    static LinkCreated fromJson(const JsonReader &reader);
};

struct LinkReply {
    struct Holiday {
        QString key;
        QString date;
        QMap<QString, QString> names;
    };
    QString kind;
    std::optional<QString> payload;
    std::optional<Holiday> holiday;
    static LinkReply fromJson(const JsonReader &reader);
};

struct TicketReply {
    QString ticket;
    static TicketReply fromJson(const JsonReader &reader);
};

struct FamilyReply {
    std::optional<FamilySpace> family;
    static FamilyReply fromJson(const JsonReader &reader);
};

struct APIErrorReply {
    std::optional<QString> error;
    std::optional<QString> code;
    static APIErrorReply fromJson(const JsonReader &reader);
};

// The e-mail claim of an identity token. Its signature is not checked: the address serves only to
// find the region of an identity that the lookup by token did not find.
namespace IdentityClaims {
std::optional<QString> verifiedEmail(const QString &identityToken);
}

}
