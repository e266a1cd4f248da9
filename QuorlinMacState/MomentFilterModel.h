#pragma once

#include "QuorlinMacState/Destination.h"

#include <QAbstractProxyModel>
#include <QList>

class MomentListModel;

// The moments of one destination that match the search, in the moment order (pinned first, then
// soonest): a view of a MomentListModel that follows its row changes one row at a time. It sorts by
// the rows' keys directly, which for thousands of rows is several times quicker than sorting through
// model indexes.
class MomentFilterModel : public QAbstractProxyModel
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
    int sourceRow(int row) const { return m_order.at(row); }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

private:
    bool accepts(int sourceRow) const;
    bool before(int sourceA, int sourceB) const;
    // Where a source row goes among the shown rows.
    int placeOf(int sourceRow) const;
    void rebuild();
    void sortShown();
    void reset();
    void renumberFrom(int row);
    void insertShown(int sourceRow);
    void removeShown(int row);

    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsMoved(const QModelIndex &parent, int first, int last, const QModelIndex &destination, int row);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    MomentListModel *m_moments;
    Destination m_destination = Destination::all;
    QString m_search;
    QList<int> m_order;   // shown row -> source row
    QList<int> m_shownAt; // source row -> shown row, -1 when not shown
};
