#include "QuorlinMac/entry/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

// The font database is filled once per process, under its own lock: whichever thread asks first
// fills it while the other waits. Font engines are kept per thread, so none are made here.
FontWarmUp::FontWarmUp() : m_thread([] { QFontDatabase::families(); }) {}

FontWarmUp::~FontWarmUp() { m_thread.join(); }
