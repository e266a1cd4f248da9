#include "QuorlinMac/window/DesktopEnvironment.h"

#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QPalette>

namespace DesktopEnvironment {

QPalette widgetPalette(const SurfacePalette &surface)
{
    QPalette palette;
    palette.setColor(QPalette::Window, surface.bg());
    palette.setColor(QPalette::WindowText, surface.ink());
    palette.setColor(QPalette::Base, surface.card());
    palette.setColor(QPalette::AlternateBase, surface.sunken());
    palette.setColor(QPalette::Text, surface.ink());
    palette.setColor(QPalette::PlaceholderText, surface.muted());
    palette.setColor(QPalette::Button, surface.card());
    palette.setColor(QPalette::ButtonText, surface.ink());
    palette.setColor(QPalette::ToolTipBase, surface.card());
    palette.setColor(QPalette::ToolTipText, surface.ink());
    palette.setColor(QPalette::Highlight, surface.accent());
    palette.setColor(QPalette::HighlightedText, surface.onAccent());
    palette.setColor(QPalette::Light, surface.card());
    palette.setColor(QPalette::Midlight, surface.line());
    palette.setColor(QPalette::Mid, surface.line());
    palette.setColor(QPalette::Dark, surface.muted());
    palette.setColor(QPalette::Disabled, QPalette::Text, surface.muted());
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, surface.muted());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, surface.muted());
    return palette;
}

void apply(DesktopModel &model)
{
    Typography::installApplicationFont();
    const auto sync = [&model] {
        Localization::instance().setSystemLocale(model.environment().systemLocale);
        Localization::instance().setLanguageSetting(model.settings().language);
        VisualEnvironment::instance().setAppearance(model.settings().appearance);
        QApplication::setPalette(widgetPalette(VisualEnvironment::instance().palette()));
    };
    sync();
    QObject::connect(&model, &DesktopModel::settingsChanged, &model, sync);
    QObject::connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, &model,
                     [] { QApplication::setPalette(widgetPalette(VisualEnvironment::instance().palette())); });
}

} // namespace DesktopEnvironment
