#include "QuorlinMac/entry/FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace FirstFrame {

namespace {

class Watch : public QObject
{
public:
    Watch(QWidget *window, std::function<void()> work, int latestMs) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(latestMs, this, [this] { run(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Queued twice: the window's own paint event comes before its children's, so the rest of
        // the frame is painted and shown first, and what its painting queued goes first too.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { run(); }); });
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        if (!m_work)
            return;
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        deleteLater();
        work();
    }

    std::function<void()> m_work;
};

} // namespace

void after(QWidget *window, std::function<void()> work, int latestMs) { new Watch(window, std::move(work), latestMs); }

} // namespace FirstFrame
