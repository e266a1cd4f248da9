#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>

class DesktopModel;
struct MenuLabel;
class MenuPopover;
class PreferencesWindow;
class QMenu;
class QSystemTrayIcon;

// The menu-bar extra on this desktop: a tray icon whose picture carries the featured moment's day
// count and whose tooltip is the whole label; a click opens the panel beside it. Where no tray
// exists the panel and the settings are opened from the main window's menu instead.
class MenuBarExtra : public QObject
{
    Q_OBJECT
public:
    MenuBarExtra(DesktopModel &model, std::function<void()> openMainWindow, QObject *parent = nullptr);
    ~MenuBarExtra() override;

    QSystemTrayIcon *trayIcon() const { return m_tray; }
    MenuPopover *popover();
    PreferencesWindow *preferences();

    // Opens the panel at a point (the tray's place, else the cursor), kept on the screen.
    void showPopover();
    void showPopoverAt(const QPoint &anchor);
    void showPreferences();
    // Where the panel goes for an anchor (the tray icon, or the cursor) on a screen's free area.
    static QPoint popoverPosition(const QRect &anchor, const QSize &panel, const QRect &area);
    // The label drawn on a tray-sized picture: the day count (with the direction symbol where the
    // style shows it and the picture has room), or the hourglass when nothing is featured.
    static QImage trayImage(const MenuLabel &label, int side, qreal devicePixelRatio);
    // The count as the picture shows it: thousands shortened ("12k").
    static QString trayCount(qint64 days);

private:
    void refresh();
    void showPopoverBeside(const QRect &anchor);

    DesktopModel &m_model;
    std::function<void()> m_openMainWindow;
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_menu = nullptr;
    QPointer<MenuPopover> m_popover;
    QPointer<PreferencesWindow> m_preferences;
};
