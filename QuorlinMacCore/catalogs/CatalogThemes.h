#pragma once

#include <QString>

// What the catalogues ask of the theme registry.
namespace CatalogThemes {
// A theme id from a catalogue file is used only when the registry knows it (exact match).
bool isKnownThemeId(const QString &id);
// The registry's theme for a holiday of this (lower-cased regional) key.
QString holidayTheme(const QString &holidayKey);
bool isSolemn(const QString &holidayKey);
}
