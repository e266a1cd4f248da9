#include "QuorlinMac/editor/ThemeArtworkCard.h"

#include "QuorlinMac/editor/EditorCopy.h"
#include "QuorlinMac/editor/EditorLook.h"
#include "QuorlinMac/editor/EditorPill.h"
#include "QuorlinMac/editor/EditorPillGroup.h"
#include "QuorlinMac/editor/EditorRules.h"
#include "QuorlinMac/editor/ThemeTile.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/FocusRing.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

ThemeArtworkCard::ThemeArtworkCard(EditorCopy &copy, DesktopModel &model, bool stillImage, QWidget *parent)
    : EditorCard(QStringLiteral("Theme & Artwork"), QStringLiteral("paintpalette.fill"), {}, {}, parent), m_copy(copy),
      m_model(model)
{
    auto *row = new QHBoxLayout;
    m_styleLabel = new QLabel(this);
    m_styleLabel->setFont(EditorLook::caption(QFont::DemiBold));
    row->addWidget(m_styleLabel);
    row->addStretch(1);
    auto *styles = new EditorPillGroup(this);
    m_clay = new EditorPill(EditorPill::Kind::accent, {}, 11, 5, styles);
    m_island = new EditorPill(EditorPill::Kind::accent, {}, 11, 5, styles);
    m_clay->setObjectName(QStringLiteral("artworkClay"));
    m_island->setObjectName(QStringLiteral("artworkIsland"));
    styles->addPill(m_clay);
    styles->addPill(m_island);
    connect(m_clay, &QAbstractButton::clicked, this, [this] { chooseArtwork(QStringLiteral("clay")); });
    connect(m_island, &QAbstractButton::clicked, this, [this] { chooseArtwork(QStringLiteral("island")); });
    row->addWidget(styles);
    content()->addLayout(row);

    auto *tiles = new QWidget;
    auto *tileRow = new QHBoxLayout(tiles);
    // The tiles keep room for their focus ring on every side.
    tileRow->setContentsMargins(0, 2, 0, 2);
    tileRow->setSpacing(8 - 2 * FocusRing::reach);
    const auto addTile = [&](const QString &themeId, std::optional<QString> choice) {
        auto *tile = new ThemeTile(themeId, tiles);
        tile->setObjectName(QStringLiteral("themeTile.") + choice.value_or(QStringLiteral("automatic")));
        connect(tile, &QAbstractButton::clicked, this,
                [this, choice] { m_copy.change([&](Moment &m) { m.themeId = choice; }); });
        tileRow->addWidget(tile);
        m_tiles.append(tile);
    };
    addTile(ThemeRegistry::resolve(copy.moment().type, copy.moment().holidayKey), std::nullopt);
    for (const QString &id : EditorRules::stripThemeIds(stillImage))
        addTile(id, id);
    tileRow->addStretch(1);

    if (stillImage) {
        content()->addWidget(tiles);
    } else {
        m_strip = new QScrollArea(this);
        m_strip->setObjectName(QStringLiteral("themeStrip"));
        m_strip->setFrameShape(QFrame::NoFrame);
        m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_strip->setWidgetResizable(false);
        m_strip->setWidget(tiles);
        m_strip->setFocusPolicy(Qt::NoFocus);
        m_strip->viewport()->setAutoFillBackground(false);
        tiles->setAutoFillBackground(false);
        tiles->adjustSize();
        m_strip->setFixedHeight(tiles->sizeHint().height());
        m_strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        content()->addWidget(m_strip);
    }

    setTabOrder(m_clay, m_island);
    QWidget *previous = m_island;
    for (ThemeTile *tile : std::as_const(m_tiles)) {
        setTabOrder(previous, tile);
        previous = tile;
    }
    refresh();
}

void ThemeArtworkCard::chooseArtwork(const QString &style)
{
    // Both are written even when the style is already shown: the choice is stored again.
    DesktopSettings settings = m_model.settings();
    settings.artwork = style;
    m_model.setSettings(settings);
    ShareCardConfig config = m_model.shareConfig();
    config.artworkStyle = style;
    m_model.setShareConfig(config);
}

void ThemeArtworkCard::refresh()
{
    EditorCard::refresh();
    const Moment &m = m_copy.moment();
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const QString style = EditorRules::previewStyle(m_model.shareConfig(), m_model.settings());
    m_styleLabel->setText(Text::key(u"Artwork Style"));
    QPalette colours = m_styleLabel->palette();
    colours.setColor(QPalette::WindowText, palette.muted());
    m_styleLabel->setPalette(colours);
    m_clay->setTitle(Text::key(u"Clay"));
    m_island->setTitle(Text::key(u"Island"));
    m_clay->setSelected(style == u"clay");
    m_island->setSelected(style == u"island");
    m_clay->setSurfacePalette(palette);
    m_island->setSurfacePalette(palette);

    const std::optional<QString> selected = EditorRules::selectedTile(m);
    for (int i = 0; i < m_tiles.size(); ++i) {
        ThemeTile *tile = m_tiles[i];
        tile->setArtworkStyle(style);
        if (i == 0) {
            tile->setThemeId(ThemeRegistry::resolve(m.type, m.holidayKey));
            tile->setLabel(Text::key(u"Automatic"));
            tile->setSelected(selected == QString());
        } else {
            tile->setLabel(Localization::instance().text(EditorRules::themeKey(tile->themeId())));
            tile->setSelected(selected == tile->themeId());
        }
    }
}
