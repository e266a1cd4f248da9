#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QPointer>
#include <QWidget>

class DesktopModel;
class CapsuleButton;
class QUrl;

// The share actions of one moment: "Copy Link" (the offline link, or with a session and the
// cloud format a short link), "Copy Image" and "Save PNG…" of the card rendered at three times
// its size, and a round button that hands the offline link to the user's mail program. Every
// finished action reports one message through `feedback`.
class ShareActionButtons : public QWidget
{
    Q_OBJECT
public:
    ShareActionButtons(const Moment &moment, const QString &title, DesktopModel &model, QWidget *parent = nullptr);

    void setMoment(const Moment &moment, const QString &title);
    void setDisabled(bool disabled);
    bool isCreatingLink() const { return m_creatingLink; }

    CapsuleButton *copyLinkButton() const { return m_copyLink; }
    CapsuleButton *copyImageButton() const { return m_copyImage; }
    CapsuleButton *savePngButton() const { return m_savePng; }
    CapsuleButton *systemShareButton() const { return m_systemShare; }

    // The moment every action works on: titled with the given title when it is not blank.
    Moment sharedCopy() const;
    // The offline link of the shared copy, or the site's address when it cannot be encoded.
    QUrl offlineURL() const;
    // The mail the system share button opens: subject and body carry the title and the link.
    QUrl mailURL() const;
    // The locale cards are rendered in: the interface language's.
    QLocale cardLocale() const;

    void copyLink();
    void copyImage();
    void savePng();
    void systemShare();

signals:
    void feedback(const QString &message);

private:
    void setCreatingLink(bool creating);
    void updateEnabled();

    Moment m_moment;
    QString m_title;
    DesktopModel &m_model;
    bool m_disabled = false;
    bool m_creatingLink = false;
    CapsuleButton *m_copyLink;
    CapsuleButton *m_copyImage;
    CapsuleButton *m_savePng;
    CapsuleButton *m_systemShare;
};
