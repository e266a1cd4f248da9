// What the menu-bar panel's controls do: everything goes through the model's operations; actions on
// one moment bring the main window forward first.
#include "QuorlinMac/menubar/MenuPopover.h"

#include "QuorlinMac/window/StageRules.h"
#include "QuorlinMacState/DesktopModel.h"

#include <QDateEdit>
#include <QLineEdit>

void MenuPopover::openMainWindow()
{
    if (m_openMainWindow)
        m_openMainWindow();
}

void MenuPopover::openMainWindowFor()
{
    openMainWindow();
    if (m_model.destination() != Destination::all)
        m_model.setDestination(Destination::all);
}

void MenuPopover::toggleArtwork()
{
    DesktopSettings settings = m_model.settings();
    settings.artwork = PopoverRules::toggledArtwork(settings.artwork);
    m_model.setSettings(settings);
}

void MenuPopover::shareFeatured()
{
    if (!m_content.featured)
        return;
    const Moment featured = *m_content.featured;
    openMainWindowFor();
    m_model.setShareTarget(StageRules::shareCopy(featured, m_model.calendar()));
}

void MenuPopover::togglePinFeatured()
{
    if (m_content.featured)
        m_model.togglePin(*m_content.featured);
}

void MenuPopover::stepPinned(int step)
{
    const int count = int(m_content.pinned.size());
    if (count == 0)
        return;
    const int index = step < 0 ? PopoverRules::previousIndex(m_content.activeIndex, count)
                               : PopoverRules::nextIndex(m_content.activeIndex, count);
    m_model.focusPinned(m_content.pinned.at(index));
}

void MenuPopover::add()
{
    // The main window's quick add builds the moment the same way; the panel never pins it and
    // tells nothing (no message).
    if (!m_quickTitle) // the static likeness has no field
        return;
    const QString line = m_quickTitle->text();
    const std::optional<Moment> moment =
        StageRules::quickAddMoment(line, QDateTime(m_quickDate->date(), m_quickTime, m_model.calendar().timeZone()),
                                   false, m_model.now(), m_model.calendar());
    if (moment)
        m_model.upsert(*moment);
    m_quickTitle->clear();
}
