#include "QuorlinMac/editor/ShareExportCard.h"

#include "QuorlinMac/editor/EditorCopy.h"
#include "QuorlinMac/editor/EditorDivider.h"
#include "QuorlinMac/editor/EditorLook.h"
#include "QuorlinMac/editor/EditorRules.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/components/WarmSwitch.h"
#include "Shared/components/WarmSwitchToggle.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

ShareExportCard::ShareExportCard(EditorCopy &copy, DesktopModel &model, Actions actions, QWidget *parent)
    : EditorCard(QStringLiteral("Share & Export"), QStringLiteral("square.and.arrow.up"),
                 QStringLiteral("Family & Share"), actions.openFamily, parent),
      m_copy(copy), m_model(model)
{
    m_exactDate = new WarmSwitchToggle(QStringLiteral("Show Exact Date"), true, this);
    m_exactDate->setObjectName(QStringLiteral("shareExactDate"));
    m_showNotes = new WarmSwitchToggle(QStringLiteral("Show Notes"), true, this);
    m_showNotes->setObjectName(QStringLiteral("shareShowNotes"));
    for (WarmSwitchToggle *toggle : {m_exactDate, m_showNotes}) {
        toggle->label()->setFont(EditorLook::subheadline(QFont::Medium));
        toggle->switchButton()->setFocusPolicy(Qt::TabFocus);
    }
    // The share options are the app's, stored at once.
    const auto storeOption = [this](bool ShareCardConfig::*option) {
        return [this, option](bool on) {
            if (m_showing)
                return;
            ShareCardConfig config = m_model.shareConfig();
            config.*option = on;
            m_model.setShareConfig(config);
        };
    };
    connect(m_exactDate, &WarmSwitchToggle::toggled, this, storeOption(&ShareCardConfig::showExactDate));
    connect(m_showNotes, &WarmSwitchToggle::toggled, this, storeOption(&ShareCardConfig::showNotes));
    content()->addWidget(m_exactDate);
    content()->addWidget(m_showNotes);
    m_notesCaption = new QLabel(this);
    m_notesCaption->setFont(EditorLook::caption(QFont::Normal));
    m_notesCaption->setWordWrap(true);
    content()->addWidget(m_notesCaption);
    content()->addWidget(new EditorDivider(this));

    auto *row = new QHBoxLayout;
    m_copyLink = new CapsuleButton(
        0.96,
        [this] {
            const SurfacePalette palette = VisualEnvironment::instance().palette();
            CapsuleLook look;
            look.text = Text::key(u"Copy Link");
            look.symbol = QStringLiteral("link");
            look.font = EditorLook::subheadline(QFont::DemiBold);
            look.ink = palette.onAccentSoft();
            look.fill = palette.accentSoft();
            look.border = Color::withOpacity(palette.onAccentSoft(), 0.18);
            look.padH = 14;
            look.padV = 8;
            look.opacity = EditorRules::isBlankTitle(m_copy.moment()) ? 0.45 : 1;
            return look;
        },
        this);
    m_copyLink->setObjectName(QStringLiteral("shareCopyLink"));
    connect(m_copyLink, &QAbstractButton::clicked, this, actions.copyLink);
    row->addWidget(m_copyLink);
    row->addStretch(1);
    content()->addLayout(row);
    m_feedback = new QLabel(this);
    m_feedback->setObjectName(QStringLiteral("shareFeedback"));
    m_feedback->setFont(EditorLook::caption(QFont::DemiBold));
    m_feedback->setWordWrap(true);
    content()->addWidget(m_feedback);

    setTabOrder(m_exactDate->switchButton(), m_showNotes->switchButton());
    setTabOrder(m_showNotes->switchButton(), m_copyLink);
    refresh(std::nullopt);
}

void ShareExportCard::refresh(const std::optional<QString> &feedback)
{
    EditorCard::refresh();
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const ShareCardConfig &config = m_model.shareConfig();
    m_showing = true;
    // Values that come from the model are shown at once; only a press animates the knob.
    for (const auto &[toggle, on] :
         {std::pair{m_exactDate, config.showExactDate}, std::pair{m_showNotes, config.showNotes}}) {
        if (toggle->isOn() != on) {
            toggle->setOn(on);
            toggle->switchButton()->finishAnimations();
        }
    }
    m_showing = false;
    m_notesCaption->setText(Text::key(u"Add notes to include them on the card"));
    m_notesCaption->setVisible(!EditorRules::hasNotes(m_copy.moment()));
    EditorLook::setInk(m_notesCaption, palette.muted());
    m_copyLink->setEnabled(!EditorRules::isBlankTitle(m_copy.moment()));
    m_copyLink->refresh();
    m_feedback->setVisible(feedback.has_value());
    m_feedback->setText(feedback.value_or(QString()));
    EditorLook::setInk(m_feedback, palette.onAccentSoft());
}
