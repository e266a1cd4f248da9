#include "Shared/render/RenderCache.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace RenderPool {

int workers()
{
    // The main thread keeps a core of its own: it builds the window meanwhile.
    static const int count = std::clamp(QThread::idealThreadCount() - 1, 1, 4);
    return count;
}

void start(std::function<void()> task)
{
    // The global pool, as the application waits for its tasks when it ends.
    QThreadPool::globalInstance()->start(std::move(task));
}

} // namespace RenderPool
