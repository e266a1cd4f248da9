#pragma once

#include <QString>

namespace TestSupport {
// Absolute path of a file under tests/fixtures.
QString fixturePath(const QString &relative);
}
