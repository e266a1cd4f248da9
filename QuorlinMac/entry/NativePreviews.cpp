#include "QuorlinMac/entry/NativePreviews.h"

#include "QuorlinMac/datetools/DateToolsPage.h"
#include "QuorlinMac/menubar/MenuPopover.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "Shared/render/OffscreenRender.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/UserDefaults.h"
#include "Shared/tokens/VisualEnvironment.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/DesktopSidebar.h"
#include "QuorlinMac/window/MomentsStage.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>

namespace NativePreviews {

namespace {

constexpr qreal scale = 3.0;

std::unique_ptr<DesktopModel> previewModel(const QDateTime &now)
{
    DesktopModel::Environment environment;
    environment.now = [now] { return now; };
    auto model = std::make_unique<DesktopModel>(nullptr, environment);
    DesktopSettings settings = model->settings();
    settings.language = QStringLiteral("english");
    model->setSettings(settings);
    settings.appearance = QStringLiteral("light");
    model->setSettings(settings);
    return model;
}

const Moment *find(const DesktopModel &model, const QString &id)
{
    for (const Moment &moment : model.moments()) {
        if (moment.id == id)
            return &moment;
    }
    return nullptr;
}

void prepareMainWindowModel(DesktopModel &model, const QDateTime &now)
{
    if (const Moment *mom = find(model, QStringLiteral("demo-mom")))
        model.togglePin(*mom);
    Moment trip;
    trip.id = QStringLiteral("preview-road-trip");
    trip.title = QStringLiteral("Summer Road Trip");
    const QDate day = model.calendar().date(now).addDays(128);
    const QDateTime tripDate = model.calendar().startOfDay(day).addMSecs(model.calendar().startOfDay(now).msecsTo(now));
    trip.date = tripDate.isValid() ? tripDate : now;
    trip.type = EventType::camping;
    model.upsert(trip);
    if (const Moment *paris = find(model, QStringLiteral("demo-paris")); paris && paris->pinned)
        model.setActivePinnedId(paris->id);
}

// The sidebar beside a page, as the screen pictures show them.
QWidget *screenLayout(DesktopModel &model, QWidget *page)
{
    auto *screen = new QWidget;
    auto *row = new QHBoxLayout(screen);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *sidebar = new DesktopSidebar(model, false);
    sidebar->setFixedWidth(244);
    row->addWidget(sidebar);
    row->addWidget(page, 1);
    return screen;
}

QString save(QWidget *view, QSize size, const QDir &directory, const QString &fileName)
{
    const QImage image = OffscreenRender::render(view, scale, size);
    if (image.isNull())
        return QStringLiteral("Could not render ") + fileName;
    QString error;
    if (!OffscreenRender::savePng(image, directory.filePath(fileName), &error))
        return error.isEmpty() ? QStringLiteral("Could not write ") + directory.filePath(fileName) : error;
    return {};
}

// The tools home beside the sidebar, over a model of its own with the converter set to
// New York and Paris.
QString renderDateTools(const QDir &directory, const QDateTime &now)
{
    auto model = previewModel(now);
    model->setDestination(Destination::tools);
    model->setSelectedDateTool(std::nullopt);
    ToolInputs inputs = model->toolInputs();
    inputs.zoneFrom = QStringLiteral("America/New_York");
    model->setToolInputs(inputs);
    model->persistToolInputs();
    inputs.zoneTo = QStringLiteral("Europe/Paris");
    model->setToolInputs(inputs);
    model->persistToolInputs();
    std::unique_ptr<QWidget> screen(screenLayout(*model, new DateToolsPage(*model, now)));
    return save(screen.get(), QSize(1130, 715), directory, QStringLiteral("preview-date-tools.png"));
}

} // namespace

QDateTime fixedNow(const QDateTime &current)
{
    return current.date().startOfDay().addSecs(48257);
}

QString render(const QString &directoryPath)
{
    QDir directory(directoryPath);
    if (!directory.mkpath(QStringLiteral(".")))
        return QStringLiteral("Could not create the directory ") + directoryPath;
    const QDateTime now = fixedNow();
    VisualEnvironment::instance().setReduceMotionOverride(true);

    auto model = previewModel(now);
    DesktopEnvironment::apply(*model);
    prepareMainWindowModel(*model, now);

    {
        std::unique_ptr<QWidget> screen(screenLayout(*model, new MomentsStage(*model, now)));
        if (QString error = save(screen.get(), QSize(1130, 715), directory, QStringLiteral("preview-main-window.png"));
            !error.isEmpty())
            return error;
    }
    {
        MenuPopover popover(*model, now);
        popover.refreshNow();
        if (QString error = save(&popover, {}, directory, QStringLiteral("preview-menubar-popover.png"));
            !error.isEmpty())
            return error;
    }
    if (QString error = renderDateTools(directory, now); !error.isEmpty())
        return error;
    return {};
}

} // namespace NativePreviews
