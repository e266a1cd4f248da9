#include "Shared/tokens/VisualEnvironment.h"

#include "Shared/tokens/DesktopPreferences.h"

VisualEnvironment &VisualEnvironment::instance()
{
    static VisualEnvironment *environment = new VisualEnvironment;
    return *environment;
}

VisualEnvironment::VisualEnvironment()
{
    const QByteArray reduce = qgetenv("QUORLIN_REDUCE_MOTION");
    if (!reduce.isEmpty())
        m_reduceOverride = reduce != "0";
}

DesktopPreferences &VisualEnvironment::desktop()
{
    if (!m_desktop) {
        m_desktop = new DesktopPreferences(QDBusConnection::sessionBus(), this);
        connect(m_desktop, &DesktopPreferences::colorSchemeChanged, this, [this] {
            if (m_appearance != u"light" && m_appearance != u"warmDark")
                emit colorSchemeChanged();
        });
        connect(m_desktop, &DesktopPreferences::animationsChanged, this, [this] {
            if (!m_reduceOverride)
                emit reduceMotionChanged();
        });
    }
    return *m_desktop;
}

void VisualEnvironment::setAppearance(const QString &appearance)
{
    const ColorScheme before = colorScheme();
    m_appearance = appearance;
    notify(before, reduceMotion());
}

ColorScheme VisualEnvironment::colorScheme() const
{
    if (m_appearance == u"light")
        return ColorScheme::light;
    if (m_appearance == u"warmDark")
        return ColorScheme::dark;
    return const_cast<VisualEnvironment *>(this)->desktop().colorScheme();
}

bool VisualEnvironment::reduceMotion() const
{
    if (m_reduceOverride)
        return *m_reduceOverride;
    return !const_cast<VisualEnvironment *>(this)->desktop().animationsEnabled();
}

void VisualEnvironment::setReduceMotionOverride(std::optional<bool> reduce)
{
    const bool before = reduceMotion();
    m_reduceOverride = reduce;
    notify(colorScheme(), before);
}

void VisualEnvironment::notify(ColorScheme schemeBefore, bool reduceBefore)
{
    if (colorScheme() != schemeBefore)
        emit colorSchemeChanged();
    if (reduceMotion() != reduceBefore)
        emit reduceMotionChanged();
}
