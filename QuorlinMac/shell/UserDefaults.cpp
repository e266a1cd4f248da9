#include "shell/UserDefaults.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

UserDefaults::UserDefaults(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

std::unique_ptr<UserDefaults> UserDefaults::standard()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return std::make_unique<UserDefaults>(QDir(folder).filePath(QStringLiteral("defaults.ini")));
}

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}

bool UserDefaults::contains(const QString &key) const
{
    return m_settings->contains(key);
}

std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toUtf8();
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

std::optional<QStringList> UserDefaults::stringList(const QString &key) const
{
    // Lists are kept as JSON text so that an empty list and a one-element list stay distinct in INI.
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
    m_settings->setValue(key, QString::fromUtf8(value));
    return flush();
}

bool UserDefaults::setString(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    return flush();
}

bool UserDefaults::setStringList(const QString &key, const QStringList &value)
{
    return setData(key, QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact));
}

bool UserDefaults::remove(const QString &key)
{
    m_settings->remove(key);
    return flush();
}

bool UserDefaults::flush()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
