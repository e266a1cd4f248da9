#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

class DesktopModel;

// Links in and out: routing an opened link (a moment of the list, a family invite, a shared
// moment), the offline share link, the cloud short link and copying a link to the clipboard.
class LinkRouter
{
public:
    explicit LinkRouter(DesktopModel &model) : m_model(model) {}

    void handle(const QUrl &url);
    QUrl offlineShareURL(const Moment &moment, const std::optional<QString> &style = std::nullopt) const; // throws
    QCoro::Task<QUrl> createCloudShortLink(Moment moment, std::optional<QString> style = std::nullopt);
    void copyShareLink(const Moment &moment);
    QString resolvedShareStyle(const std::optional<QString> &style) const;

    // The last opened link and invite code the family page has not taken yet.
    QString inboundLink() const { return m_inboundLink; }
    void setInboundLink(const QString &link);
    QString inboundInvite() const { return m_inboundInvite; }
    void setInboundInvite(const QString &code);

private:
    DesktopModel &m_model;
    QString m_inboundLink;
    QString m_inboundInvite;
};
