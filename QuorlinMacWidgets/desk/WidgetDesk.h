#pragma once

#include "QuorlinMacWidgets/WidgetHostWindow.h"
#include "QuorlinMacWidgets/desk/WidgetPlacement.h"
#include "QuorlinMacWidgets/desk/WidgetSetStore.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class WidgetGallery;

// Keeps the user's desktop widgets: adds, moves, resizes and removes their windows, writes every
// change to the widget set, brings the set back at start, and answers the widget menu.
class WidgetDesk : public QObject
{
    Q_OBJECT
public:
    struct Environment {
        AppGroup::Paths paths = AppGroup::paths();
        WidgetHostWindow::Clock clock = &QDateTime::currentDateTimeUtc;
        QString autostartPath;                      // empty = the user's autostart folder
        QString program;                            // what the autostart entry starts; empty = this program
        std::function<void()> openApp;              // empty = start the app's program
        std::function<QList<ScreenArea>()> screens; // empty = the screens there are now
    };

    explicit WidgetDesk(WidgetSetStore store, Environment environment);
    explicit WidgetDesk(WidgetSetStore store);
    ~WidgetDesk() override;

    // Opens a window for every kept widget, each on a screen that exists. The number restored.
    int restore();
    WidgetHostWindow *add(WidgetFamily family);
    void remove(WidgetHostWindow *window);
    void changeSize(WidgetHostWindow *window, WidgetFamily family);

    QList<WidgetHostWindow *> windows() const;
    QList<WidgetPlacement> placements() const;

    bool startsAtLogin() const;
    bool setStartsAtLogin(bool enabled);

    void showGallery();
    WidgetGallery *gallery() const { return m_gallery; }

    // Arguments a later start handed over: "--size NAME" adds that size, nothing opens the gallery.
    void handleArguments(const QStringList &arguments);

    // The last failure to keep the set or the autostart entry; empty when all went well.
    QString lastError() const { return m_error; }
    static QList<ScreenArea> currentScreens();
    static void openAppProgram();

signals:
    void changed();
    // The last widget went and no gallery is open: the program has nothing left to show.
    void empty();

private:
    WidgetHostWindow *open(const WidgetPlacement &placement);
    void save();
    void showMenu(WidgetHostWindow *window, const QPoint &at);
    QList<ScreenArea> screens() const;
    QString screenAt(const QPoint &position) const;

    WidgetSetStore m_store;
    Environment m_env;
    std::vector<std::unique_ptr<WidgetHostWindow>> m_windows;
    QPointer<WidgetGallery> m_gallery;
    QString m_error;
};
