#include "QuorlinMac/editor/EditorCard.h"

#include "QuorlinMac/editor/EditorLook.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// The card's symbol, drawn like a glyph of the title's font.
class CardSymbol : public QWidget
{
public:
    CardSymbol(QString symbol, QWidget *parent) : QWidget(parent), m_symbol(std::move(symbol))
    {
        const double side = SystemSymbols::boxSide(EditorLook::subheadline(QFont::Bold).pixelSize());
        setFixedSize(int(std::ceil(side)), int(std::ceil(side)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        SystemSymbols::paint(p, QRectF(rect()), m_symbol, VisualEnvironment::instance().palette().ink(), QFont::Bold);
    }

private:
    QString m_symbol;
};

} // namespace

EditorCard::EditorCard(QString titleKey, QString symbol, QString trailingTitleKey, std::function<void()> trailingAction,
                       QWidget *parent)
    : QWidget(parent), m_titleKey(std::move(titleKey)), m_symbol(std::move(symbol)),
      m_trailingTitleKey(std::move(trailingTitleKey))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(11);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    m_icon = new CardSymbol(m_symbol, this);
    m_heading = new HeadingLabel(this);
    m_heading->setFont(EditorLook::subheadline(QFont::Bold));
    header->addWidget(m_icon);
    header->addWidget(m_heading);
    header->addStretch(1);
    if (!m_trailingTitleKey.isEmpty() && trailingAction) {
        m_trailing = new CapsuleButton(
            0.96,
            [this] {
                CapsuleLook look;
                look.text = Localization::instance().text(m_trailingTitleKey);
                look.symbol = QStringLiteral("chevron.right");
                look.symbolTrailing = true;
                look.symbolSize = 9;
                look.font = EditorLook::caption(QFont::DemiBold);
                look.ink = VisualEnvironment::instance().palette().onAccentSoft();
                return look;
            },
            this);
        connect(m_trailing, &QAbstractButton::clicked, this, std::move(trailingAction));
        header->addWidget(m_trailing);
    }
    column->addLayout(header);

    m_content = new QVBoxLayout;
    m_content->setSpacing(11);
    column->addLayout(m_content);
    refresh();
}

void EditorCard::refresh()
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    m_heading->setText(Localization::instance().text(m_titleKey));
    QPalette colours = m_heading->palette();
    colours.setColor(QPalette::WindowText, palette.ink());
    m_heading->setPalette(colours);
    m_icon->update();
    if (m_trailing)
        m_trailing->refresh();
    update();
}

void EditorCard::paintEvent(QPaintEvent *)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette.line(), 1));
    p.setBrush(palette.card());
    p.drawRoundedRect(frame, 20, 20);
}
