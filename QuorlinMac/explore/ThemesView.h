#pragma once

#include "Shared/page/WorkspacePage.h"

#include <QList>

class DeluxeThemeTile;
class DesktopModel;
class ExploreSegments;
class QLabel;

// The "Themes" page: the deluxe themes as tiles in the artwork style chosen here. The style is the
// application-wide artwork setting, saved at once; the page keeps no state of its own.
class ThemesView : public WorkspacePage
{
    Q_OBJECT
public:
    explicit ThemesView(DesktopModel &model, QWidget *parent = nullptr);

    ExploreSegments *artworkPicker() const { return m_picker; }
    QList<DeluxeThemeTile *> tiles() const { return m_tiles; }
    // Chooses "clay" or "island" as the picker does.
    void chooseArtwork(const QString &style);

private:
    void rebuild();

    DesktopModel &m_model;
    QLabel *m_deluxe = nullptr;
    QLabel *m_pickerLabel = nullptr;
    QWidget *m_body = nullptr;
    ExploreSegments *m_picker = nullptr;
    QList<DeluxeThemeTile *> m_tiles;
};
