#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The icon tables staged into the resource beside the Phosphor SVGs (":/phosphor/symbols.tsv",
// ":/phosphor/motifs.tsv"): one row a line, fields split at tabs.
namespace IconTable {
// The rows of a table, blank lines and "#" comments skipped; none when the resource is missing.
QList<QStringList> rows(const QString &resourcePath);
}
