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
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

StorageError::StorageError(const QString &message) : std::runtime_error(message.toStdString()) {}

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

namespace {

// Elements that do not decode are kept as their own compact text, so they can be set aside.
void decodeElement(const QJsonValue &element, DecodedMomentList &result)
{
    try {
        result.moments.append(Moment::fromJson(element));
    } catch (const JsonDecodeError &) {
        result.unreadableElements.append(element.isObject()
                                             ? QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(QJsonArray{element}).toJson(QJsonDocument::Compact));
    }
}

DecodedMomentList decodeWhole(const QByteArray &json)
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
    for (qsizetype i = 0; i < array.size(); ++i)
        decodeElement(array.at(i), result);
    return result;
}

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where each element of a top-level JSON array lies ([begin, end) without the separators), found
// by brackets and quotes alone; nothing when the text is not shaped like one array. Whether each
// element is valid JSON is left to the parser.
std::optional<QList<std::pair<qsizetype, qsizetype>>> topLevelElements(const QByteArray &json)
{
    const char *data = json.constData();
    const qsizetype size = json.size();
    qsizetype at = 0;
    while (at < size && isJsonSpace(data[at]))
        ++at;
    if (at == size || data[at] != '[')
        return std::nullopt;
    QList<std::pair<qsizetype, qsizetype>> elements;
    qsizetype start = ++at;
    int depth = 0;
    bool inString = false;
    for (; at < size; ++at) {
        const char c = data[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || (c == ']' && depth > 0)) {
            if (--depth < 0)
                return std::nullopt;
        } else if (depth == 0 && (c == ',' || c == ']')) {
            elements.append({start, at});
            start = at + 1;
            if (c == ']')
                break;
        }
    }
    if (at >= size)
        return std::nullopt;
    for (++at; at < size; ++at)
        if (!isJsonSpace(data[at]))
            return std::nullopt;
    return elements;
}

// A long list is parsed in contiguous runs of elements, each run as an array of its own, by this
// thread and a few helpers taking the next run as they come free (a helper the machine leaves
// waiting holds up at most the run it took); the runs' results joined in order are what one parse of
// the whole gives. Anything unusual (a run that does not parse into exactly its elements) leaves the
// decision to the whole parse.
std::optional<DecodedMomentList> decodeInRuns(const QByteArray &json, int helpers)
{
    constexpr qsizetype runLength = 400;
    const auto elements = topLevelElements(json);
    if (!elements || elements->size() < 2 * runLength)
        return std::nullopt;
    struct Run {
        qsizetype first = 0, count = 0;
        DecodedMomentList decoded;
        bool failed = false;
    };
    std::vector<Run> runs;
    for (qsizetype first = 0; first < elements->size(); first += runLength)
        runs.push_back(Run{first, std::min(runLength, elements->size() - first), {}, false});
    const auto decodeRun = [&json, &elements](Run &run) {
        try {
            const qsizetype begin = elements->at(run.first).first;
            const qsizetype end = elements->at(run.first + run.count - 1).second;
            QByteArray text;
            text.reserve(end - begin + 2);
            text.append('[').append(json.constData() + begin, end - begin).append(']');
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
            if (parseError.error != QJsonParseError::NoError || !document.isArray()
                || document.array().size() != run.count) {
                run.failed = true;
                return;
            }
            const QJsonArray array = document.array();
            run.decoded.moments.reserve(array.size());
            for (qsizetype i = 0; i < array.size(); ++i)
                decodeElement(array.at(i), run.decoded);
        } catch (...) {
            run.failed = true;
        }
    };
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t r = next++; r < runs.size(); r = next++)
            decodeRun(runs[r]);
    };
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < helpers && size_t(i + 1) < runs.size(); ++i)
            workers.emplace_back(work);
        work();
    }
    DecodedMomentList result;
    result.moments.reserve(elements->size());
    for (Run &run : runs) {
        if (run.failed)
            return std::nullopt;
        result.moments.append(std::move(run.decoded.moments));
        result.unreadableElements.append(std::move(run.decoded.unreadableElements));
    }
    return result;
}

} // namespace

DecodedMomentList decodeList(const QByteArray &json)
{
    // A short list is parsed at once sooner than helpers start.
    const int helpers = std::min(QThread::idealThreadCount() - 1, 3);
    if (helpers > 0)
        if (auto decoded = decodeInRuns(json, helpers))
            return std::move(*decoded);
    return decodeWhole(json);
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
        const auto match =
            std::find_if(generated.begin(), generated.end(), [&](const Moment &g) { return g.id == moment.id; });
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
