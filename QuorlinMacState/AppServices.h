#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// What the application state asks of the desktop session without drawing anything itself.
// The app supplies the real clipboard and link opener; without one (previews, tests that don't
// care) copies and opens are skipped.
class AppServices
{
public:
    virtual ~AppServices() = default;
    virtual void setClipboardText(const QString &text) = 0;
    // A PNG picture: its bytes first, then the same picture as an image, for programs that take
    // either.
    virtual void setClipboardImage(const QByteArray &png) = 0;
    // False when no handler took the link.
    virtual bool openUrl(const QUrl &url) = 0;
};
