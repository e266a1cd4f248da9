#include "tests/support/TestSupport.h"

#include <QDir>

QString TestSupport::fixturePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("QUORLIN_FIXTURES", QStringLiteral(QUORLIN_FIXTURES_DIR))).filePath(relative);
}
