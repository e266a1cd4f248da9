#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Why a personal sync run or a local moment change was refused by the sync engine itself (as
// opposed to the cloud client's CloudSyncError or a transport failure).
class PersonalSyncError : public std::exception
{
public:
    enum class Kind { refused, accountMismatch, alreadyRunning, invalidClock, invalidPage, invalidMoment };
    explicit PersonalSyncError(Kind kind, int count = 0);
    // The server refused `count` changes of the last upload.
    static PersonalSyncError refused(int count) { return PersonalSyncError(Kind::refused, count); }
    Kind kind() const { return m_kind; }
    int count() const { return m_count; }
    QString errorDescription() const;
    const char *what() const noexcept override { return m_what.constData(); }
    friend bool operator==(const PersonalSyncError &a, const PersonalSyncError &b)
    {
        return a.m_kind == b.m_kind && a.m_count == b.m_count;
    }

private:
    Kind m_kind;
    int m_count;
    QByteArray m_what;
};
