#pragma once

#include <thread>

// Reads the system's fonts (the font configuration and Qt's font database) on a thread of its own
// while the main thread starts the model, so that the window's first text measurement finds them
// read. Made once the application object exists, and gone before it is: it waits for its thread.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};
