#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QObject>

#include <optional>

class DesktopPreferences;

// What every view reads from its surroundings: the colour scheme (the appearance setting, or the
// desktop's when it says "system") and whether motion is reduced. Views repaint on its signals.
class VisualEnvironment : public QObject
{
    Q_OBJECT
public:
    static VisualEnvironment &instance();

    // "light", "warmDark", or anything else to follow the desktop.
    void setAppearance(const QString &appearance);
    QString appearance() const { return m_appearance; }

    ColorScheme colorScheme() const;
    SurfacePalette palette() const { return {colorScheme()}; }

    bool reduceMotion() const;
    // Forces reduce motion on or off (tests, previews); nullopt follows the desktop.
    void setReduceMotionOverride(std::optional<bool> reduce);

    DesktopPreferences &desktop();

signals:
    void colorSchemeChanged();
    void reduceMotionChanged();

private:
    VisualEnvironment();
    void notify(ColorScheme schemeBefore, bool reduceBefore);

    QString m_appearance = QStringLiteral("system");
    std::optional<bool> m_reduceOverride;
    DesktopPreferences *m_desktop = nullptr;
};
