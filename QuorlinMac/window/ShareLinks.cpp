#include "window/ShareLinks.h"

#include "cloud/CloudSyncClient.h"
#include "cloud/CloudSyncError.h"
#include "shell/DesktopModel.h"
#include "text/Localization.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ShareLinks {

std::optional<QUrl> offlineLink(const DesktopModel &model, const Moment &moment, QString *error)
{
    Moment shared = moment;
    shared.title = model.displayTitle(moment);
    try {
        return CloudSyncClient::offlineLink(shared, QString());
    } catch (const CloudSyncError &failure) {
        if (error)
            *error = failure.errorDescription();
        return std::nullopt;
    }
}

void copyShareLink(DesktopModel &model, const Moment &moment)
{
    QString error;
    const std::optional<QUrl> link = offlineLink(model, moment, &error);
    if (!link) {
        model.setErrorMessage(error);
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(link->toString(QUrl::FullyEncoded));
    model.showToast(Text::key(u"Share link copied."));
}

} // namespace ShareLinks
