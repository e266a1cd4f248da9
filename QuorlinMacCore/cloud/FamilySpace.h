#pragma once

#include "QuorlinMacCore/cloud/CloudRegion.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class JsonReader;

// A member's avatar; its kind and fields are the service's and the screen's business.
struct CloudAvatar {
    QString kind;
    std::optional<QString> key;
    std::optional<CloudRegion> region;
    std::optional<QString> id;

    QJsonObject toJson() const;
    static CloudAvatar fromJson(const JsonReader &reader);
    friend bool operator==(const CloudAvatar &, const CloudAvatar &) = default;
};

// A family space as the service reports it; read only.
struct FamilySpace {
    struct Member {
        QString accountId;
        QString displayName;
        std::optional<CloudAvatar> avatar;
        CloudRegion homeRegion = CloudRegion::eu;
        double joinedAt = 0;

        static Member fromJson(const JsonReader &reader);
        friend bool operator==(const Member &, const Member &) = default;
    };
    struct Invite {
        QString code;
        double expiresAt = 0;

        static Invite fromJson(const JsonReader &reader);
        friend bool operator==(const Invite &, const Invite &) = default;
    };

    QString id;
    QString ownerId;
    qint64 cap = 0;
    QList<Member> members; // in the order the service sends them
    std::optional<Invite> invite;

    static FamilySpace fromJson(const JsonReader &reader);
    friend bool operator==(const FamilySpace &, const FamilySpace &) = default;
};
