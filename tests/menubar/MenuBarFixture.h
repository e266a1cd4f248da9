#pragma once

#include "tests/app/AppTestModel.h"

#include "QuorlinMac/window/DesktopEnvironment.h"

#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <utility>

// A fresh model for each test function and data row (own defaults and support folders), in
// English on the daylight palette, applied to every window as the application does.
struct MenuBarFixture {
    using Change = std::pair<QString DesktopSettings::*, QString>;

    void start(const QDateTime &now)
    {
        QVERIFY(scratch.isValid());
        const QString folder = scratch.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction())
            + QLatin1Char('-') + QLatin1String(QTest::currentDataTag());
        app = std::make_unique<AppTestModel>(folder, now);
        set({{&DesktopSettings::language, QStringLiteral("english")},
             {&DesktopSettings::appearance, QStringLiteral("light")}});
        DesktopEnvironment::apply(*app->model);
    }
    void stop() { app.reset(); }

    DesktopModel &model() { return *app->model; }
    void set(std::initializer_list<Change> changes)
    {
        DesktopSettings settings = app->model->settings();
        for (const auto &[field, value] : changes)
            settings.*field = value;
        app->model->setSettings(settings);
    }

    QTemporaryDir scratch;
    std::unique_ptr<AppTestModel> app;
};
