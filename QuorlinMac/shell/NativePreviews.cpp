#include "shell/NativePreviews.h"

#include "shell/MainWindow.h"

#include <QDir>
#include <QImage>

namespace NativePreviews {

namespace {

QString save(QWidget &view, const QDir &directory, const QString &fileName)
{
    view.show();
    const QImage image = view.grab().toImage();
    if (image.isNull())
        return QStringLiteral("Could not render ") + fileName;
    if (!image.save(directory.filePath(fileName), "PNG"))
        return QStringLiteral("Could not write ") + directory.filePath(fileName);
    return {};
}

} // namespace

QString render(const QString &directoryPath)
{
    QDir directory(directoryPath);
    if (!directory.mkpath(QStringLiteral(".")))
        return QStringLiteral("Could not create the directory ") + directoryPath;
    MainWindow window;
    return save(window, directory, QStringLiteral("preview-main-window.png"));
}

} // namespace NativePreviews
