#include "QuorlinMac/window/PlaceholderPage.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/text/TextInk.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QLabel>

namespace {
QWidget *note()
{
    auto *label = new QLabel(Text::key(u"This page is coming soon."));
    label->setFont(Typography::font(TextStyle::body));
    TextInk::set(label, VisualEnvironment::instance().palette().muted());
    return label;
}
} // namespace

PlaceholderPage::PlaceholderPage(Destination destination, QWidget *parent)
    : WorkspacePage(Destinations::title(destination), true, note(), parent), m_destination(destination)
{
    setObjectName(QStringLiteral("page-") + Destinations::rawValue(destination));
}
