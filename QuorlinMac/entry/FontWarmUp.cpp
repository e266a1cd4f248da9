#include "QuorlinMac/entry/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <system_error>

// The font database is filled once per process, under its own lock: whichever thread asks first
// fills it while the other waits. Font engines are kept per thread, so none are made here.
FontWarmUp::FontWarmUp()
{
    try {
        m_thread = std::thread([] { QFontDatabase::families(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first text measurement reads the fonts itself.
    }
}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
