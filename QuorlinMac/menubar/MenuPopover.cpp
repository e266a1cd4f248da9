#include "QuorlinMac/menubar/MenuPopover.h"

#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"
#include "QuorlinMac/window/StageRules.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *text(const QString &value, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(value);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
}

QString dayBadge(const DesktopModel &model, qint64 days)
{
    return QString::number(days) + (model.isChinese() ? QStringLiteral("天") : QStringLiteral("d"));
}

} // namespace

MenuPopover::MenuPopover(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent)
    : QWidget(parent), m_model(model), m_renderDate(renderDate)
{
    setObjectName(QStringLiteral("menuPopover"));
    setFixedWidth(panelWidth);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(14, 14, 14, 14);
    m_body->setSpacing(12);

    auto *quick = new QHBoxLayout;
    quick->setSpacing(7);
    m_quickTitle = new QLineEdit;
    m_quickTitle->setObjectName(QStringLiteral("popoverQuickAdd"));
    m_quickDate = new QDateEdit(model.now().toTimeZone(model.calendar().timeZone()).date());
    m_quickDate->setCalendarPopup(true);
    m_quickTime = model.now().toTimeZone(model.calendar().timeZone()).time();
    auto *addButton = new QPushButton(QStringLiteral("+"));
    addButton->setFixedWidth(30);
    addButton->setEnabled(false);
    quick->addWidget(m_quickTitle, 1);
    quick->addWidget(m_quickDate);
    quick->addWidget(addButton);
    connect(m_quickTitle, &QLineEdit::returnPressed, this, &MenuPopover::add);
    connect(addButton, &QPushButton::clicked, this, &MenuPopover::add);
    connect(m_quickTitle, &QLineEdit::textChanged, addButton,
            [addButton](const QString &value) { addButton->setEnabled(!value.trimmed().isEmpty()); });
    m_body->addLayout(quick);
    m_body->addWidget(new QFrame);

    auto *footer = new QHBoxLayout;
    auto *open = new QPushButton;
    open->setObjectName(QStringLiteral("openMainWindow"));
    open->setFlat(true);
    auto *quit = new QPushButton;
    quit->setFlat(true);
    footer->addWidget(open);
    footer->addStretch(1);
    footer->addWidget(quit);
    m_body->addLayout(footer);
    connect(open, &QPushButton::clicked, this, [this] {
        if (m_openMainWindow)
            m_openMainWindow();
    });
    connect(quit, &QPushButton::clicked, qApp, &QApplication::quit);

    const auto retranslate = [this, open, quit, addButton] {
        m_quickTitle->setPlaceholderText(Text::key(u"Quick Add"));
        addButton->setToolTip(Text::key(u"Quick Add"));
        open->setText(Text::key(u"Open Main Window"));
        quit->setText(Text::key(u"Quit Quorlin"));
        m_quickDate->setLocale(m_model.chosenLocale());
        m_quickDate->setDisplayFormat(m_model.chosenLocale().dateFormat(QLocale::ShortFormat));
        rebuild();
    };
    connect(&Localization::instance(), &Localization::languageChanged, this, retranslate);
    const auto later = [this] {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            if (m_pending)
                rebuild();
        });
    };
    for (auto signal : {&DesktopModel::momentsChanged, &DesktopModel::activePinnedIdChanged,
                        &DesktopModel::settingsChanged})
        connect(&model, signal, this, later);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, later);
    retranslate();
}

QDateTime MenuPopover::now() const
{
    return m_renderDate.value_or(m_model.now());
}

void MenuPopover::refreshNow()
{
    if (m_pending)
        rebuild();
}

void MenuPopover::rebuild()
{
    m_pending = false;
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const QDateTime at = now();
    auto *dynamic = new QWidget;
    auto *box = new QVBoxLayout(dynamic);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->addWidget(text(Text::key(u"Quorlin"), Typography::system(19, QFont::Black, FontDesign::rounded), palette.ink()));
    header->addStretch(1);
    const bool clay = m_model.settings().artwork == QLatin1String("clay");
    auto *artwork = new QPushButton(clay ? Text::key(u"Clay") : Text::key(u"Island"));
    artwork->setToolTip(Text::key(u"Change artwork style"));
    connect(artwork, &QPushButton::clicked, this, [this] {
        DesktopSettings settings = m_model.settings();
        settings.artwork = settings.artwork == QLatin1String("clay") ? QStringLiteral("island") : QStringLiteral("clay");
        m_model.setSettings(settings);
    });
    header->addWidget(artwork);
    box->addLayout(header);

    const std::optional<Moment> featured =
        MomentOrdering::resolveFeatured(m_model.moments(), m_model.activePinnedId(), at, m_model.calendar());
    if (featured) {
        auto *hero = new QHBoxLayout;
        auto *title = text(m_model.displayTitle(*featured), Typography::system(17, QFont::Bold, FontDesign::rounded),
                           palette.ink());
        title->setObjectName(QStringLiteral("popoverFeatured"));
        title->setWordWrap(true);
        hero->addWidget(title, 1);
        hero->addWidget(text(dayBadge(m_model, MomentEngine::days(*featured, at, m_model.calendar())),
                             Typography::system(28, QFont::Black, FontDesign::rounded), palette.accent()));
        box->addLayout(hero);
    }

    QList<Moment> next;
    for (const Moment &moment : m_model.upcoming(featured ? std::optional(featured->id) : std::nullopt, at)) {
        if (!moment.pinned && next.size() < 4)
            next.append(moment);
    }
    if (!next.isEmpty()) {
        box->addWidget(text(Text::key(u"Up Next"), Typography::font(TextStyle::caption, QFont::Bold), palette.muted()));
        for (const Moment &moment : std::as_const(next)) {
            auto *row = new QHBoxLayout;
            row->addWidget(text(m_model.displayTitle(moment), Typography::font(TextStyle::body), palette.ink()), 1);
            row->addWidget(text(dayBadge(m_model, MomentEngine::days(moment, at, m_model.calendar())),
                                Typography::font(TextStyle::body, QFont::Bold, FontDesign::rounded), palette.muted()));
            box->addLayout(row);
        }
    }

    if (m_dynamic) {
        delete m_body->replaceWidget(m_dynamic, dynamic);
        // Detached at once so that nothing finds the old page; deleted once its events are done.
        m_dynamic->hide();
        m_dynamic->setParent(nullptr);
        m_dynamic->deleteLater();
    } else {
        m_body->insertWidget(0, dynamic);
    }
    m_dynamic = dynamic;
    adjustSize();
    update();
}

void MenuPopover::add()
{
    const QString trimmed = m_quickTitle->text().trimmed();
    if (!trimmed.isEmpty()) {
        const std::optional<Moment> moment = StageRules::quickAddMoment(
            trimmed, QDateTime(m_quickDate->date(), m_quickTime, m_model.calendar().timeZone()), false,
            m_model.now(), m_model.calendar());
        if (moment)
            m_model.upsert(*moment);
    }
    m_quickTitle->clear();
}

void MenuPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VisualEnvironment::instance().palette().bg());
}
