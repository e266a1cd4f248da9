#include "QuorlinMac/family/FamilyCard.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

FamilyCard::FamilyCard(QString titleKey, QString symbol, QWidget *parent)
    : QWidget(parent), m_titleKey(std::move(titleKey)), m_symbol(std::move(symbol))
{
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(20, 20, 20, 20);
    m_body->setSpacing(14);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    m_icon = new QLabel;
    m_icon->setFixedSize(22, 22);
    m_heading = new HeadingLabel;
    m_heading->setFont(Typography::system(19, QFont::Bold, FontDesign::rounded));
    header->addWidget(m_icon);
    header->addWidget(m_heading, 1);
    m_body->addLayout(header);
    retitle();
}

void FamilyCard::retitle() { m_heading->setText(Text::key(m_titleKey)); }

void FamilyCard::setPalette(SurfacePalette palette)
{
    m_palette = palette;
    const qreal ratio = devicePixelRatioF();
    QImage image = SystemSymbols::tinted(SystemSymbols::resourcePath(m_symbol, QFont::DemiBold), QSizeF(20, 20),
                                         palette.ink(), ratio);
    m_icon->setPixmap(QPixmap::fromImage(image));
    QPalette colours = m_heading->palette();
    colours.setColor(QPalette::WindowText, palette.ink());
    m_heading->setPalette(colours);
    update();
}

void FamilyCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_palette.line(), 1));
    painter.setBrush(m_palette.card());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
}
