#include "QuorlinMac/explore/ExploreSearchBar.h"

#include "QuorlinMac/explore/ExploreParts.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/FocusRing.h"
#include "Shared/text/TextInk.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {
QString prompt() { return Text::key(u"Search public events & holidays across 68 regions"); }
} // namespace

ExploreSearchBar::ExploreSearchBar(bool still, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("explore-search"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(9);
    m_glass = new QLabel(this);
    m_glass->setObjectName(QStringLiteral("explore-search-glass"));
    row->addWidget(m_glass);
    const QFont font = Typography::font(TextStyle::subheadline, std::nullopt, FontDesign::rounded);
    if (still) {
        m_still = new QLabel(prompt(), this);
        m_still->setFont(font);
        row->addWidget(m_still, 1);
        return;
    }
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("explore-search-field"));
    m_field->setFrame(false);
    m_field->setFont(font);
    // As tall as its line: the style's frameless field adds room the capsule already gives.
    m_field->setFixedHeight(QFontMetrics(font).height() + 2);
    m_field->setPlaceholderText(prompt());
    m_field->setAccessibleName(prompt());
    FocusKeys::setKey(m_field, QStringLiteral("explore:search"));
    row->addWidget(m_field, 1);
    connect(m_field, &QLineEdit::textEdited, this, &ExploreSearchBar::edited);
    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("explore-search-clear"));
    m_clear->setAutoRaise(true);
    m_clear->setAccessibleName(Text::key(u"Clear Search"));
    m_clear->setToolTip(Text::key(u"Clear Search"));
    m_clear->setFocusPolicy(Qt::StrongFocus);
    m_clear->setCursor(Qt::PointingHandCursor);
    FocusRing::decorate(m_clear, 10);
    m_clear->hide();
    connect(m_clear, &QToolButton::clicked, this, &ExploreSearchBar::cleared);
    row->addWidget(m_clear);
}

void ExploreSearchBar::showQuery(const QString &text)
{
    if (m_field && m_field->text() != text)
        m_field->setText(text);
    if (m_clear)
        m_clear->setVisible(!text.isEmpty());
}

void ExploreSearchBar::restyle()
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    m_glass->setPixmap(ExploreParts::symbolPixmap(QStringLiteral("magnifyingglass"), 13, palette.muted()));
    if (m_field) {
        QPalette colours = m_field->palette();
        colours.setColor(QPalette::Base, Qt::transparent);
        colours.setColor(QPalette::Text, palette.ink());
        colours.setColor(QPalette::PlaceholderText, palette.muted());
        m_field->setPalette(colours);
        m_field->setPlaceholderText(prompt());
        m_field->setAccessibleName(prompt());
    }
    if (m_still) {
        m_still->setText(prompt());
        TextInk::set(m_still, palette.muted());
    }
    if (m_clear)
        m_clear->setIcon(QIcon(ExploreParts::symbolPixmap(QStringLiteral("xmark.circle.fill"), 13, palette.muted())));
}

// The capsule behind the row.
void ExploreSearchBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette.line(), 1));
    p.setBrush(palette.card());
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}
