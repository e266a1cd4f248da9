#include "QuorlinMac/datetools/ToolsHome.h"

#include "QuorlinMac/datetools/ToolCapsuleLook.h"
#include "QuorlinMac/datetools/ToolContext.h"
#include "QuorlinMac/datetools/ToolOverviewCard.h"
#include "QuorlinMac/datetools/ToolSummary.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/text/TextInk.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
int columns(DateToolGroup group) { return group == DateToolGroup::time ? 2 : 3; }
int minimumColumnWidth(DateToolGroup group) { return group == DateToolGroup::time ? 260 : 210; }
}

ToolsHome::ToolsHome(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent)
    : QWidget(parent), m_model(model), m_renderDate(std::move(renderDate)), m_title(new HeadingLabel),
      m_subtitle(new QLabel), m_artwork(ToolCapsuleLook::make(0.95))
{
    setObjectName(QStringLiteral("datetools-home"));
    const bool compact = m_renderDate.has_value();
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(compact ? 13 : 18);

    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    m_title->setFont(Typography::system(32, QFont::Black, FontDesign::rounded));
    m_subtitle->setFont(Typography::font(TextStyle::subheadline));
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    header->addLayout(titles);
    header->addStretch(1);
    header->addWidget(m_artwork, 0, Qt::AlignVCenter);
    stack->addLayout(header);
    connect(m_artwork, &QAbstractButton::clicked, this, [this] {
        DesktopSettings settings = m_model.settings();
        settings.artwork = settings.artwork == u"clay" ? QStringLiteral("island") : QStringLiteral("clay");
        m_model.setSettings(settings);
    });

    for (DateToolGroup group : allCases<DateToolGroup>()) {
        auto *section = new QVBoxLayout;
        section->setSpacing(compact ? 8 : 10);
        auto *heading = new HeadingLabel;
        heading->setFont(Typography::system(17, QFont::Bold, FontDesign::rounded));
        heading->setProperty("groupKey", title(group));
        m_groupTitles.append(heading);
        section->addWidget(heading);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(14);
        const int n = columns(group);
        int index = 0;
        for (DateCalculator tool : tools(group)) {
            auto *card = new ToolOverviewCard(tool, compact);
            card->setObjectName(QStringLiteral("tool-card-") + rawValue(tool));
            card->setMinimumWidth(minimumColumnWidth(group));
            connect(card, &QAbstractButton::clicked, this, [this, tool] { m_model.setSelectedDateTool(tool); });
            grid->addWidget(card, index / n, index % n);
            m_cards.append(card);
            ++index;
        }
        for (int column = 0; column < n; ++column)
            grid->setColumnStretch(column, 1);
        section->addLayout(grid);
        stack->addLayout(section);
    }

    connect(&model, &DesktopModel::toolInputsChanged, this, &ToolsHome::refresh);
    connect(&model, &DesktopModel::settingsChanged, this, &ToolsHome::refresh);
    connect(&model, &DesktopModel::curatedCatalogChanged, this, &ToolsHome::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &ToolsHome::refresh);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, &ToolsHome::refresh);
    refresh();
}

ToolOverviewCard *ToolsHome::card(DateCalculator tool) const
{
    for (ToolOverviewCard *card : m_cards) {
        if (card->tool() == tool)
            return card;
    }
    return nullptr;
}

void ToolsHome::updateTexts()
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    m_title->setText(Text::key(u"Date Tools"));
    m_subtitle->setText(Text::key(u"8 calculators updated live for today"));
    TextInk::set(m_subtitle, palette.muted());
    for (HeadingLabel *title : std::as_const(m_groupTitles)) {
        title->setText(Text::key(title->property("groupKey").toString()));
        TextInk::set(title, palette.ink());
    }
    const QString style = m_model.settings().artwork;
    CapsuleLook look = ToolCapsuleLook::base();
    look.fill = palette.accentSoft();
    look.ink = palette.onAccentSoft();
    look.font = Typography::font(TextStyle::caption, QFont::Bold, FontDesign::rounded);
    look.symbol = QStringLiteral("arrow.left.arrow.right");
    look.padH = 11;
    m_artwork->setLook(look);
    m_artwork->setCaption(style == u"clay" ? Text::key(u"Clay") : Text::key(u"Island"));
    m_artwork->setToolTip(Text::key(u"Change artwork style"));
    m_artwork->setAccessibleDescription(Text::key(u"Change artwork style"));
}

void ToolsHome::refresh()
{
    updateTexts();
    const QDateTime now = m_renderDate.value_or(m_model.now());
    const ToolContext context = ToolContext::of(m_model);
    for (ToolOverviewCard *card : std::as_const(m_cards)) {
        const ToolQuickSummary summary = ToolSummary::quickSummary(card->tool(), now, context);
        card->setContent(m_model.settings().artwork, summary.badge, summary.detail);
    }
}
