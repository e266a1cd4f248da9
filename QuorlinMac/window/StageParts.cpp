#include "window/StageParts.h"

#include "model/MomentEngine.h"
#include "shell/DesktopModel.h"
#include "symbols/SystemSymbols.h"
#include "text/Localization.h"
#include "text/Typography.h"
#include "tokens/Color.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace StageParts {

namespace {

class QuickAddLine : public QuickAdd
{
public:
    QuickAddLine(SurfacePalette palette, const QLocale &locale, const QDateTime &date)
    {
        setObjectName(QStringLiteral("quickAddBar"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 14, 10);
        row->setSpacing(10);
        m_field = new QLineEdit;
        m_field->setObjectName(QStringLiteral("quickAddField"));
        m_field->setPlaceholderText(Text::key(u"Quick Add"));
        m_field->setFont(Typography::font(TextStyle::body, QFont::Medium, FontDesign::rounded));
        m_field->setFrame(false);
        m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; }")
                                   .arg(palette.ink().name()));
        row->addWidget(m_field, 1);
        m_date = new QDateEdit(date.toLocalTime().date());
        m_date->setCalendarPopup(true);
        m_date->setLocale(locale);
        row->addWidget(m_date);
        m_pin = new QCheckBox(Text::key(u"Pin on Add"));
        m_pin->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(palette.muted().name()));
        row->addWidget(m_pin);
        m_palette = palette;
        m_time = date.toLocalTime().time();
        connect(m_field, &QLineEdit::returnPressed, this, &QuickAdd::submitted);
    }

    QString title() const override { return m_field->text(); }
    void setTitle(const QString &title) override { m_field->setText(title); }
    QDateTime date() const override { return QDateTime(m_date->date(), m_time); }
    bool pinOnAdd() const override { return m_pin->isChecked(); }
    void setPinOnAdd(bool pin) override { m_pin->setChecked(pin); }
    QLineEdit *field() const override { return m_field; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_palette.line(), 1));
        painter.setBrush(m_palette.card());
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }

private:
    QLineEdit *m_field;
    QDateEdit *m_date;
    QCheckBox *m_pin;
    QTime m_time;
    SurfacePalette m_palette;
};

// A plain card: title, day count and the moment's actions on click and context menu.
class PlainCard : public QWidget
{
public:
    PlainCard(const Moment &moment, const QString &title, const QDateTime &now, bool focused,
              SurfacePalette palette, MomentActions actions, int height)
        : m_actions(std::move(actions)), m_palette(palette), m_focused(focused), m_pinned(moment.pinned)
    {
        setObjectName(QStringLiteral("momentCard"));
        setProperty("momentId", moment.id);
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        setMinimumSize(200, height);
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(18, 16, 18, 16);
        auto *name = new QLabel(title);
        name->setFont(Typography::system(height > 150 ? 26 : 15, QFont::Bold, FontDesign::rounded));
        name->setWordWrap(true);
        const qint64 days = MomentEngine::days(moment, now, CivilCalendar::system());
        auto *count = new QLabel(Localization::instance().isChinese()
                                     ? QStringLiteral("%1 天").arg(days)
                                     : QStringLiteral("%1 d").arg(days));
        count->setFont(Typography::system(height > 150 ? 40 : 22, QFont::Black, FontDesign::rounded));
        for (QLabel *label : {name, count})
            label->setStyleSheet(QStringLiteral("color: %1;").arg(palette.ink().name()));
        box->addWidget(name);
        box->addStretch(1);
        box->addWidget(count);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_focused ? QPen(m_palette.accent(), 2)
                                 : QPen(m_pinned ? m_palette.pinSoft() : m_palette.line(), 1));
        painter.setBrush(m_palette.card());
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 20, 20);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_actions.onEdit)
            m_actions.onEdit();
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu menu(this);
        menu.addAction(Text::key(u"Edit Moment"), [this] { m_actions.onEdit(); });
        menu.addAction(Text::key(u"Share Moment"), [this] { m_actions.onShare(); });
        menu.addAction(Text::key(m_pinned ? u"Unpin Moment" : u"Pin Moment"), [this] { m_actions.onTogglePin(); });
        menu.addAction(Text::key(u"Copy Share Link"), [this] { m_actions.onCopyLink(); });
        if (m_actions.onFocusHero)
            menu.addAction(Text::key(u"Focus in Hero"), [this] { m_actions.onFocusHero(); });
        menu.addSeparator();
        menu.addAction(Text::key(u"Delete Moment"), [this] { m_actions.onDelete(); });
        menu.exec(event->globalPos());
    }

private:
    MomentActions m_actions;
    SurfacePalette m_palette;
    bool m_focused;
    bool m_pinned;
};

class PlainTile : public QPushButton
{
public:
    PlainTile(Destination destination, SurfacePalette palette)
    {
        setText(Text::key(Destinations::title(destination)));
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setFont(Typography::font(TextStyle::subheadline, QFont::DemiBold, FontDesign::rounded));
        setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 4px 8px; }")
                          .arg(palette.ink().name()));
    }
};

} // namespace

QuickAdd *quickAdd(SurfacePalette palette, const QLocale &locale, const QDateTime &date,
                   std::optional<QDateTime>)
{
    return new QuickAddLine(palette, locale, date);
}

QWidget *card(const Moment &moment, const QString &title, const QString &, const QDateTime &now,
              bool heroFocused, SurfacePalette palette, MomentActions actions)
{
    return new PlainCard(moment, title, now, heroFocused, palette, std::move(actions), 120);
}

QWidget *upNextHero(const Moment &moment, const QString &title, const QString &, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, MomentActions actions)
{
    auto *hero = new PlainCard(moment, title, renderDate.value_or(QDateTime::currentDateTimeUtc()), false,
                               palette, std::move(actions), 220);
    hero->setObjectName(QStringLiteral("upNextHero"));
    return hero;
}

QWidget *pinnedDeck(const QList<Moment> &moments, DesktopModel &model, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, std::function<MomentActions(const Moment &)> actions)
{
    Moment shown = moments.first();
    for (const Moment &moment : moments) {
        if (model.activePinnedId() == moment.id)
            shown = moment;
    }
    auto *deck = new PlainCard(shown, model.displayTitle(shown), renderDate.value_or(QDateTime::currentDateTimeUtc()),
                               false, palette, actions(shown), 220);
    deck->setObjectName(QStringLiteral("pinnedHeroDeck"));
    return deck;
}

QWidget *shortcut(Destination destination, SurfacePalette palette, std::function<void()> action)
{
    auto *tile = new PlainTile(destination, palette);
    QObject::connect(tile, &QPushButton::clicked, tile, std::move(action));
    return tile;
}

} // namespace StageParts
