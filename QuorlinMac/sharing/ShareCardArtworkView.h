#pragma once

#include "QuorlinMac/sharing/ShareCardArtwork.h"

#include <QWidget>

// The share card on screen, with the room its shadow needs around it (the same room an exported
// image has). The colour scheme is the environment's unless the card fixes one.
class ShareCardArtworkView : public QWidget
{
    Q_OBJECT
public:
    explicit ShareCardArtworkView(ShareCardArtwork card, QWidget *parent = nullptr);

    const ShareCardArtwork &card() const { return m_card; }
    void setCard(const ShareCardArtwork &card);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShareCardArtwork m_card;
};
