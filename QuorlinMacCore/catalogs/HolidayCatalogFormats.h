#pragma once

#include "QuorlinMacCore/catalogs/HolidayTypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The records of the holiday catalogue files, read strictly as the text is read: a fault of the text, a
// missing required key or a value of another type fails the whole file with JsonDecodeError; unknown keys
// are ignored; of equal keys the last counts; integers are 64-bit.

// Stored as its integer value; any other value fails the file.
enum class HolidayFlag : int { observance = 0, publicHoliday = 1, dayOff = 2, workingDay = 3 };

// One dated row of holidays.json, a JSON array read by position: monthDay, key, flag, [estimated].
struct HolidayRow {
    QString monthDay; // "MMDD"
    QString key;      // "rest" marks rows that only state a day off or a working day
    HolidayFlag flag = HolidayFlag::observance;
    bool estimated = false;
};

// holidays.json
struct HolidayPayload {
    qint64 schema = 0;
    qint64 rev = 0;
    QString generated;
    QList<qint64> years;            // first and last year
    QHash<QString, qint64> estFrom; // country → first estimated year
    QHash<QString, QString> sources;
    QHash<QString, QString> flags;
    QHash<QString, QHash<QString, QList<HolidayRow>>> regions; // country → year text → rows

    // Decodes without the schema rules (those are HolidayCatalog::decodeAndValidateHolidays).
    static HolidayPayload decode(const QByteArray &json);
};

// names.json
struct HolidayLabels {
    std::optional<qint64> schema;
    std::optional<qint64> rev;
    QHash<QString, QStringList> names; // key → [Chinese title, English title]

    static HolidayLabels decode(const QByteArray &json);
};

// regions.json
struct HolidayRegionsPayload {
    struct GroupEntry {
        QString zhHans;
        QString en;
        friend bool operator==(const GroupEntry &, const GroupEntry &) = default;
    };
    qint64 schema = 0;
    qint64 rev = 0;
    QHash<QString, GroupEntry> groups;
    QList<HolidayRegionOption> regions;

    static HolidayRegionsPayload decode(const QByteArray &json);
};

// themes.json and themes-studio.json
struct HolidayThemesPayload {
    struct StudioExtension {
        qint64 schema = 0;
        QHash<QString, HolidayStudioVisual> visuals;
        QHash<QString, QString> bindings; // holiday key → visual id
    };
    qint64 schema = 0;
    qint64 rev = 0;
    QHash<QString, QString> overrides; // regional or plain holiday key → theme id
    std::optional<StudioExtension> studio;

    static HolidayThemesPayload decode(const QByteArray &json);
};
