#include "Shared/tokens/DesktopPreferences.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNs = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString interfaceNs = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

// Read() wraps the value in one more variant than ReadOne().
QVariant unwrap(QVariant value)
{
    for (int depth = 0; depth < 4 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

ColorScheme paletteScheme()
{
    if (!qGuiApp)
        return ColorScheme::light;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128 ? ColorScheme::dark
                                                                                : ColorScheme::light;
}

} // namespace

DesktopPreferences::DesktopPreferences(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    m_lastScheme = colorScheme();
    if (qGuiApp)
        qGuiApp->installEventFilter(this);
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(appearanceNs, colorSchemeKey, false);
    read(interfaceNs, animationsKey, false);
}

ColorScheme DesktopPreferences::colorScheme() const { return m_portalScheme.value_or(paletteScheme()); }

std::optional<ColorScheme> DesktopPreferences::schemeFromPortalValue(const QVariant &value)
{
    bool ok = false;
    const uint number = unwrap(value).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    if (number == 1)
        return ColorScheme::dark;
    if (number == 2)
        return ColorScheme::light;
    return std::nullopt;
}

void DesktopPreferences::read(const QString &ns, const QString &key, bool legacyMethod)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                       legacyMethod ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
    call << ns << key;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, ns, key, legacyMethod] {
        watcher->deleteLater();
        QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isError()) {
            // Portals older than version 2 have only Read().
            if (!legacyMethod && reply.error().type() == QDBusError::UnknownMethod)
                read(ns, key, true);
            return;
        }
        apply(ns, key, reply.argumentAt<0>().variant());
    });
}

void DesktopPreferences::onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
{
    apply(ns, key, value.variant());
}

void DesktopPreferences::apply(const QString &ns, const QString &key, const QVariant &value)
{
    if (ns == appearanceNs && key == colorSchemeKey) {
        m_portalScheme = schemeFromPortalValue(value);
        const ColorScheme now = colorScheme();
        if (now != m_lastScheme) {
            m_lastScheme = now;
            emit colorSchemeChanged();
        }
    } else if (ns == interfaceNs && key == animationsKey) {
        const QVariant plain = unwrap(value);
        if (plain.typeId() != QMetaType::Bool)
            return;
        const bool before = animationsEnabled();
        m_animations = plain.toBool();
        if (animationsEnabled() != before)
            emit animationsChanged();
    }
}

bool DesktopPreferences::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) {
        const ColorScheme now = colorScheme();
        if (now != m_lastScheme) {
            m_lastScheme = now;
            emit colorSchemeChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}
