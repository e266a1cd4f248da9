#include "QuorlinMac/entry/SessionBusWarmUp.h"

#include <QDBusConnection>

#include <system_error>

// The default connections are made once per process under a lock: whichever thread asks first
// connects while the other waits, and both get the same connection.
SessionBusWarmUp::SessionBusWarmUp()
{
    try {
        m_thread = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first user connects itself.
    }
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
