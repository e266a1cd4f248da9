#pragma once

#include "QuorlinMacWidgets/WidgetFamily.h"
#include "QuorlinMacWidgets/WidgetHostWindow.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class WidgetSizeTile;
class WidgetDesk;

// "Add Desktop Widget": the widget's name and description and its three sizes in order, each with
// its picture; choosing one puts a widget of that size on the desktop.
class WidgetGallery : public QWidget
{
    Q_OBJECT
public:
    WidgetGallery(WidgetDesk &desk, const AppGroup::Paths &paths, WidgetHostWindow::Clock clock,
                  QWidget *parent = nullptr);

    WidgetSizeTile *addButton(WidgetFamily family) const;
    QCheckBox *startAtLogin() const { return m_startAtLogin; }

    // Why widgets can't be placed here (no X server), or empty.
    static QString placementNotice();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void refresh();

    WidgetDesk &m_desk;
    AppGroup::Paths m_paths;
    WidgetHostWindow::Clock m_clock;
    QLabel *m_title;
    QLabel *m_description;
    QLabel *m_notice;
    QList<WidgetSizeTile *> m_buttons;
    QCheckBox *m_startAtLogin;
};
