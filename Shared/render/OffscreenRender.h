#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

// Renders widgets to images without a screen, for tests and previews.
namespace OffscreenRender {

// Lays out and renders a widget at the given device-pixel ratio. With a valid logical size the
// widget is resized to it first; otherwise a widget without a size takes its size hint.
// The image carries the ratio, so its logical size is the widget's size.
QImage render(QWidget *widget, qreal devicePixelRatio = 2.0, QSize logicalSize = {});

// How hard PNG data is compressed: the writer's default, or quick (a little larger, several times
// faster, for pictures written in bulk or while someone waits).
enum class PngCompression { standard, quick };

// Writes an image as PNG atomically; false (and the previous file kept) when writing fails.
bool savePng(const QImage &image, const QString &path, QString *error = nullptr,
             PngCompression compression = PngCompression::standard);
// The PNG bytes of an image; empty when encoding fails.
QByteArray pngData(const QImage &image, PngCompression compression = PngCompression::standard);

} // namespace OffscreenRender
