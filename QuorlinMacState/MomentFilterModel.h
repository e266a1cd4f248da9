#pragma once

#include "QuorlinMacState/Destination.h"

#include <QSortFilterProxyModel>

class MomentListModel;

// The moments of one destination that match the search, in the moment order (pinned first, then
// soonest): a view of a MomentListModel that follows its row changes one row at a time.
class MomentFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit MomentFilterModel(MomentListModel *moments, QObject *parent = nullptr);

    Destination destination() const { return m_destination; }
    void setDestination(Destination destination);
    QString search() const { return m_search; }
    void setSearch(const QString &search);

    const MomentListModel &moments() const { return *m_moments; }
    // The source row of a row of this view.
    int sourceRow(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    MomentListModel *m_moments;
    Destination m_destination = Destination::all;
    QString m_search;
};
