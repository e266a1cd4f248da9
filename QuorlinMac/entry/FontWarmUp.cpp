#include "QuorlinMac/entry/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <system_error>

// The font configuration (its files parsed) is fontconfig's own, for the whole process: Qt's
// reading of the fonts finds it made. Qt's font database is filled once per process under its own
// lock: whichever thread asks first fills it while the other waits. Font engines are kept per
// thread, so none are made here.
FontWarmUp::FontWarmUp()
{
    try {
        m_thread = std::thread([this] {
            FcInit();
            std::unique_lock lock(m_mutex);
            m_released.wait(lock, [this] { return m_decided; });
            const bool fill = m_fill;
            lock.unlock();
            if (fill)
                QFontDatabase::families();
        });
    } catch (const std::system_error &) {
        // No thread to be had: the first text measurement reads the fonts itself.
    }
}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::release(bool fill)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_decided)
            return;
        m_decided = true;
        m_fill = fill;
    }
    m_released.notify_one();
}

void FontWarmUp::applicationMade() { release(true); }

void FontWarmUp::wait()
{
    release(false);
    if (m_thread.joinable())
        m_thread.join();
}
