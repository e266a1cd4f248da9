#include "QuorlinMacState/MomentFilterModel.h"

#include "QuorlinMacState/MomentListModel.h"

MomentFilterModel::MomentFilterModel(MomentListModel *moments, QObject *parent)
    : QSortFilterProxyModel(parent), m_moments(moments)
{
    // Only a changed title can change what the search keeps; only a changed key moves a row.
    setFilterRole(MomentListModel::TitleRole);
    setSortRole(MomentListModel::SortKeyRole);
    setDynamicSortFilter(true);
    setSourceModel(moments);
    sort(0);
}

void MomentFilterModel::setDestination(Destination destination)
{
    if (destination == m_destination)
        return;
    m_destination = destination;
    invalidateRowsFilter();
}

void MomentFilterModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    invalidateRowsFilter();
}

int MomentFilterModel::sourceRow(int row) const { return mapToSource(index(row, 0)).row(); }

bool MomentFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const Moment &moment = m_moments->moment(sourceRow);
    switch (m_destination) {
    case Destination::pinned:
        if (!moment.pinned)
            return false;
        break;
    case Destination::countdowns:
        if (moment.direction != Direction::countdown)
            return false;
        break;
    case Destination::countups:
        if (moment.direction != Direction::countup)
            return false;
        break;
    default: break;
    }
    return m_search.isEmpty() || m_moments->title(sourceRow).contains(m_search, Qt::CaseInsensitive);
}

bool MomentFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return MomentOrdering::sortsBefore(m_moments->sortKey(left.row()), m_moments->sortKey(right.row()));
}
