#include "QuorlinMac/window/ToastTimer.h"

#include "QuorlinMacCore/common/OneShotTimer.h"
#include "QuorlinMacState/DesktopModel.h"

ToastTimer::ToastTimer(DesktopModel &model, QObject *parent)
    : QObject(parent), m_timer(model.timers().createTimer(this))
{
    connect(&model, &DesktopModel::toastShown, m_timer, [this] { m_timer->start(shownFor); });
    connect(&model, &DesktopModel::toastMessageChanged, m_timer, [this, &model] {
        if (!model.toastMessage())
            m_timer->stop();
    });
    connect(m_timer, &OneShotTimer::timeout, &model, &DesktopModel::dismissToast);
}
