#pragma once

#include "QuorlinMac/editor/EditorCard.h"

#include <QList>

class DesktopModel;
class EditorCopy;
class EditorPill;
class QScrollArea;
class ThemeTile;

// "Theme & Artwork": the artwork style switch, which the app stores at once (settings, then the
// share card's style), and the strip of theme tiles, "Automatic" first, which set the working
// copy's theme only.
class ThemeArtworkCard : public EditorCard
{
    Q_OBJECT
public:
    ThemeArtworkCard(EditorCopy &copy, DesktopModel &model, bool stillImage, QWidget *parent = nullptr);

    EditorPill *clayPill() const { return m_clay; }
    EditorPill *islandPill() const { return m_island; }
    ThemeTile *automaticTile() const { return m_tiles.first(); }
    // "Automatic" first, then one per theme id of the strip.
    const QList<ThemeTile *> &tiles() const { return m_tiles; }
    QScrollArea *strip() const { return m_strip; }

    void refresh();

private:
    void chooseArtwork(const QString &style);

    EditorCopy &m_copy;
    DesktopModel &m_model;
    EditorPill *m_clay;
    EditorPill *m_island;
    class QLabel *m_styleLabel;
    QScrollArea *m_strip = nullptr;
    QList<ThemeTile *> m_tiles;
};
