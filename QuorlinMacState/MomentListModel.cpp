#include "QuorlinMacState/MomentListModel.h"

#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

namespace {
// Beyond this many inserted or moved rows one reset is cheaper than row-by-row signals.
constexpr int maxRowSteps = 64;
// Keys per thread: fewer are computed sooner than a thread starts.
constexpr qsizetype keysPerThread = 1500;
} // namespace

MomentListModel::MomentListModel(CivilCalendar calendar, QDateTime referenceTime, QObject *parent)
    : QAbstractListModel(parent), m_calendar(std::move(calendar)), m_from(std::move(referenceTime))
{}

QModelIndex MomentListModel::index(int row, int column, const QModelIndex &parent) const
{
    return row >= 0 && row < m_rows.size() && column == 0 && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
}

int MomentListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant MomentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Moment &moment = this->moment(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return title(index.row());
    case IdRole: return moment.id;
    case PinnedRole: return moment.pinned;
    case DirectionRole: return int(moment.direction);
    case SortKeyRole: return QVariant::fromValue(m_keys.at(index.row()));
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
    const auto found = rowsById().constFind(id);
    return found == m_index.constEnd() ? std::nullopt : std::optional<int>(*found);
}

MomentOrdering::SortKey MomentListModel::keyFor(const Moment &moment) const
{
    return MomentOrdering::sortKey(moment, m_from, m_calendar);
}

QList<MomentOrdering::SortKey> MomentListModel::keysFor(const QList<Moment> &moments) const
{
    const qsizetype count = moments.size();
    QList<MomentOrdering::SortKey> keys(count);
    MomentOrdering::SortKey *out = keys.data();
    const Moment *in = moments.constData();
    const int threads =
        int(std::clamp<qsizetype>(std::min<qsizetype>(count / keysPerThread + 1, QThread::idealThreadCount()), 1, 8));
    const auto work = [&](int part) {
        const qsizetype end = count * (part + 1) / threads;
        for (qsizetype i = count * part / threads; i < end; ++i)
            out[i] = keyFor(in[i]);
    };
    std::vector<std::jthread> helpers;
    for (int part = 1; part < threads; ++part)
        helpers.emplace_back(work, part);
    work(0);
    return keys;
}

void MomentListModel::reindexFrom(int row)
{
    for (int i = row; i < m_rows.size(); ++i)
        m_index.insert(m_rows.at(i)->id, i);
}

void MomentListModel::resetTo(const QList<Moment> &moments, std::optional<QHash<QString, int>> index)
{
    beginResetModel();
    m_keys = keysFor(moments);
    m_moments = moments;
    pointRowsAtList();
    m_indexed = index.has_value();
    m_index = index ? std::move(*index) : QHash<QString, int>();
    endResetModel();
}

const QHash<QString, int> &MomentListModel::rowsById() const
{
    if (!m_indexed) {
        // Each id's last row.
        m_index.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i)
            m_index.insert(m_rows.at(i)->id, i);
        m_indexed = true;
    }
    return m_index;
}

void MomentListModel::pointRowsAtList()
{
    m_rows.resize(m_moments.size());
    const Moment *moment = m_moments.constData();
    for (const Moment *&row : m_rows)
        row = moment++;
}

void MomentListModel::insertRow(int row, const Moment *moment, MomentOrdering::SortKey key)
{
    m_rows.insert(row, moment);
    m_keys.insert(row, std::move(key));
}

void MomentListModel::removeRow(int row)
{
    m_rows.remove(row);
    m_keys.remove(row);
}

void MomentListModel::setMoments(const QList<Moment> &list)
{
    // Held here, so that rows may point into it whatever the caller does with its own.
    const QList<Moment> moments = list;
    if (m_rows.isEmpty()) {
        resetTo(moments, std::nullopt);
        return;
    }
    rowsById();
    // Each id's last row, which is what the index holds once the rows are these moments.
    QHash<QString, int> wanted;
    wanted.reserve(moments.size());
    for (int i = 0; i < moments.size(); ++i)
        wanted.insert(moments.at(i).id, i);
    const bool reset = wanted.size() != moments.size(); // a repeated id cannot be a row key
    int steps = 0;
    if (!reset)
        for (const Moment &moment : moments)
            steps += !m_index.contains(moment.id);
    if (reset || steps > maxRowSteps) {
        resetTo(moments, std::move(wanted));
        return;
    }

    // Rows whose moment is gone, bottom up in runs.
    bool removed = false;
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (wanted.contains(m_rows.at(row)->id))
            continue;
        const int last = row;
        while (row > 0 && !wanted.contains(m_rows.at(row - 1)->id))
            --row;
        beginRemoveRows({}, row, last);
        for (int i = row; i <= last; ++i)
            m_index.remove(m_rows.at(i)->id);
        m_rows.remove(row, last - row + 1);
        m_keys.remove(row, last - row + 1);
        endRemoveRows();
        removed = true;
    }
    if (removed)
        reindexFrom(0);

    // Then every position in the new order: the same moment (maybe changed), one moved up, or a new one.
    for (int i = 0; i < moments.size(); ++i) {
        const Moment &moment = moments.at(i);
        if (i < m_rows.size() && m_rows.at(i)->id == moment.id) {
            replace(i, moment);
            continue;
        }
        const auto found = m_index.constFind(moment.id);
        if (found != m_index.constEnd()) {
            if (++steps > maxRowSteps) {
                // Too many moves: hand the rest over at once.
                resetTo(moments, std::move(wanted));
                return;
            }
            const int from = *found;
            beginMoveRows({}, from, from, {}, i);
            m_rows.move(from, i);
            m_keys.move(from, i);
            endMoveRows();
            for (int r = i; r <= from; ++r)
                m_index.insert(m_rows.at(r)->id, r);
            replace(i, moment);
        } else {
            beginInsertRows({}, i, i);
            insertRow(i, &moment, keyFor(moment));
            endInsertRows();
            reindexFrom(i);
        }
    }
    // The rows are now these moments in this order.
    m_moments = moments;
    pointRowsAtList();
}

void MomentListModel::replace(int row, const Moment &moment)
{
    if (*m_rows.at(row) == moment)
        return;
    MomentOrdering::SortKey key = keyFor(moment);
    if (key == m_keys.at(row)) {
        m_rows[row] = &moment;
        emit dataChanged(index(row), index(row));
        return;
    }
    // A row that changes its place goes out and comes back in: a sorting view then moves that one
    // row instead of laying out all of them again.
    beginRemoveRows({}, row, row);
    removeRow(row);
    endRemoveRows();
    beginInsertRows({}, row, row);
    insertRow(row, &moment, std::move(key));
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
            MomentOrdering::SortKey key = keyFor(*m_rows.at(i));
            changed = !(key == m_keys.at(i));
            if (changed)
                m_keys[i] = std::move(key);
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
