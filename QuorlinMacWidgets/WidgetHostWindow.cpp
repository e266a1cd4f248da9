#include "QuorlinMacWidgets/WidgetHostWindow.h"

#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacCore/snapshot/WidgetCenter.h"
#include "QuorlinMacCore/text/Localization.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <limits>

WidgetHostWindow::WidgetHostWindow(WidgetFamily family, const AppGroup::Paths &paths, Clock clock, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool), m_paths(paths),
      m_clock(std::move(clock)), m_face(new DesktopWidgetFace(std::nullopt, m_clock(), family, true, this)),
      m_watcher(paths)
{
    setWindowTitle(Text::key(u"Quorlin"));
    setAccessibleDescription(Text::key(u"Keep your next moment on your desktop."));
    setFixedSize(WidgetFamilies::size(family));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_face);

    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WidgetHostWindow::advance);
    connect(&m_watcher, &WidgetReloadWatcher::reloadRequested, this, [this](const QString &kind) {
        if (kind == QLatin1String(WidgetCenter::desktopKind))
            reloadTimeline();
    });
    reloadTimeline();
}

void WidgetHostWindow::reloadTimeline()
{
    const AppGroup::Paths paths = m_paths;
    m_entries = DesktopWidgetProvider::timeline(
        m_clock(), [paths] { return SnapshotStore::load(paths); }, CivilCalendar::system());
    m_current = -1;
    advance();
}

void WidgetHostWindow::advance()
{
    const QDateTime now = m_clock();
    if (m_entries.size() < 2) {
        // Nothing to step through (a calendar that computes no instants): look again in an hour.
        if (m_current >= 0) {
            reloadTimeline();
            return;
        }
        m_current = 0;
        m_face->setEntry(m_entries.isEmpty() ? std::nullopt : m_entries[0].snapshot, now);
        m_timer.start(60 * 60 * 1000);
        return;
    }
    // The last entry whose date has come; a timer that fires late skips what it missed.
    qsizetype index = std::max<qsizetype>(m_current, 0);
    while (index + 1 < m_entries.size() && m_entries[index + 1].date <= now)
        ++index;
    if (index + 1 == m_entries.size()) {
        // The last entry has become current: the timeline is at its end.
        reloadTimeline();
        return;
    }
    m_current = index;
    const WidgetEntry &entry = m_entries[index];
    m_face->setEntry(entry.snapshot, entry.date);
    const qint64 wait = std::clamp<qint64>(now.msecsTo(m_entries[index + 1].date), 0, std::numeric_limits<int>::max());
    m_timer.start(int(wait));
}

void WidgetHostWindow::openWidgetUrl()
{
    // The snapshot is another program's file: only the app's own links are opened from it.
    const auto url = m_face->widgetURL();
    if (url && url->scheme() == QLatin1String("quorlin"))
        QDesktopServices::openUrl(*url);
}

void WidgetHostWindow::setFamily(WidgetFamily family)
{
    m_face->setFamily(family);
    setFixedSize(WidgetFamilies::size(family));
}

void WidgetHostWindow::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center()));
    event->accept();
}

void WidgetHostWindow::mousePressEvent(QMouseEvent *event)
{
    m_pressPosition = event->position();
    m_grabOffset = event->globalPosition().toPoint() - pos();
    m_drag = Drag::none;
    QWidget::mousePressEvent(event);
}

void WidgetHostWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging moves the frameless window; a plain click reaches the face and opens the moment.
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    if (m_drag == Drag::none && (event->position() - m_pressPosition).manhattanLength() > 6) {
        // The window manager's own move snaps and respects panels; without one the window follows
        // the pointer itself.
        QWindow *window = windowHandle();
        m_drag = window && window->startSystemMove() ? Drag::system : Drag::manual;
    }
    if (m_drag == Drag::manual)
        move(event->globalPosition().toPoint() - m_grabOffset);
    QWidget::mouseMoveEvent(event);
}

void WidgetHostWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_drag != Drag::none)
            emit moved();
        else if (rect().contains(event->position().toPoint()))
            openWidgetUrl();
        m_drag = Drag::none;
    }
    QWidget::mouseReleaseEvent(event);
}

void WidgetHostWindow::moveEvent(QMoveEvent *event)
{
    // A window manager's move ends without a release reaching us: the new place arrives here.
    if (m_drag == Drag::system)
        emit moved();
    QWidget::moveEvent(event);
}
