#include "QuorlinMacWidgets/desk/WidgetGallery.h"

#include "QuorlinMacWidgets/WidgetPreviews.h"
#include "QuorlinMacWidgets/desk/WidgetDesk.h"
#include "QuorlinMacWidgets/desk/WidgetMenu.h"
#include "QuorlinMacWidgets/desk/WidgetSizeTile.h"

#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr double pictureScale = 0.75;

}

WidgetGallery::WidgetGallery(WidgetDesk &desk, const AppGroup::Paths &paths, WidgetHostWindow::Clock clock,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_desk(desk), m_paths(paths), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("widgetGallery"));
    m_title = new HeadingLabel;
    m_title->setFont(Typography::font(TextStyle::title2));
    m_description = new QLabel;
    m_description->setFont(Typography::font(TextStyle::body));
    m_description->setWordWrap(true);
    m_notice = new QLabel;
    m_notice->setWordWrap(true);
    m_notice->setFont(Typography::font(TextStyle::footnote));

    auto *sizes = new QHBoxLayout;
    sizes->setSpacing(16);
    for (WidgetFamily family : WidgetFamilies::all) {
        auto *button = new WidgetSizeTile(WidgetFamilies::size(family) * pictureScale);
        button->setObjectName(QStringLiteral("add-") + WidgetFamilies::name(family));
        connect(button, &WidgetSizeTile::clicked, this, [this, family] { m_desk.add(family); });
        sizes->addWidget(button, 0, Qt::AlignBottom);
        m_buttons.append(button);
    }
    sizes->addStretch();

    m_startAtLogin = new QCheckBox;
    connect(m_startAtLogin, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_desk.startsAtLogin())
            m_desk.setStartsAtLogin(on);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(m_description);
    layout->addSpacing(8);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addWidget(m_startAtLogin);
    layout->addWidget(m_notice);

    connect(&desk, &WidgetDesk::changed, this, &WidgetGallery::refresh);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, &WidgetGallery::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &WidgetGallery::retranslate);
    retranslate();
}

WidgetSizeTile *WidgetGallery::addButton(WidgetFamily family) const
{
    return m_buttons.value(WidgetFamilies::all.indexOf(family));
}

QString WidgetGallery::placementNotice()
{
    // Wayland lets no client place its own windows; the program runs on X (XWayland) where it can.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return Text::key(u"This desktop doesn't let widgets choose their place, so they may open anywhere.");
    return {};
}

void WidgetGallery::retranslate()
{
    setWindowTitle(Text::key(u"Add Desktop Widget"));
    m_title->setText(Text::key(u"Quorlin"));
    m_description->setText(Text::key(u"Keep your next moment on your desktop."));
    m_startAtLogin->setText(Text::key(u"Start at Login"));
    for (WidgetFamily family : WidgetFamilies::all) {
        WidgetSizeTile *button = addButton(family);
        button->setText(WidgetMenu::sizeName(family));
        button->setAccessibleName(Text::format(u"Add %@ Widget", WidgetMenu::sizeName(family)));
    }
    refresh();
}

void WidgetGallery::refresh()
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    QPalette colours = this->palette();
    colours.setColor(QPalette::Window, palette.bg());
    colours.setColor(QPalette::WindowText, palette.ink());
    colours.setColor(QPalette::ButtonText, palette.ink());
    colours.setColor(QPalette::Text, palette.ink());
    colours.setColor(QPalette::Base, palette.card());
    colours.setColor(QPalette::Button, palette.card());
    colours.setColor(QPalette::Highlight, palette.accent());
    setPalette(colours);
    QPalette muted = colours;
    muted.setColor(QPalette::WindowText, palette.muted());
    m_description->setPalette(muted);
    m_notice->setPalette(muted);

    const auto snapshot = SnapshotStore::load(m_paths);
    for (WidgetFamily family : WidgetFamilies::all) {
        const QImage image = WidgetPreviews::render(family, snapshot, m_clock(), CivilCalendar::system(), 2.0);
        addButton(family)->setPicture(image);
    }
    const QSignalBlocker blocker(m_startAtLogin);
    m_startAtLogin->setChecked(m_desk.startsAtLogin());
    QStringList notes;
    if (const QString placement = placementNotice(); !placement.isEmpty())
        notes << placement;
    if (!m_desk.lastError().isEmpty())
        notes << m_desk.lastError();
    m_notice->setText(notes.join(u'\n'));
    m_notice->setVisible(!notes.isEmpty());
    update();
}

void WidgetGallery::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WidgetGallery::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VisualEnvironment::instance().palette().bg());
}
