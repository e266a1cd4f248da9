#include "QuorlinMacWidgets/desk/WidgetLanguage.h"

#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacCore/snapshot/WidgetCenter.h"
#include "QuorlinMacCore/snapshot/WidgetReloadWatcher.h"
#include "QuorlinMacCore/text/Localization.h"

#include <QCoreApplication>

namespace WidgetLanguage {

QString settingOf(const std::optional<WidgetSnapshot> &snapshot)
{
    if (!snapshot)
        return QStringLiteral("system");
    const auto same = [&](const WidgetLabels &labels) {
        return snapshot->labels.today == labels.today && snapshot->labels.next == labels.next;
    };
    if (same(WidgetLabels::localized(true)))
        return QStringLiteral("simplifiedChinese");
    if (same(WidgetLabels::localized(false)))
        return QStringLiteral("english");
    return QStringLiteral("system");
}

void followApp(const AppGroup::Paths &paths)
{
    const auto apply = [paths] { Localization::instance().setLanguageSetting(settingOf(SnapshotStore::load(paths))); };
    apply();
    auto *watcher = new WidgetReloadWatcher(paths, QCoreApplication::instance());
    QObject::connect(watcher, &WidgetReloadWatcher::reloadRequested, watcher, [apply](const QString &kind) {
        if (kind == QLatin1String(WidgetCenter::desktopKind))
            apply();
    });
}

}
