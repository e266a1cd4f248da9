#include "QuorlinMacCore/cloud/CloudCancellation.h"

#include <map>

struct CloudCancellation::State {
    bool cancelled = false;
    int nextHandle = 1;
    std::map<int, std::function<void()>> callbacks;
    std::weak_ptr<State> parent;
    int parentHandle = 0;

    ~State()
    {
        if (auto p = parent.lock())
            p->callbacks.erase(parentHandle);
    }

    void cancel()
    {
        if (cancelled)
            return;
        cancelled = true;
        // Callbacks may remove themselves or others while running: take them out first.
        std::map<int, std::function<void()>> pending;
        pending.swap(callbacks);
        for (auto &[handle, action] : pending)
            action();
    }
};

CloudCancellation::CloudCancellation() : m_state(std::make_shared<State>()) {}

void CloudCancellation::cancel() const { m_state->cancel(); }
bool CloudCancellation::isCancelled() const { return m_state->cancelled; }

CloudCancellation CloudCancellation::child() const
{
    CloudCancellation c;
    std::weak_ptr<State> weakChild = c.m_state;
    c.m_state->parent = m_state;
    c.m_state->parentHandle = addCallback([weakChild] {
        if (auto s = weakChild.lock())
            s->cancel();
    });
    return c;
}

int CloudCancellation::addCallback(std::function<void()> action) const
{
    if (m_state->cancelled) {
        action();
        return 0;
    }
    const int handle = m_state->nextHandle++;
    m_state->callbacks.emplace(handle, std::move(action));
    return handle;
}

void CloudCancellation::removeCallback(int handle) const { m_state->callbacks.erase(handle); }
