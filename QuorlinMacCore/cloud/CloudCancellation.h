#pragma once

#include <functional>
#include <memory>

// A shared cancellation flag for cloud calls. A client bound to one (CloudSyncClient::
// withCancellation) aborts its requests in flight when it is cancelled and refuses new ones.
// Copies share the flag; a child is cancelled with its parent, or on its own.
class CloudCancellation
{
public:
    CloudCancellation();

    void cancel() const;
    bool isCancelled() const;
    CloudCancellation child() const;

    // Runs `action` once on cancellation (at once when already cancelled); returns a handle for
    // `removeCallback`.
    int addCallback(std::function<void()> action) const;
    void removeCallback(int handle) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
