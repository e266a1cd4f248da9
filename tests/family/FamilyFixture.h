#pragma once

#include "QuorlinMac/family/FamilyCard.h"
#include "QuorlinMac/family/FamilyView.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMacCore/cloud/CloudSessionStore.h"
#include "QuorlinMacState/AppServices.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/UserDefaults.h"
#include "tests/support/CloudTestClient.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

// The clipboard and link opener of a test: copies are kept, nothing is opened.
class RecordingServices : public AppServices
{
public:
    void setClipboardText(const QString &text) override { clipboard = text; }
    void setClipboardImage(const QByteArray &png) override { clipboardImage = png; }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QString clipboard;
    QByteArray clipboardImage;
    QList<QUrl> opened;
};

// One launch of the application's state over a folder, reading the keychain like a start-up does;
// its timers are Qt's unless the test brings a ManualTimers.
struct AppTestDevice {
    explicit AppTestDevice(const QString &folder, std::shared_ptr<TimerSource> timers = {})
    {
        services = std::make_shared<RecordingServices>();
        DesktopModel::Environment environment;
        const QDateTime now(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc());
        environment.now = [now] { return now; };
        environment.calendar = CivilCalendar(QTimeZone::utc(), QLocale(QStringLiteral("en")));
        environment.systemLocale = QLocale(QStringLiteral("en"));
        environment.applicationSupport = folder + QStringLiteral("/support");
        environment.widgetStore =
            AppGroup::layout(folder + QStringLiteral("/group"), folder + QStringLiteral("/config"), true);
        environment.curatedCacheDirectory = folder + QStringLiteral("/cache");
        environment.services = services;
        environment.timers = std::move(timers);
        model = std::make_unique<DesktopModel>(std::make_unique<UserDefaults>(folder + QStringLiteral("/defaults.ini")),
                                               environment);
        if (!model->isStartUpFinished()) {
            QSignalSpy finished(model.get(), &DesktopModel::startUpFinished);
            finished.wait(20000);
        }
    }

    std::shared_ptr<RecordingServices> services;
    std::unique_ptr<DesktopModel> model;
};

// The same with its main window, which opens the family page.
struct FamilyDevice : AppTestDevice {
    explicit FamilyDevice(const QString &folder, std::shared_ptr<TimerSource> timers = {})
        : AppTestDevice(folder, std::move(timers))
    {
        window = std::make_unique<MainWindow>(*model);
        window->show();
    }
    ~FamilyDevice() { window.reset(); }

    FamilyView *openFamily()
    {
        model->setDestination(Destination::family);
        auto *page = qobject_cast<FamilyView *>(window->currentPage());
        if (page) {
            CloudSyncClient client = TestSupport::accountClient(model->urlSession());
            page->state().setClient(client);
        }
        return page;
    }

    std::unique_ptr<MainWindow> window;
};
