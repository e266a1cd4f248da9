#pragma once

#include <thread>

// Connects to the desktop session's message bus on a thread of its own, so that the window's
// appearance, which asks the desktop's preferences over it, finds the connection made: without
// a bus address in the environment, connecting starts a bus first, which takes a while. Made once
// the application object exists, and gone before it is: it waits for its thread.
class SessionBusWarmUp
{
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

private:
    std::thread m_thread;
};
