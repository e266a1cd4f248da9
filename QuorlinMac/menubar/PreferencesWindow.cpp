#include "QuorlinMac/menubar/PreferencesWindow.h"

#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>

namespace {
void select(QComboBox *box, const QString &value)
{
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : 0);
}
} // namespace

PreferencesWindow::PreferencesWindow(DesktopModel &model, QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(model)
{
    setObjectName(QStringLiteral("settings"));
    m_appearance = new QComboBox;
    m_language = new QComboBox;
    m_menuLabel = new QComboBox;
    m_artwork = new QComboBox;
    for (const char *value : {"system", "light", "warmDark"})
        m_appearance->addItem(QString(), QString::fromLatin1(value));
    for (const char *value : {"system", "english", "simplifiedChinese"})
        m_language->addItem(QString(), QString::fromLatin1(value));
    for (const char *value : {"iconAndTitle", "title", "compact"})
        m_menuLabel->addItem(QString(), QString::fromLatin1(value));
    for (const char *value : {"clay", "island"})
        m_artwork->addItem(QString(), QString::fromLatin1(value));

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 20, 24, 20);
    form->addRow(new QLabel, m_appearance);
    form->addRow(new QLabel, m_language);
    form->addRow(new QLabel, m_menuLabel);
    form->addRow(new QLabel, m_artwork);

    // Each choice writes only its own field: a value this window does not know survives.
    const auto bind = [this](QComboBox *box, QString DesktopSettings::*field) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, field] {
            if (m_loading)
                return;
            DesktopSettings settings = m_model.settings();
            settings.*field = box->currentData().toString();
            if (settings != m_model.settings())
                m_model.setSettings(settings);
        });
    };
    bind(m_appearance, &DesktopSettings::appearance);
    bind(m_language, &DesktopSettings::language);
    bind(m_menuLabel, &DesktopSettings::menuLabel);
    bind(m_artwork, &DesktopSettings::artwork);
    connect(&model, &DesktopModel::settingsChanged, this, &PreferencesWindow::load);
    connect(&Localization::instance(), &Localization::languageChanged, this, &PreferencesWindow::retranslate);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, qOverload<>(&QWidget::update));
    retranslate();
    load();
    setMinimumWidth(420);
}

void PreferencesWindow::retranslate()
{
    setWindowTitle(Text::key(u"Settings"));
    auto *form = static_cast<QFormLayout *>(layout());
    const QStringList labels{Text::key(u"Appearance"), Text::key(u"Language"), Text::key(u"Menu Bar Label"),
                             Text::key(u"Artwork")};
    for (int row = 0; row < 4; ++row)
        static_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget())->setText(labels.at(row));
    m_loading = true;
    m_appearance->setItemText(0, Text::key(u"System"));
    m_appearance->setItemText(1, Text::key(u"Light"));
    m_appearance->setItemText(2, Text::key(u"Warm Dark"));
    m_language->setItemText(0, Text::key(u"System"));
    m_language->setItemText(1, QStringLiteral("English"));
    m_language->setItemText(2, QStringLiteral("简体中文"));
    m_menuLabel->setItemText(0, Text::key(u"Icon and title"));
    m_menuLabel->setItemText(1, Text::key(u"Title and days"));
    m_menuLabel->setItemText(2, Text::key(u"Icon and days"));
    m_artwork->setItemText(0, Text::key(u"Clay"));
    m_artwork->setItemText(1, Text::key(u"Island"));
    m_loading = false;
}

void PreferencesWindow::load()
{
    m_loading = true;
    const DesktopSettings &settings = m_model.settings();
    select(m_appearance, settings.appearance);
    select(m_language, settings.language);
    select(m_menuLabel, settings.menuLabel);
    select(m_artwork, settings.artwork);
    m_loading = false;
}

void PreferencesWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VisualEnvironment::instance().palette().bg());
}
