#include "QuorlinMacState/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

UserDefaults::UserDefaults(const QString &folder)
    : m_folder(folder)
{
}

std::unique_ptr<UserDefaults> UserDefaults::standard()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return std::make_unique<UserDefaults>(QDir(config).filePath(QStringLiteral("defaults")));
}

bool UserDefaults::isValidKey(const QString &key)
{
    if (key.isEmpty() || key.size() > 200 || key.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : key) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-')
            && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

QString UserDefaults::pathOf(const QString &key) const
{
    return QDir(m_folder).filePath(key);
}

bool UserDefaults::contains(const QString &key) const
{
    return data(key).has_value();
}

std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    if (!isValidKey(key))
        return std::nullopt;
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd())
        return *cached;
    QFile file(pathOf(key));
    std::optional<QByteArray> value;
    if (file.open(QIODevice::ReadOnly))
        value = file.readAll();
    m_cache.insert(key, value);
    return value;
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    const auto bytes = data(key);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

std::optional<QStringList> UserDefaults::stringList(const QString &key) const
{
    const std::optional<QByteArray> text = data(key);
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*text);
    if (!document.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &value : document.array()) {
        if (!value.isString())
            return std::nullopt;
        list.append(value.toString());
    }
    return list;
}

bool UserDefaults::setData(const QString &key, const QByteArray &value)
{
    if (!isValidKey(key))
        return false;
    if (!QDir().mkpath(m_folder))
        return false;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile file(pathOf(key));
    if (!file.open(QIODevice::WriteOnly) || file.write(value) != value.size() || !file.commit())
        return false;
    m_cache.insert(key, value);
    return true;
}

bool UserDefaults::setString(const QString &key, const QString &value)
{
    return setData(key, value.toUtf8());
}

bool UserDefaults::setStringList(const QString &key, const QStringList &value)
{
    return setData(key, QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact));
}

bool UserDefaults::remove(const QString &key)
{
    if (!isValidKey(key))
        return false;
    QFile file(pathOf(key));
    if (file.exists() && !file.remove())
        return false;
    m_cache.insert(key, std::nullopt);
    return true;
}
