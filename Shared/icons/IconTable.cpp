#include "Shared/icons/IconTable.h"

#include <QFile>

QList<QStringList> IconTable::rows(const QString &resourcePath)
{
    QList<QStringList> out;
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        out.append(line.split(u'\t'));
    }
    return out;
}
