#include "QuorlinMac/window/DesktopWidgetMenu.h"

#include "QuorlinMacWidgets/WidgetFamily.h"
#include "QuorlinMacWidgets/WidgetPreviews.h"
#include "QuorlinMacWidgets/desk/WidgetMenu.h"

#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacCore/text/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

DesktopWidgetMenu::DesktopWidgetMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("addDesktopWidgetMenu"));
    setToolTipsVisible(true);
    // The first row names the widget, the rows below are its sizes.
    QAction *about = addAction(QString());
    about->setEnabled(false);
    addSeparator();
    for (WidgetFamily family : WidgetFamilies::all) {
        QAction *action = addAction(QString());
        action->setObjectName(QStringLiteral("addDesktopWidget-") + WidgetFamilies::name(family));
        connect(action, &QAction::triggered, this, [this, family] {
            const QString program = widgetProgram(QCoreApplication::applicationDirPath());
            if (program.isEmpty()
                || !QProcess::startDetached(program, {QStringLiteral("--size"), WidgetFamilies::name(family)}))
                emit failed(Text::key(u"The desktop-widget program could not be started."));
        });
    }
    connect(this, &QMenu::aboutToShow, this, &DesktopWidgetMenu::refreshPictures);
    connect(&Localization::instance(), &Localization::languageChanged, this, &DesktopWidgetMenu::retranslate);
    retranslate();
}

QString DesktopWidgetMenu::widgetProgram(const QString &appFolder)
{
    const QDir here(appFolder);
    for (const QString &candidate : {here.filePath(QStringLiteral("QuorlinMacWidgets")),
                                     here.filePath(QStringLiteral("../QuorlinMacWidgets/QuorlinMacWidgets"))}) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("QuorlinMacWidgets"));
}

void DesktopWidgetMenu::retranslate()
{
    setTitle(Text::key(u"Add Desktop Widget"));
    const QList<QAction *> rows = actions();
    rows[0]->setText(Text::key(u"Quorlin") + QStringLiteral(" — ")
                     + Text::key(u"Keep your next moment on your desktop."));
    for (qsizetype i = 0; i < WidgetFamilies::all.size(); ++i) {
        QAction *action = rows[2 + i];
        action->setText(WidgetMenu::sizeName(WidgetFamilies::all[i]));
        action->setToolTip(Text::key(u"Keep your next moment on your desktop."));
    }
}

void DesktopWidgetMenu::refreshPictures()
{
    // The pictures show what the widget would show now.
    const auto snapshot = SnapshotStore::load();
    const QList<QAction *> rows = actions();
    for (qsizetype i = 0; i < WidgetFamilies::all.size(); ++i) {
        const WidgetFamily family = WidgetFamilies::all[i];
        const QImage face =
            WidgetPreviews::render(family, snapshot, QDateTime::currentDateTimeUtc(), CivilCalendar::system(), 1.0);
        rows[2 + i]->setIcon(QIcon(QPixmap::fromImage(face)));
    }
}
