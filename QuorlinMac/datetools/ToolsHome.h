#pragma once

#include "QuorlinMacCore/datetools/DateCalculator.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class DesktopModel;
class HeadingLabel;
class QLabel;
class CapsuleButton;
class ToolOverviewCard;

// The tools home: the page title with its subtitle and the artwork switch, then the eight
// calculators as live cards in their three groups. Keeps nothing: cards are refreshed from the
// model whenever the inputs, the settings or the language change.
class ToolsHome : public QWidget
{
    Q_OBJECT
public:
    // `renderDate` fixes the clock and selects the compact layout of static pictures.
    ToolsHome(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent = nullptr);

    const QList<ToolOverviewCard *> &cards() const { return m_cards; }
    ToolOverviewCard *card(DateCalculator tool) const;
    CapsuleButton *artworkSwitch() const { return m_artwork; }

    void refresh();

private:
    void updateTexts();

    DesktopModel &m_model;
    std::optional<QDateTime> m_renderDate;
    HeadingLabel *m_title;
    QLabel *m_subtitle;
    CapsuleButton *m_artwork;
    QList<HeadingLabel *> m_groupTitles;
    QList<ToolOverviewCard *> m_cards;
};
