#include "QuorlinMac/explore/ExploreCapsuleLook.h"

#include "Shared/components/CapsuleButton.h"
#include "Shared/text/Typography.h"

namespace ExploreCapsuleLook {

CapsuleLook base()
{
    CapsuleLook look;
    look.font = Typography::font(TextStyle::caption, QFont::DemiBold, FontDesign::rounded);
    look.countFont = Typography::system(10, QFont::Bold, FontDesign::rounded);
    look.symbolSize = 11;
    look.symbolWeight = QFont::Bold;
    look.padH = 11;
    look.padV = 6;
    look.gap = 5;
    look.align = CapsuleLook::Align::leading;
    look.margin = 2;
    look.elides = true;
    look.reservesSymbolHeight = true;
    return look;
}

CapsuleButton *make(double pressedScale, QWidget *parent)
{
    auto *button = new CapsuleButton(pressedScale, parent);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setLook(base());
    return button;
}

} // namespace ExploreCapsuleLook
