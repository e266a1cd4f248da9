#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QObject>

#include <functional>

// The editor's working copy of one moment. Every card changes it only through `change`, and
// redraws on `changed`; nothing of it reaches the model before the sheet saves.
class EditorCopy : public QObject
{
    Q_OBJECT
public:
    explicit EditorCopy(const Moment &moment, QObject *parent = nullptr) : QObject(parent), m_moment(moment) {}

    const Moment &moment() const { return m_moment; }
    // Applies an edit; signals only when the copy really changed.
    void change(const std::function<void(Moment &)> &edit)
    {
        Moment next = m_moment;
        edit(next);
        if (next == m_moment)
            return;
        const Moment before = m_moment;
        m_moment = next;
        emit changed(before);
    }

signals:
    void changed(const Moment &before);

private:
    Moment m_moment;
};
