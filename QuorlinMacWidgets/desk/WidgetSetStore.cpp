#include "QuorlinMacWidgets/desk/WidgetSetStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr qint64 largestFile = 1 << 20;

bool makePrivateFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}

WidgetSetStore::WidgetSetStore(QString path) : m_path(std::move(path)) {}

QString WidgetSetStore::defaultPath()
{
    // ~/.config/Quorlin/QuorlinMacWidgets/widgets.json, whatever the running program is called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quorlin/QuorlinMacWidgets/widgets.json");
}

QList<WidgetPlacement> WidgetSetStore::load()
{
    m_notice.clear();
    QFile file(m_path);
    if (!file.exists())
        return {};
    bool readable = false;
    QList<WidgetPlacement> placements;
    if (file.open(QIODevice::ReadOnly) && file.size() <= largestFile) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.read(largestFile), &parseError);
        const QJsonValue list = document.object().value(QStringLiteral("widgets"));
        if (parseError.error == QJsonParseError::NoError && document.isObject() && list.isArray()) {
            readable = true;
            for (const QJsonValue &entry : list.toArray()) {
                const auto placement = entry.isObject() ? WidgetPlacement::fromJson(entry.toObject()) : std::nullopt;
                if (!placement) {
                    readable = false;
                    break;
                }
                placements.append(*placement);
            }
        }
    }
    file.close();
    if (readable)
        return placements;

    const QString aside = m_path + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (QFile::rename(m_path, aside)) {
        m_notice = QStringLiteral("The kept widgets could not be read; the file was kept as %1.").arg(aside);
    } else {
        m_writable = false;
        m_notice = QStringLiteral("The kept widgets could not be read and the file could not be kept aside; "
                                  "it is left as it is and changes are not kept: %1")
                       .arg(m_path);
    }
    return {};
}

bool WidgetSetStore::save(const QList<WidgetPlacement> &placements, QString *error)
{
    if (!m_writable) {
        if (error)
            *error = m_notice;
        return false;
    }
    if (!makePrivateFolder(QFileInfo(m_path).absolutePath())) {
        if (error)
            *error = QStringLiteral("Cannot create the folder of %1.").arg(m_path);
        return false;
    }
    QJsonArray list;
    for (const WidgetPlacement &placement : placements)
        list.append(placement.toJson());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("widgets"), list}}).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
