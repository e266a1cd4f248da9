#include "QuorlinMac/sharing/ShareCardArtworkView.h"

#include <QPainter>

#include <cmath>

ShareCardArtworkView::ShareCardArtworkView(ShareCardArtwork card, QWidget *parent)
    : QWidget(parent), m_card(std::move(card))
{
    setFixedSize(sizeHint());
    setAccessibleName(m_card.printedTitle());
}

void ShareCardArtworkView::setCard(const ShareCardArtwork &card)
{
    m_card = card;
    setAccessibleName(m_card.printedTitle());
    update();
}

QSize ShareCardArtworkView::sizeHint() const
{
    const QSizeF size = ShareCardArtwork::paddedSize();
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void ShareCardArtworkView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_card.paint(painter, QPointF(ShareCardArtwork::exportPadding, ShareCardArtwork::exportPadding));
}
