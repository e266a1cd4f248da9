#pragma once

#include <QJsonObject>
#include <QString>

class JsonReader;

// The colours (#RRGGBB) and art name of one theme; also written into the widget snapshot.
struct WidgetTheme {
    QString soft;     // light background tint
    QString deep;     // strong accent on light backgrounds
    QString darkSoft; // background tint in the dark scheme
    QString darkText; // accent / text colour in the dark scheme
    QString primary;  // main colour
    QString art;      // art name that image names are built from

    friend bool operator==(const WidgetTheme &, const WidgetTheme &) = default;

    QJsonObject toJson() const;
    // All six keys required as strings; throws JsonDecodeError. Unknown keys are ignored.
    static WidgetTheme fromJson(const JsonReader &reader);
};

// The split-flap tile colours of one theme.
struct ThemeFlap {
    QString top;
    QString bottom;
    QString text;
    QString lip;

    friend bool operator==(const ThemeFlap &, const ThemeFlap &) = default;
};
