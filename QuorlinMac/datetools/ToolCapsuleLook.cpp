#include "QuorlinMac/datetools/ToolCapsuleLook.h"

#include "Shared/art/ArtLibrary.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/tokens/VisualEnvironment.h"

namespace ToolCapsuleLook {

CapsuleLook base()
{
    CapsuleLook look;
    look.align = CapsuleLook::Align::leading;
    look.padH = 10;
    look.padV = 6;
    look.gap = 6;
    return look;
}

void setArt(CapsuleLook &look, const QString &artName)
{
    look.leadSide = 20;
    look.leadPainter = [artName](QPainter &painter, const QRectF &box) {
        if (const auto art = ArtLibrary::find(artName))
            ArtLibrary::paint(painter, box, *art, VisualEnvironment::instance().colorScheme());
    };
}

CapsuleButton *make(double pressedScale)
{
    auto *button = new CapsuleButton(pressedScale);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setLook(base());
    return button;
}

} // namespace ToolCapsuleLook
