#pragma once

#include "QuorlinMac/sharing/ShareCardArtwork.h"
#include "QuorlinMacCore/model/ShareCardConfig.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

// Renders share cards to PNG and saves them where the user chooses.
namespace ShareCardExporter {

// The card of a moment under the share options, as the actions export it.
ShareCardArtwork card(const Moment &moment, const QString &title, const ShareCardConfig &config,
                      const QString &globalArtwork, const QLocale &locale, ColorScheme scheme, const QDateTime &now);

// PNG bytes of the padded card at the export scale; empty when nothing could be rendered.
QByteArray pngData(const ShareCardArtwork &card);

// The suggested file name: the trimmed title with "/" and ":" made "-", "moment" when blank,
// then "-quorlin.png".
QString defaultFileName(const QString &title);

// Asks where to save: the chosen path, or empty when the user cancels. The application shows a
// save dialog limited to PNG; tests put their own chooser in place.
using SavePathChooser = std::function<QString(QWidget *parent, const QString &suggestedName)>;
void setSavePathChooser(SavePathChooser chooser);
QString chooseSavePath(QWidget *parent, const QString &suggestedName);

struct SaveOutcome {
    enum class Kind { saved, nothing, failed };
    Kind kind = Kind::nothing;
    QString error; // what the write reported, for failed
    QString path;
};

// Renders the card, asks for a path, and writes the PNG atomically. Nothing rendered or the
// dialog cancelled is `nothing`; a failed write keeps any previous file and is `failed`.
SaveOutcome savePNGWithPanel(const ShareCardArtwork &card, const QString &title, QWidget *parent);

} // namespace ShareCardExporter
