#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QList>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>

// Some moments of a list, picked by their places in it, read like a list of moments: a page lays
// out thousands of moments as places in the list it shares instead of copies of each.
class MomentRows
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Moment;
        using difference_type = qsizetype;
        using pointer = const Moment *;
        using reference = const Moment &;

        const_iterator() = default;
        const_iterator(const MomentRows *rows, qsizetype at) : m_rows(rows), m_at(at) {}
        reference operator*() const { return m_rows->at(m_at); }
        pointer operator->() const { return &m_rows->at(m_at); }
        reference operator[](difference_type n) const { return m_rows->at(m_at + n); }
        const_iterator &operator++() { return ++m_at, *this; }
        const_iterator operator++(int) { return {m_rows, m_at++}; }
        const_iterator &operator--() { return --m_at, *this; }
        const_iterator operator--(int) { return {m_rows, m_at--}; }
        const_iterator &operator+=(difference_type n) { return m_at += n, *this; }
        const_iterator &operator-=(difference_type n) { return m_at -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b) { return a.m_at - b.m_at; }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b) { return a.m_at <=> b.m_at; }

    private:
        const MomentRows *m_rows = nullptr;
        qsizetype m_at = 0;
    };
    using iterator = const_iterator;

    MomentRows() = default;
    // Every moment of `list`, in its order.
    explicit MomentRows(QList<Moment> list) : m_list(std::move(list))
    {
        m_rows.resize(m_list.size());
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            m_rows[i] = int(i);
    }
    // The moments at `rows` of `list`, in that order.
    MomentRows(QList<Moment> list, QList<int> rows) : m_list(std::move(list)), m_rows(std::move(rows)) {}

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Moment &at(qsizetype i) const { return m_list.at(m_rows.at(i)); }
    const Moment &first() const { return at(0); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const QList<Moment> &list() const { return m_list; }
    int rowInList(qsizetype i) const { return m_rows.at(i); }

    // A new pick from the same list, of the rows `keep` accepts.
    template<typename Keep> MomentRows filtered(Keep keep) const
    {
        QList<int> kept;
        kept.reserve(m_rows.size());
        for (const int row : m_rows)
            if (keep(m_list.at(row)))
                kept.append(row);
        return MomentRows(m_list, std::move(kept));
    }

    // The same moments in the same order, wherever they are kept.
    friend bool operator==(const MomentRows &a, const MomentRows &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    QList<Moment> m_list;
    QList<int> m_rows;
};
