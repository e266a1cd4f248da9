#pragma once

#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMacState/AppServices.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/UserDefaults.h"
#include "tests/support/InMemorySecretStore.h"

#include <QTemporaryDir>

#include <memory>

// A desktop model over a private defaults file and application-support folder at a fixed clock,
// signed out unless the test signs it in (its session store is in memory unless the test chose one).
struct AppTestModel {
    explicit AppTestModel(const QString &folder,
                          QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc()),
                          std::shared_ptr<TimerSource> timers = {}, std::shared_ptr<AppServices> services = {})
    {
        DesktopModel::Environment environment;
        environment.timers = std::move(timers);
        environment.services = std::move(services);
        environment.now = [now] { return now; };
        environment.calendar = CivilCalendar(QTimeZone::utc(), QLocale(QStringLiteral("en")));
        environment.systemLocale = QLocale(QStringLiteral("en"));
        environment.applicationSupport = folder + QStringLiteral("/support");
        InMemorySecretStore::replaceSharedStore();
        model = std::make_unique<DesktopModel>(std::make_unique<UserDefaults>(folder + QStringLiteral("/defaults.ini")),
                                               environment);
    }

    static Moment moment(const QString &id, const QString &title, const QDateTime &date, bool pinned = false,
                         Direction direction = Direction::countdown)
    {
        Moment value;
        value.id = id;
        value.title = title;
        value.date = date;
        value.pinned = pinned;
        value.direction = direction;
        return value;
    }

    // English texts in the light palette, applied to the running application as the app does.
    void applyEnglishLight()
    {
        DesktopSettings settings = model->settings();
        settings.language = QStringLiteral("english");
        settings.appearance = QStringLiteral("light");
        model->setSettings(settings);
        DesktopEnvironment::apply(*model);
    }

    // Replaces the demonstration list with exactly these moments.
    void replaceMoments(const QList<Moment> &moments)
    {
        const QList<Moment> existing = model->moments();
        for (const Moment &moment : existing)
            model->deleteMoment(moment.id);
        for (const Moment &moment : moments)
            model->upsert(moment);
    }

    std::unique_ptr<DesktopModel> model;
};
