#include "QuorlinMac/window/DesktopSidebar.h"

#include "QuorlinMac/window/SidebarRow.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/art/ArtImage.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/motion/Motion.h"
#include "Shared/text/TextInk.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The rows' column: paints the sliding selection pill behind the rows.
class SidebarColumn : public QWidget
{
public:
    explicit SidebarColumn(DesktopSidebar *sidebar) : QWidget(nullptr), m_sidebar(sidebar) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRectF pill = m_sidebar->selectionRect();
        if (pill.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VisualEnvironment::instance().palette().accentSoft());
        painter.drawRoundedRect(pill, SidebarRow::cornerRadius, SidebarRow::cornerRadius);
    }

private:
    DesktopSidebar *m_sidebar;
};

} // namespace

DesktopSidebar::DesktopSidebar(DesktopModel &model, bool scrolls, QWidget *parent)
    : QWidget(parent), m_model(model), m_scrolls(scrolls)
{
    setObjectName(QStringLiteral("sidebar"));
    setAutoFillBackground(false);

    m_column = new SidebarColumn(this);
    auto *stack = new QVBoxLayout(m_column);
    stack->setContentsMargins(11, 23, 11, 23);
    stack->setSpacing(22);

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    auto *mascot = new ArtImage(QStringLiteral("mascot-clay"));
    mascot->setFixedSize(36, 36);
    header->addWidget(mascot);
    m_title = new HeadingLabel;
    m_title->setFont(Typography::system(19, QFont::Black, FontDesign::rounded));
    header->addWidget(m_title);
    header->addStretch(1);
    stack->addLayout(header);

    const auto group = [this](int from, int to, QLabel *caption) {
        auto *box = new QVBoxLayout;
        box->setSpacing(4);
        if (caption) {
            caption->setContentsMargins(11, 0, 0, 3);
            box->addWidget(caption);
        }
        for (int i = from; i < to; ++i) {
            const Destination destination = Destinations::allCases[size_t(i)];
            auto *row = new SidebarRow(destination);
            row->installEventFilter(this);
            connect(row, &QAbstractButton::clicked, this, [this, destination] { activate(m_model, destination); });
            m_rows[size_t(i)] = row;
            box->addWidget(row);
        }
        return box;
    };
    m_caption = new QLabel;
    m_caption->setFont(Typography::font(TextStyle::caption, QFont::DemiBold));
    stack->addLayout(group(0, 4, m_caption));
    stack->addLayout(group(4, 8, nullptr));
    stack->addStretch(1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (scrolls) {
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus); // the rows are the stops, not their scroller
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setWidget(m_column);
        m_column->setAutoFillBackground(false); // the sidebar paints the sunken surface behind it
        outer->addWidget(scroll);
    } else {
        outer->addWidget(m_column);
    }

    m_pill.setStartValue(0.0);
    m_pill.setEndValue(1.0);
    connect(&m_pill, &QVariantAnimation::valueChanged, m_column, [this] { m_column->update(); });

    connect(&model, &DesktopModel::destinationChanged, this, [this] {
        refresh();
        moveSelection(true);
    });
    connect(&model, &DesktopModel::momentsChanged, this, &DesktopSidebar::refresh);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] {
        refresh();
        update();
    });
    connect(&Localization::instance(), &Localization::languageChanged, this, &DesktopSidebar::updateTexts);
    updateTexts();
    refresh();
}

SidebarRow *DesktopSidebar::row(Destination destination) const
{
    for (SidebarRow *row : m_rows) {
        if (row->destination() == destination)
            return row;
    }
    return nullptr;
}

void DesktopSidebar::activate(DesktopModel &model, Destination destination)
{
    if (model.destination() != destination)
        model.setDestination(destination);
    if (destination == Destination::tools && model.selectedDateTool())
        model.setSelectedDateTool(std::nullopt); // the tools page opens on its home
    model.setSearch(QString());
}

void DesktopSidebar::updateTexts()
{
    m_title->setText(Text::key(u"Quorlin"));
    m_caption->setText(Text::key(u"Moments"));
    for (SidebarRow *row : m_rows)
        row->updateGeometry();
}

void DesktopSidebar::refresh()
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    for (SidebarRow *row : m_rows)
        row->setState(row->destination() == m_model.destination(), m_model.count(row->destination()), palette);
    TextInk::set(m_title, palette.ink());
    TextInk::set(m_caption, palette.muted());
}

QRectF DesktopSidebar::targetRect() const
{
    const SidebarRow *selected = row(m_model.destination());
    if (!selected)
        return {};
    return QRectF(selected->mapTo(m_column, QPoint(0, 0)), QSizeF(selected->size()));
}

void DesktopSidebar::moveSelection(bool animated)
{
    m_pillFrom = selectionRect();
    m_pillTo = targetRect();
    m_pill.stop();
    if (!animated || m_pillFrom.isEmpty()) {
        m_pillFrom = m_pillTo;
        m_column->update();
        return;
    }
    const Motion::Animation timing = Motion::page(VisualEnvironment::instance().reduceMotion());
    m_pill.setEasingCurve(timing.curve);
    m_pill.setDuration(std::max(1, timing.durationMs));
    m_pill.start();
}

QRectF DesktopSidebar::selectionRect() const
{
    if (m_pill.state() != QAbstractAnimation::Running)
        return targetRect();
    const double t = m_pill.currentValue().toDouble();
    const auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    return QRectF(QPointF(lerp(m_pillFrom.left(), m_pillTo.left()), lerp(m_pillFrom.top(), m_pillTo.top())),
                  QSizeF(lerp(m_pillFrom.width(), m_pillTo.width()), lerp(m_pillFrom.height(), m_pillTo.height())));
}

void DesktopSidebar::finishAnimations()
{
    m_pill.stop();
    for (SidebarRow *row : m_rows)
        row->finishAnimations();
    m_column->update();
}

bool DesktopSidebar::eventFilter(QObject *watched, QEvent *event)
{
    // Rows move when the column is laid out; the pill follows them.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        m_column->update();
    if (event->type() == QEvent::KeyPress && moveFocus(watched, static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool DesktopSidebar::moveFocus(QObject *row, QKeyEvent *event)
{
    // Up and Down walk the rows as in a list, Home and End jump to its ends; Return or Space on
    // a row then opens its page.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    const auto at = std::find(m_rows.begin(), m_rows.end(), row);
    if (at == m_rows.end())
        return false;
    const int index = int(at - m_rows.begin());
    int target = index;
    switch (event->key()) {
    case Qt::Key_Up: target = std::max(0, index - 1); break;
    case Qt::Key_Down: target = std::min(int(m_rows.size()) - 1, index + 1); break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = int(m_rows.size()) - 1; break;
    default: return false;
    }
    SidebarRow *next = m_rows[size_t(target)];
    next->setFocus(Qt::TabFocusReason);
    if (auto *scroll =
            qobject_cast<QScrollArea *>(m_column->parentWidget() ? m_column->parentWidget()->parentWidget() : nullptr))
        scroll->ensureWidgetVisible(next);
    return true;
}

void DesktopSidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VisualEnvironment::instance().palette().sunken());
}
