#include "QuorlinMac/editor/EditorLook.h"

#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QLabel>

namespace EditorLook {

QFont caption(QFont::Weight weight) { return Typography::font(TextStyle::caption, weight, FontDesign::rounded); }

QFont caption2(QFont::Weight weight) { return Typography::font(TextStyle::caption2, weight, FontDesign::rounded); }

QFont subheadline(QFont::Weight weight)
{
    return Typography::font(TextStyle::subheadline, weight, FontDesign::rounded);
}

void setInk(QLabel *label, const QColor &colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

QString fieldStyleSheet(const QString &widgetClass, const SurfacePalette &palette, int paddingV, int paddingH)
{
    // The 2-point border is always there (transparent at rest), so focusing moves no text.
    return QStringLiteral("%1 { background: %2; color: %3; border: 2px solid transparent; border-radius: 12px;"
                          " padding: %4px %5px; } %1:focus { border-color: %6; }")
        .arg(widgetClass, palette.sunken().name(), palette.ink().name())
        .arg(paddingV - 2)
        .arg(paddingH - 2)
        .arg(accent.name());
}

} // namespace EditorLook
