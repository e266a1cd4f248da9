#pragma once

#include <QString>

class CompactJsonWriter;
class JsonReader;

// The interface texts the widget face shows, in the application's language.
struct WidgetLabels {
    QString dayOne;
    QString dayOther;
    QString today;
    QString since;
    QString empty;
    QString next;

    static WidgetLabels localized(bool isChinese);

    void write(CompactJsonWriter &out) const;
    static WidgetLabels read(const JsonReader &in);

    friend bool operator==(const WidgetLabels &, const WidgetLabels &) = default;
};
