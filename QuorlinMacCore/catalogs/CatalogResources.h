#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The catalogue files shipped with the core library, looked up by resource name, extension and
// optional subfolder. They live under a root folder: the compiled-in resources by default; tests point
// it at a fixture folder.
namespace CatalogResources {
QString defaultRoot(); // ":/catalogs"
QString root();
void setRoot(const QString &root);
void resetRoot();

// Path of the resource when it exists.
std::optional<QString> find(const QString &name, const QString &extension, const QString &subfolder = {});
// Reads a whole file; throws CatalogReadError when it exists but cannot be read.
QByteArray read(const QString &path);
// The bytes of a resource, or nothing when it is missing or unreadable.
std::optional<QByteArray> readIfPresent(const QString &name, const QString &extension, const QString &subfolder = {});
}
