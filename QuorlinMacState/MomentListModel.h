#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/MomentOrdering.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>

#include <functional>
#include <optional>

// The moments as rows, for views that update per moment: one row per moment in the list's own
// order. A new list is told as the rows it removes, inserts, moves and changes, so a view redraws
// what changed and nothing else; a moment whose place in the moment order changes is told as
// removed and inserted again, so a sorting proxy moves that one row. Each row carries its place in the moment order (from a reference
// time that moves on when the day does) for the sorting proxies.
class MomentListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole, // the title as shown (seed moments in the interface language)
        PinnedRole,
        DirectionRole,
        SortKeyRole, // MomentOrdering::SortKey
    };
    using TitleOf = std::function<QString(const Moment &)>;

    explicit MomentListModel(CivilCalendar calendar, QDateTime referenceTime, QObject *parent = nullptr);

    // Without the checks through rowCount and columnCount: sorting views ask for two indexes per
    // comparison.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Moment &moment(int row) const { return *m_rows.at(row); }
    // The list the rows show, row by row (shared, not a copy).
    const QList<Moment> &moments() const { return m_moments; }
    const MomentOrdering::SortKey &sortKey(int row) const { return m_keys.at(row); }
    QString title(int row) const { return m_titleOf ? m_titleOf(moment(row)) : moment(row).title; }
    std::optional<int> rowOf(const QString &id) const;

    void setMoments(const QList<Moment> &moments);
    // Shown titles changed (language): every row's title is told as changed.
    void setTitleOf(TitleOf titleOf);
    // Sort keys are recomputed; rows whose place moves are told as changed.
    void setReferenceTime(const QDateTime &from);
    void setCalendar(const CivilCalendar &calendar);
    QDateTime referenceTime() const { return m_from; }

private:
    MomentOrdering::SortKey keyFor(const Moment &moment) const;
    // Every moment's key; a long list's on a few threads at once (the keys are pure functions).
    QList<MomentOrdering::SortKey> keysFor(const QList<Moment> &moments) const;
    // Without an index, it is built when first asked for (a start shows the rows before any is looked up).
    void resetTo(const QList<Moment> &moments, std::optional<QHash<QString, int>> index);
    const QHash<QString, int> &rowsById() const;
    void insertRow(int row, const Moment *moment, MomentOrdering::SortKey key);
    void pointRowsAtList();
    void removeRow(int row);
    void replace(int row, const Moment &moment);
    void reindexFrom(int row);
    void rekeyAll();

    CivilCalendar m_calendar;
    QDateTime m_from;
    TitleOf m_titleOf;
    // The list last set, shared with its owner and never changed here, and the rows as pointers into
    // it: while a new list is told row by row, rows point into the old list or the new one, so
    // neither is copied.
    QList<Moment> m_moments;
    QList<const Moment *> m_rows;
    QList<MomentOrdering::SortKey> m_keys;
    mutable QHash<QString, int> m_index; // id -> row
    mutable bool m_indexed = true;
};

Q_DECLARE_METATYPE(MomentOrdering::SortKey)
