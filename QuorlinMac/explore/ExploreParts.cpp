#include "QuorlinMac/explore/ExploreParts.h"

#include "QuorlinMac/explore/AdaptiveGridLayout.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/TextInk.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// The empty search result: a card with a magnifying glass and "No matching holidays".
class EmptyResults : public QWidget
{
public:
    explicit EmptyResults(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("explore-empty"));
        setMinimumHeight(42 * 2 + 70);
        setAccessibleName(Text::key(u"No matching holidays"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SurfacePalette palette = VisualEnvironment::instance().palette();
        p.setPen(Qt::NoPen);
        p.setBrush(palette.card());
        p.drawRoundedRect(rect(), 24, 24);
        const QFont font = Typography::font(TextStyle::headline, QFont::Bold, FontDesign::rounded);
        const double glyph = SystemSymbols::boxSide(28);
        const double textHeight = QFontMetricsF(font).height();
        const double top = (height() - glyph - 8 - textHeight) / 2;
        SystemSymbols::paintGlyph(p, {width() / 2.0, top + glyph / 2}, 28, u"magnifyingglass", palette.muted(),
                                  QFont::DemiBold);
        p.setFont(font);
        p.setPen(palette.ink());
        p.drawText(QRectF(0, top + glyph + 8, width(), textHeight), Qt::AlignCenter,
                   Text::key(u"No matching holidays"));
    }
};

} // namespace

namespace ExploreParts {

QColor strongAccent() { return QColor(0xFF, 0x6A, 0x45); }

QPixmap symbolPixmap(const QString &symbol, double size, const QColor &color, QFont::Weight weight)
{
    const double side = SystemSymbols::boxSide(size);
    QPixmap pixmap(QSize(int(std::ceil(side)), int(std::ceil(side))) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    SystemSymbols::paintGlyph(painter, {side / 2, side / 2}, size, symbol, color, weight);
    return pixmap;
}

QLabel *mutedText(const QString &text, double verticalPadding, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("explore-none"));
    TextInk::set(label, VisualEnvironment::instance().palette().muted());
    const int padding = int(std::lround(verticalPadding));
    label->setContentsMargins(0, padding, 0, padding);
    return label;
}

CapsuleLook chipLook(bool selected, bool region)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    CapsuleLook look = ExploreCapsuleLook::base();
    look.font = Typography::font(TextStyle::caption, selected ? QFont::Bold : QFont::DemiBold, FontDesign::rounded);
    look.countFont = Typography::system(10, QFont::Bold, FontDesign::rounded);
    look.padH = 11;
    look.padV = region ? 5 : 6;
    look.symbolSize = 11;
    if (region) {
        look.ink = selected ? palette.onAccentSoft() : palette.ink();
        look.fill = selected ? palette.accentSoft() : palette.card();
        look.border = selected ? Color::withOpacity(strongAccent(), 0.55) : palette.line();
    } else {
        look.ink = selected ? QColor(Qt::white) : palette.ink();
        look.fill = selected ? strongAccent() : palette.card();
        look.border = selected ? QColor(Qt::transparent) : palette.line();
    }
    return look;
}

QWidget *grid(int minimumColumnWidth, const QList<QWidget *> &cards)
{
    auto *widget = new QWidget;
    auto *layout = new AdaptiveGridLayout(minimumColumnWidth, 14, widget);
    for (QWidget *card : cards)
        layout->addWidget(card);
    return widget;
}

QWidget *emptyResults(QWidget *parent) { return new EmptyResults(parent); }

} // namespace ExploreParts
