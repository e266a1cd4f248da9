#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include <optional>

// The desktop's appearance wishes, read from the XDG desktop portal's settings over D-Bus:
// org.freedesktop.appearance color-scheme (1 dark, 2 light, 0 no preference) and
// org.gnome.desktop.interface enable-animations. Without a portal, or with no preference, the
// colour scheme follows the lightness of the application palette's window colour.
class DesktopPreferences : public QObject
{
    Q_OBJECT
public:
    explicit DesktopPreferences(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    ColorScheme colorScheme() const;
    std::optional<ColorScheme> portalColorScheme() const { return m_portalScheme; }
    // False when the desktop asks for no animations.
    bool animationsEnabled() const { return m_animations.value_or(true); }

    static std::optional<ColorScheme> schemeFromPortalValue(const QVariant &value);

signals:
    void colorSchemeChanged();
    void animationsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &ns, const QString &key, bool legacyMethod);
    void apply(const QString &ns, const QString &key, const QVariant &value);

    QDBusConnection m_bus;
    std::optional<ColorScheme> m_portalScheme;
    std::optional<bool> m_animations;
    ColorScheme m_lastScheme = ColorScheme::light;
};
