#pragma once

#include "QuorlinMacCore/cloud/CloudRegion.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The signed-in state: the bearer token and the account it belongs to. The token is a secret:
// it is never logged, shown or written anywhere but the Secret Service.
struct CloudSession {
    QString token;
    QString accountId;
    std::optional<QString> email;
    std::optional<QString> displayName;
    CloudRegion region = CloudRegion::eu;
    std::optional<QString> provider; // "apple", "google" or "email"

    // Optional fields are left out when absent, never written as null.
    QJsonObject toJson() const;
    QByteArray toJsonBytes() const;
    // Throws JsonDecodeError: a missing required key, a wrong type or an unknown region.
    static CloudSession fromJson(const QJsonObject &object);
    static CloudSession fromJsonBytes(const QByteArray &json);

    friend bool operator==(const CloudSession &, const CloudSession &) = default;
};
