#include "QuorlinMac/family/FamilySyncPanel.h"

#include "QuorlinMac/family/FamilyButtonLook.h"
#include "QuorlinMac/family/FamilyLook.h"
#include "QuorlinMac/family/FamilyPageState.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/text/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace FamilyLook;

FamilySyncPanel::FamilySyncPanel(DesktopModel &model, FamilyPageState &state, QWidget *parent)
    : QWidget(parent), m_model(model), m_state(state)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    m_syncNote = textLabel(Typography::font(TextStyle::body), true);
    row->addWidget(m_syncNote, 1);
    m_syncBusy = textLabel(Typography::font(TextStyle::caption));
    row->addWidget(m_syncBusy);
    m_sync = FamilyButtonLook::make(FamilyButtonLook::Kind::warm, QStringLiteral("Sync Moments"),
                                    QStringLiteral("arrow.clockwise"));
    m_sync->setObjectName(QStringLiteral("syncMoments"));
    connect(m_sync, &QAbstractButton::clicked, this,
            [this] { m_state.queue(FamilyPageState::ActionKind::syncMoments); });
    row->addWidget(m_sync);
    column->addLayout(row);
    m_syncError = textLabel(Typography::font(TextStyle::callout), true);
    m_syncError->setObjectName(QStringLiteral("syncError"));
    m_syncError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_syncError);
}

void FamilySyncPanel::refresh()
{
    const bool syncing = m_model.isSyncingMoments();
    m_syncBusy->setVisible(syncing);
    m_sync->setEnabled(!m_state.isBusy() && !syncing);
    m_sync->setLoading(m_state.isRunning(FamilyPageState::ActionKind::syncMoments));
    const auto syncError = m_model.momentSyncError();
    const bool showSyncError = syncError && (!m_state.status() || *m_state.status() != *syncError);
    m_syncError->setVisible(showSyncError);
    if (showSyncError)
        m_syncError->setText(*syncError);
}

void FamilySyncPanel::retranslate()
{
    m_syncNote->setText(Text::key(u"Keep your personal moments in sync across devices."));
    m_syncBusy->setText(Text::key(u"Syncing…"));
}

void FamilySyncPanel::recolour()
{
    const SurfacePalette colours = surface();
    for (QLabel *label : {m_syncNote, m_syncBusy, m_syncError})
        colour(label, colours.muted());
}
