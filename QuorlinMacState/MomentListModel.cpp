#include "QuorlinMacState/MomentListModel.h"

namespace {
// Beyond this many inserted or moved rows one reset is cheaper than row-by-row signals.
constexpr int maxRowSteps = 64;
} // namespace

MomentListModel::MomentListModel(CivilCalendar calendar, QDateTime referenceTime, QObject *parent)
    : QAbstractListModel(parent), m_calendar(std::move(calendar)), m_from(std::move(referenceTime))
{}

int MomentListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant MomentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return title(index.row());
    case IdRole: return row.moment.id;
    case PinnedRole: return row.moment.pinned;
    case DirectionRole: return int(row.moment.direction);
    case SortKeyRole: return QVariant::fromValue(row.key);
    default: return {};
    }
}

QHash<int, QByteArray> MomentListModel::roleNames() const
{
    return {{TitleRole, "title"},
            {IdRole, "momentId"},
            {PinnedRole, "pinned"},
            {DirectionRole, "direction"},
            {SortKeyRole, "sortKey"}};
}

std::optional<int> MomentListModel::rowOf(const QString &id) const
{
    const auto found = m_index.constFind(id);
    return found == m_index.constEnd() ? std::nullopt : std::optional<int>(*found);
}

MomentListModel::Row MomentListModel::rowFor(const Moment &moment) const
{
    return Row{moment, MomentOrdering::sortKey(moment, m_from, m_calendar)};
}

void MomentListModel::reindexFrom(int row)
{
    for (int i = row; i < m_rows.size(); ++i)
        m_index.insert(m_rows.at(i).moment.id, i);
}

void MomentListModel::setMoments(const QList<Moment> &moments)
{
    QHash<QString, int> wanted;
    wanted.reserve(moments.size());
    for (int i = 0; i < moments.size(); ++i)
        wanted.insert(moments.at(i).id, i);
    const bool reset = m_rows.isEmpty() || wanted.size() != moments.size(); // a repeated id cannot be a row key
    int steps = 0;
    for (const Moment &moment : moments)
        steps += !m_index.contains(moment.id);
    if (reset || steps > maxRowSteps) {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(moments.size());
        for (const Moment &moment : moments)
            m_rows.append(rowFor(moment));
        m_index.clear();
        reindexFrom(0);
        endResetModel();
        return;
    }

    // Rows whose moment is gone, bottom up in runs.
    bool removed = false;
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (wanted.contains(m_rows.at(row).moment.id))
            continue;
        const int last = row;
        while (row > 0 && !wanted.contains(m_rows.at(row - 1).moment.id))
            --row;
        beginRemoveRows({}, row, last);
        for (int i = row; i <= last; ++i)
            m_index.remove(m_rows.at(i).moment.id);
        m_rows.remove(row, last - row + 1);
        endRemoveRows();
        removed = true;
    }
    if (removed)
        reindexFrom(0);

    // Then every position in the new order: the same moment (maybe changed), one moved up, or a new one.
    for (int i = 0; i < moments.size(); ++i) {
        const Moment &moment = moments.at(i);
        if (i < m_rows.size() && m_rows.at(i).moment.id == moment.id) {
            replace(i, moment);
            continue;
        }
        const auto found = m_index.constFind(moment.id);
        if (found != m_index.constEnd()) {
            if (++steps > maxRowSteps) {
                // Too many moves: hand the rest over at once.
                beginResetModel();
                m_rows.clear();
                for (const Moment &m : moments)
                    m_rows.append(rowFor(m));
                m_index.clear();
                reindexFrom(0);
                endResetModel();
                return;
            }
            const int from = *found;
            beginMoveRows({}, from, from, {}, i);
            m_rows.move(from, i);
            endMoveRows();
            for (int r = i; r <= from; ++r)
                m_index.insert(m_rows.at(r).moment.id, r);
            replace(i, moment);
        } else {
            beginInsertRows({}, i, i);
            m_rows.insert(i, rowFor(moment));
            endInsertRows();
            reindexFrom(i);
        }
    }
}

void MomentListModel::replace(int row, const Moment &moment)
{
    if (m_rows.at(row).moment == moment)
        return;
    Row next = rowFor(moment);
    if (next.key == m_rows.at(row).key) {
        m_rows[row] = std::move(next);
        emit dataChanged(index(row), index(row));
        return;
    }
    // A row that changes its place goes out and comes back in: a sorting view then moves that one
    // row instead of laying out all of them again.
    beginRemoveRows({}, row, row);
    m_rows.remove(row);
    endRemoveRows();
    beginInsertRows({}, row, row);
    m_rows.insert(row, std::move(next));
    endInsertRows();
}

void MomentListModel::setTitleOf(TitleOf titleOf)
{
    m_titleOf = std::move(titleOf);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::DisplayRole, TitleRole});
}

void MomentListModel::rekeyAll()
{
    int runStart = -1;
    for (int i = 0; i <= m_rows.size(); ++i) {
        bool changed = false;
        if (i < m_rows.size()) {
            MomentOrdering::SortKey key = MomentOrdering::sortKey(m_rows.at(i).moment, m_from, m_calendar);
            changed = !(key == m_rows.at(i).key);
            if (changed)
                m_rows[i].key = std::move(key);
        }
        if (changed && runStart < 0)
            runStart = i;
        if (!changed && runStart >= 0) {
            emit dataChanged(index(runStart), index(i - 1), {SortKeyRole});
            runStart = -1;
        }
    }
}

void MomentListModel::setReferenceTime(const QDateTime &from)
{
    if (from == m_from)
        return;
    m_from = from;
    rekeyAll();
}

void MomentListModel::setCalendar(const CivilCalendar &calendar)
{
    m_calendar = calendar;
    rekeyAll();
}
