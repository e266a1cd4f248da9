#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>

#include <deque>
#include <functional>
#include <future>
#include <memory>

// The few threads that render pictures ahead of the paint that needs them.
namespace RenderPool {

// How many pictures of one cache are rendered at the same time, at most.
int workers();
void start(std::function<void()> task);

} // namespace RenderPool

// Rendered pictures by key, filled on demand or ahead of time on the render pool. Each key is
// rendered once: a request for a picture being rendered waits for it, and a request for one still
// queued renders it at once (so a paint never waits behind the queue). One mutex guards the tables;
// no render runs under it.
//
// Pool tasks refer to the cache, so a cache lives for the whole program: make it with `new` and
// keep it (it cannot be destroyed).
template<typename Key> class RenderCache
{
public:
    using Render = std::function<QImage()>;

    explicit RenderCache(qsizetype maxBytes) : m_done(maxBytes) {}
    ~RenderCache() = delete;
    RenderCache(const RenderCache &) = delete;
    RenderCache &operator=(const RenderCache &) = delete;

    QImage image(const Key &key, const Render &render)
    {
        QMutexLocker lock(&m_mutex);
        if (const QImage *hit = m_done.object(key))
            return *hit;
        std::shared_ptr<Job> job = m_pending.value(key);
        if (job && job->claimed) {
            const std::shared_future<QImage> result = job->result;
            lock.unlock();
            return result.get();
        }
        if (!job) {
            job = std::make_shared<Job>();
            m_pending.insert(key, job);
        }
        job->claimed = true;
        lock.unlock();
        return finish(key, *job, render());
    }

    // Queues the picture of `key` unless it is cached, queued or being rendered.
    void prefetch(const Key &key, Render render)
    {
        QMutexLocker lock(&m_mutex);
        if (m_done.contains(key) || m_pending.contains(key))
            return;
        auto job = std::make_shared<Job>();
        job->render = std::move(render);
        m_pending.insert(key, job);
        m_queue.push_back({key, job});
        // Waking a pool thread costs the asking thread about as much as drawing a small symbol: a
        // running worker takes what is queued meanwhile, another joins only for a longer queue.
        const bool wanted = m_workers == 0 || qsizetype(m_queue.size()) > backlog * m_workers;
        if (!wanted || m_workers >= RenderPool::workers())
            return;
        ++m_workers;
        lock.unlock();
        RenderPool::start([this] { work(); });
    }

private:
    struct Job {
        Render render; // for a queued job
        std::promise<QImage> promise;
        std::shared_future<QImage> result = promise.get_future().share();
        bool claimed = false; // some thread renders it
    };
    struct Queued {
        Key key;
        std::shared_ptr<Job> job;
    };

    void work()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_queue.empty()) {
            const Queued next = std::move(m_queue.front());
            m_queue.pop_front();
            if (next.job->claimed)
                continue;
            next.job->claimed = true;
            lock.unlock();
            finish(next.key, *next.job, next.job->render());
            lock.relock();
        }
        --m_workers;
    }

    QImage finish(const Key &key, Job &job, const QImage &image)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_pending.remove(key);
            m_done.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
        }
        job.promise.set_value(image);
        return image;
    }

    static constexpr qsizetype backlog = 4; // queued pictures per worker before another starts
    QMutex m_mutex;
    QCache<Key, QImage> m_done;
    QHash<Key, std::shared_ptr<Job>> m_pending;
    std::deque<Queued> m_queue;
    int m_workers = 0;
};
