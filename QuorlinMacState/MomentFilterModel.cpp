#include "QuorlinMacState/MomentFilterModel.h"

#include "QuorlinMacState/MomentListModel.h"

#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

MomentFilterModel::MomentFilterModel(MomentListModel *moments, QObject *parent)
    : QAbstractProxyModel(parent), m_moments(moments)
{
    QAbstractProxyModel::setSourceModel(moments);
    connect(moments, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(moments, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    connect(moments, &QAbstractItemModel::layoutChanged, this, &MomentFilterModel::reset);
    connect(moments, &QAbstractItemModel::rowsInserted, this, &MomentFilterModel::sourceRowsInserted);
    connect(moments, &QAbstractItemModel::rowsAboutToBeRemoved, this, &MomentFilterModel::sourceRowsAboutToBeRemoved);
    connect(moments, &QAbstractItemModel::rowsRemoved, this, &MomentFilterModel::sourceRowsRemoved);
    connect(moments, &QAbstractItemModel::rowsMoved, this, &MomentFilterModel::sourceRowsMoved);
    connect(moments, &QAbstractItemModel::dataChanged, this, &MomentFilterModel::sourceDataChanged);
    rebuild();
}

void MomentFilterModel::setDestination(Destination destination)
{
    if (destination == m_destination)
        return;
    m_destination = destination;
    reset();
}

void MomentFilterModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    reset();
}

QModelIndex MomentFilterModel::index(int row, int column, const QModelIndex &parent) const
{
    return !parent.isValid() && row >= 0 && row < m_order.size() && column == 0 ? createIndex(row, column)
                                                                                : QModelIndex();
}

QModelIndex MomentFilterModel::parent(const QModelIndex &) const { return {}; }

int MomentFilterModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_order.size()); }

int MomentFilterModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 1; }

bool MomentFilterModel::hasChildren(const QModelIndex &parent) const { return !parent.isValid() && !m_order.isEmpty(); }

QModelIndex MomentFilterModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return {};
    return m_moments->index(m_order.at(proxyIndex.row()), 0);
}

QModelIndex MomentFilterModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != m_moments || sourceIndex.row() >= m_shownAt.size())
        return {};
    const int row = m_shownAt.at(sourceIndex.row());
    return row < 0 ? QModelIndex() : createIndex(row, 0);
}

bool MomentFilterModel::accepts(int sourceRow) const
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

bool MomentFilterModel::before(int sourceA, int sourceB) const
{
    return MomentOrdering::sortsBefore(m_moments->sortKey(sourceA), m_moments->sortKey(sourceB));
}

int MomentFilterModel::placeOf(int sourceRow) const
{
    // After every row that sorts before it; rows of equal keys keep their source order.
    return int(std::upper_bound(m_order.begin(), m_order.end(), sourceRow,
                                [this](int a, int b) { return before(a, b) || (!before(b, a) && a < b); })
               - m_order.begin());
}

void MomentFilterModel::rebuild()
{
    const int count = m_moments->rowCount();
    m_order.clear();
    m_order.reserve(count);
    for (int row = 0; row < count; ++row)
        if (accepts(row))
            m_order.append(row);
    sortShown();
    m_shownAt.fill(-1, count);
    renumberFrom(0);
}

void MomentFilterModel::sortShown()
{
    // A long list is sorted in runs on a few threads (the keys are only read), then the runs are
    // merged; stable throughout, as one sort of the whole.
    constexpr qsizetype rowsPerThread = 2500;
    const auto less = [this](int a, int b) { return before(a, b); };
    const qsizetype count = m_order.size();
    const int runs =
        int(std::clamp<qsizetype>(std::min<qsizetype>(count / rowsPerThread + 1, QThread::idealThreadCount()), 1, 4));
    int *rows = m_order.data();
    const auto bound = [&](int run) { return rows + count * run / runs; };
    {
        std::vector<std::jthread> helpers;
        for (int run = 1; run < runs; ++run)
            helpers.emplace_back([&, run] { std::stable_sort(bound(run), bound(run + 1), less); });
        std::stable_sort(bound(0), bound(1), less);
    }
    for (int width = 1; width < runs; width *= 2)
        for (int run = 0; run + width < runs; run += 2 * width)
            std::inplace_merge(bound(run), bound(run + width), bound(std::min(run + 2 * width, runs)), less);
}

void MomentFilterModel::reset()
{
    beginResetModel();
    rebuild();
    endResetModel();
}

void MomentFilterModel::renumberFrom(int row)
{
    for (int i = row; i < m_order.size(); ++i)
        m_shownAt[m_order.at(i)] = i;
}

void MomentFilterModel::insertShown(int sourceRow)
{
    const int row = placeOf(sourceRow);
    beginInsertRows({}, row, row);
    m_order.insert(row, sourceRow);
    renumberFrom(row);
    endInsertRows();
}

void MomentFilterModel::removeShown(int row)
{
    beginRemoveRows({}, row, row);
    m_shownAt[m_order.at(row)] = -1;
    m_order.remove(row);
    renumberFrom(row);
    endRemoveRows();
}

void MomentFilterModel::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The shown rows keep their places under their new source numbers; then each new row that is
    // kept goes in at its place.
    const int count = last - first + 1;
    for (int &source : m_order)
        if (source >= first)
            source += count;
    m_shownAt.insert(first, count, -1);
    renumberFrom(0);
    for (int source = first; source <= last; ++source)
        if (accepts(source))
            insertShown(source);
}

void MomentFilterModel::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int source = last; source >= first; --source)
        if (const int row = m_shownAt.at(source); row >= 0)
            removeShown(row);
}

void MomentFilterModel::sourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    for (int &source : m_order)
        if (source > last)
            source -= count;
    m_shownAt.remove(first, count);
    renumberFrom(0);
}

void MomentFilterModel::sourceRowsMoved(const QModelIndex &parent, int first, int last, const QModelIndex &destination,
                                        int row)
{
    if (parent.isValid() || destination.isValid())
        return;
    // Source rows are renumbered; what is shown, and in which order, stays.
    const int count = last - first + 1;
    const auto moved = [&](int source) {
        if (row > last) { // down: the block lands before the old row `row`
            if (source >= first && source <= last)
                return source + (row - last - 1);
            if (source > last && source < row)
                return source - count;
        } else if (row < first) { // up
            if (source >= first && source <= last)
                return row + (source - first);
            if (source >= row && source < first)
                return source + count;
        }
        return source;
    };
    for (int &source : m_order)
        source = moved(source);
    m_shownAt.fill(-1);
    renumberFrom(0);
}

void MomentFilterModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          const QList<int> &roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    bool outOfPlace = false;
    QList<int> changed; // shown rows whose moment changed in place
    for (int source = topLeft.row(); source <= bottomRight.row(); ++source) {
        const int row = m_shownAt.at(source);
        const bool kept = accepts(source);
        if (row < 0) {
            if (kept)
                insertShown(source);
        } else if (!kept) {
            removeShown(row);
        } else if ((row > 0 && before(source, m_order.at(row - 1)))
                   || (row + 1 < m_order.size() && before(m_order.at(row + 1), source))) {
            outOfPlace = true;
        } else {
            changed.append(source);
        }
    }
    if (outOfPlace) {
        // Keys changed across the list (a new day): the rows are sorted again as one new order.
        reset();
        return;
    }
    QList<int> rows;
    for (const int source : std::as_const(changed))
        rows.append(m_shownAt.at(source));
    std::sort(rows.begin(), rows.end());
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i + 1;
        while (end < rows.size() && rows.at(end) == rows.at(end - 1) + 1)
            ++end;
        emit dataChanged(index(rows.at(i), 0), index(rows.at(end - 1), 0), roles);
        i = end;
    }
}
