#include "QuorlinMacState/MomentStorage.h"

#include "QuorlinMacCore/common/CompactJsonWriter.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/common/PrivateFiles.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/WallTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

StorageError::StorageError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QByteArray MomentSnapshotFile::toJson() const
{
    CompactJsonWriter out(qsizetype(moments.size()) * 320 + 64);
    out.beginObject();
    out.key("moments");
    MomentStorage::writeList(out, moments);
    out.key("samples");
    out.beginArray();
    for (const QString &id : MomentStorage::sortedIds(samples))
        out.value(id);
    out.endArray();
    out.endObject();
    return out.take();
}

MomentSnapshotFile MomentSnapshotFile::fromJson(const QByteArray &json)
{
    const JsonReader reader = JsonReader::parse(json);
    MomentSnapshotFile file;
    const QJsonArray moments = reader.array(QStringLiteral("moments"));
    file.moments.reserve(moments.size());
    for (qsizetype i = 0; i < moments.size(); ++i)
        file.moments.append(Moment::fromJson(moments.at(i), InstantCoding::secondsSinceReferenceDate,
                                             QStringLiteral("moments[%1]").arg(i)));
    const QJsonArray samples = reader.array(QStringLiteral("samples"));
    for (qsizetype i = 0; i < samples.size(); ++i)
        file.samples.insert(JsonValues::toString(samples.at(i), QStringLiteral("samples[%1]").arg(i)));
    return file;
}

namespace MomentStorage {

void writeList(CompactJsonWriter &out, const QList<Moment> &moments)
{
    out.beginArray();
    for (const Moment &moment : moments)
        moment.writeJson(out);
    out.endArray();
}

QByteArray encodeList(const QList<Moment> &moments)
{
    CompactJsonWriter out(qsizetype(moments.size()) * 320 + 2);
    writeList(out, moments);
    return out.take();
}

DecodedMomentList decodeList(const QByteArray &json)
{
    DecodedMomentList result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
        result.wholeValueUnreadable = true;
        return result;
    }
    const QJsonArray array = document.array();
    result.moments.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        try {
            result.moments.append(Moment::fromJson(array.at(i)));
        } catch (const JsonDecodeError &) {
            const QJsonValue element = array.at(i);
            result.unreadableElements.append(
                element.isObject() ? QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact)
                                   : QJsonDocument(QJsonArray{element}).toJson(QJsonDocument::Compact));
        }
    }
    return result;
}

QStringList sortedIds(const QSet<QString> &ids)
{
    QStringList list(ids.begin(), ids.end());
    std::sort(list.begin(), list.end());
    return list;
}

QString accountFilePath(const QString &syncFolder, const QString &accountKey)
{
    return QDir(syncFolder).filePath(accountKey + QStringLiteral(".moments.json"));
}

std::optional<MomentSnapshotFile> loadAccountFile(const QString &path)
{
    if (PrivateFiles::isMissing(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(QStringLiteral("Could not read %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw StorageError(QStringLiteral("Could not read %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    try {
        return MomentSnapshotFile::fromJson(bytes);
    } catch (const JsonDecodeError &error) {
        throw StorageError(QStringLiteral("The saved moments of this account could not be read (%1: %2).")
                               .arg(error.path().isEmpty() ? QStringLiteral("file") : error.path(), error.problem()));
    }
}

void writeAccountFile(const QString &path, const MomentSnapshotFile &snapshot)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!PrivateFiles::makeFolder(folder))
        throw StorageError(QStringLiteral("Could not create the folder %1.").arg(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw StorageError(QStringLiteral("Could not save the moments: %1").arg(file.errorString()));
    const QByteArray bytes = snapshot.toJson();
    if (file.write(bytes) != bytes.size() || !PrivateFiles::commit(file))
        throw StorageError(QStringLiteral("Could not save the moments: %1").arg(file.errorString()));
}

namespace {

QDateTime addDaysKeepingTime(const QDateTime &now, int days, const CivilCalendar &calendar)
{
    const QDate day = calendar.date(now).addDays(days);
    const QTime clock = now.toTimeZone(calendar.timeZone()).time();
    return wallTime(day, clock, calendar).value_or(now);
}

Moment demo(const char *id, const char *title, EventType type, const QDateTime &date)
{
    Moment moment;
    moment.id = QString::fromUtf8(id);
    moment.title = QString::fromUtf8(title);
    moment.type = type;
    moment.date = date;
    moment.direction = Direction::countdown;
    moment.calendarSystem = CalendarSystem::gregorian;
    moment.allDay = true;
    return moment;
}

QDateTime nextChristmas(const QDateTime &now, const CivilCalendar &calendar)
{
    const QDate today = calendar.date(now);
    for (int year = today.year(); year <= today.year() + 1; ++year) {
        const QDateTime start = calendar.startOfDay(QDate(year, 12, 25));
        if (start.isValid() && start > now)
            return start;
    }
    return addDaysKeepingTime(now, 70, calendar);
}

} // namespace

QList<Moment> demos(const QDateTime &now, const CivilCalendar &calendar)
{
    Moment paris = demo("demo-paris", "Paris Vacation", EventType::travel, addDaysKeepingTime(now, 43, calendar));
    paris.pinned = true;
    Moment mom = demo("demo-mom", "Mom's 60th Birthday", EventType::birthday, addDaysKeepingTime(now, 61, calendar));
    mom.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
    Moment wedding = demo("demo-wedding", "Our Wedding", EventType::wedding, addDaysKeepingTime(now, 95, calendar));
    Moment christmas = demo("demo-christmas", "Christmas Day", EventType::holiday, nextChristmas(now, calendar));
    christmas.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
    christmas.themeId = QStringLiteral("christmas");
    return {paris, mom, wedding, christmas};
}

QStringList untouchedSamples(const QList<Moment> &list, const QDateTime &now, const CivilCalendar &calendar)
{
    const QList<Moment> generated = demos(now, calendar);
    QStringList result;
    for (const Moment &moment : list) {
        const auto match = std::find_if(generated.begin(), generated.end(),
                                        [&](const Moment &g) { return g.id == moment.id; });
        if (match == generated.end())
            continue;
        Moment copy = moment;
        copy.date = match->date;
        if (match->pinned)
            copy.pinned = true;
        if (copy == *match)
            result.append(moment.id);
    }
    return result;
}

} // namespace MomentStorage
