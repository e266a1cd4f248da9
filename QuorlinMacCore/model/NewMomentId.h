#pragma once

#include <QString>

// A fresh random (version 4) UUID in upper-case text, the identifier of a newly created moment.
// Ids only need to be unique, not secret: they come from the seeded global generator rather than
// the operating system's entropy source, which costs microseconds per call on some machines.
QString newMomentId();
