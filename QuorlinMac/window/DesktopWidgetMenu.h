#pragma once

#include <QMenu>

// "Add Desktop Widget": the widget's name and description and its three sizes in order, each
// with its picture. Choosing a size asks the desktop-widget program for one; a running program
// takes the request, otherwise it starts.
class DesktopWidgetMenu : public QMenu
{
    Q_OBJECT
public:
    explicit DesktopWidgetMenu(QWidget *parent = nullptr);

    // Where the widget program is: beside the app (in `appFolder`), in the build tree's sibling
    // folder, or on PATH; empty when it is nowhere.
    static QString widgetProgram(const QString &appFolder);

signals:
    // The program could not be started; the text says so.
    void failed(const QString &message);

private:
    void retranslate();
    void refreshPictures();
};
