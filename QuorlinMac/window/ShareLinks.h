#pragma once

#include "model/Moment.h"

#include <QUrl>

#include <optional>

class DesktopModel;

// The copy-link action of cards and heroes: the moment's offline share link, under the title the
// interface shows for it, goes to the clipboard, with a confirmation toast; a moment that cannot
// be encoded sets the model's error message and leaves the clipboard alone.
namespace ShareLinks {

std::optional<QUrl> offlineLink(const DesktopModel &model, const Moment &moment, QString *error = nullptr);
void copyShareLink(DesktopModel &model, const Moment &moment);

} // namespace ShareLinks
