#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The application's preference store: a private folder with one file per key ("mac.settings",
// "mac.moments", …), each holding the key's JSON text or plain text. One file per key keeps a
// settings change from rewriting the whole moment list, and each file is replaced atomically.
// Tests point it at a temporary folder.
class UserDefaults
{
public:
    explicit UserDefaults(const QString &folder);
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    // The per-user store of the running application.
    static std::unique_ptr<UserDefaults> standard();

    QString folder() const { return m_folder; }

    // Nothing when the key is not stored or its file cannot be read; isUnreadable() tells the two apart.
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QStringList> stringList(const QString &key) const; // stored as a JSON array
    bool contains(const QString &key) const;
    // The key's file is there but cannot be read (no permission, a folder, a looping link). Such a
    // file is never written over: setData() fails until it has been moved away.
    bool isUnreadable(const QString &key) const;
    QString readProblem(const QString &key) const; // the file system's wording, empty when readable
    QString filePath(const QString &key) const;
    // Forgets what was read of the key, so the next read looks at the disk again.
    void reload(const QString &key);

    // Each write reaches the disk (owner-only) before it returns; false when it could not be
    // written (the previous value then stays, on disk and here).
    bool setData(const QString &key, const QByteArray &value);
    bool setString(const QString &key, const QString &value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);

    // Keys are file names: letters, digits, '.', '-' and '_' only.
    static bool isValidKey(const QString &key);

private:
    // The file at path is private and holds exactly value.
    static bool holds(const QString &path, const QByteArray &value);
    QString m_folder;
    mutable QHash<QString, std::optional<QByteArray>> m_cache;
    mutable QHash<QString, QString> m_unreadable; // key → why it could not be read
};
