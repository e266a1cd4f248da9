#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

// The application's preference store: one INI file whose keys ("mac.settings", …) hold JSON text,
// strings or string lists. Tests point it at a temporary file.
class UserDefaults {
public:
    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    // The per-user store of the running application.
    static std::unique_ptr<UserDefaults> standard();

    QString filePath() const;

    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QStringList> stringList(const QString &key) const;
    bool contains(const QString &key) const;

    // Each write reaches the disk before it returns; false when the store could not be written.
    bool setData(const QString &key, const QByteArray &value);
    bool setString(const QString &key, const QString &value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);

private:
    bool flush();
    std::unique_ptr<QSettings> m_settings;
};
