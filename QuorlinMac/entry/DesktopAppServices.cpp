#include "QuorlinMac/entry/DesktopAppServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

void DesktopAppServices::setClipboardText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

bool DesktopAppServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
