#pragma once

#include <QStringView>

#include <span>

// The interface strings. One row per key; adding a key is adding one row to StringTable.cpp.
namespace StringTable {

struct Row
{
    const char16_t *key;
    const char16_t *english; // nullptr: the key is the English text
    const char16_t *simplifiedChinese;
};

std::span<const Row> rows();

} // namespace StringTable
