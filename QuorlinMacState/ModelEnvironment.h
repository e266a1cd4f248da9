#pragma once

#include "QuorlinMacCore/common/TimerSource.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/snapshot/AppGroup.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppServices;

// What the desktop model takes from outside: the clock, the calendar, where its files go and the
// desktop services. Tests and previews put their own in.
struct ModelEnvironment {
    std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc;
    CivilCalendar calendar = CivilCalendar::system();
    QLocale systemLocale = QLocale::system();
    // Folder of account-bound files ("…/Quorlin/PersonalSync" lives below it).
    QString applicationSupport;
    // Where the widget snapshot goes; nothing = the shared app-group folder.
    std::optional<AppGroup::Paths> widgetStore;
    // Cache of downloaded catalogue files; empty = the per-user default.
    QString curatedCacheDirectory;
    // Clipboard and link opening; nothing = copies are skipped.
    std::shared_ptr<AppServices> services;
    // Timers of the model and its views; nothing = Qt's timers.
    std::shared_ptr<TimerSource> timers;
    // False when the owner publishes the first widget snapshot itself, e.g. once the window's first
    // frame is painted, so that writing it never delays that frame.
    bool snapshotAtStart = true;
    // False when the owner starts the session part of start-up (the keychain read, then sync) itself
    // with DesktopModel::finishStartUp(), e.g. once the first frame is painted. Which list is shown
    // never waits for it: that comes from the stored account.
    bool sessionAtStart = true;
};
