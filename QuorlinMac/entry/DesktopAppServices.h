#pragma once

#include "QuorlinMacState/AppServices.h"

// The desktop session's clipboard and link opener, for the application state.
class DesktopAppServices final : public AppServices
{
public:
    void setClipboardText(const QString &text) override;
    void setClipboardImage(const QByteArray &png) override;
    bool openUrl(const QUrl &url) override;
};
