#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Reads the system's fonts on a thread of its own while the main thread starts the application:
// the font configuration at once, Qt's font database once the application object exists, so that
// the window's first text measurement finds them read. Made before the application object;
// wait() returns once the thread is done, and must be called before that object goes.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp(); // waits
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void applicationMade(); // Qt's font database may be filled now
    void wait();            // without applicationMade() first, it is left alone

private:
    void release(bool fill);

    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_decided = false, m_fill = false;
    std::thread m_thread; // last: it uses the rest
};
