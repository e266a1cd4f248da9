#include "QuorlinMac/editor/DateRepeatCard.h"

#include "QuorlinMac/editor/EditorCopy.h"
#include "QuorlinMac/editor/EditorDivider.h"
#include "QuorlinMac/editor/EditorLook.h"
#include "QuorlinMac/editor/EditorPill.h"
#include "QuorlinMac/editor/EditorPillGroup.h"
#include "QuorlinMac/editor/EditorRules.h"
#include "QuorlinMac/editor/IntervalStepper.h"
#include "QuorlinMac/editor/LunarDatePicker.h"
#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/components/WarmSwitch.h"
#include "Shared/components/WarmSwitchToggle.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The pickers edit wall-clock time in the moment's calendar zone, whatever the process zone is:
// they hold it as a UTC date-time that stands for that wall clock.
QDateTime wallClock(const QDateTime &instant, const CivilCalendar &calendar)
{
    const QDateTime local = instant.toTimeZone(calendar.timeZone());
    return QDateTime(local.date(), local.time(), QTimeZone::utc());
}

} // namespace

DateRepeatCard::DateRepeatCard(EditorCopy &copy, const CivilCalendar &calendar, bool stillImage, QWidget *parent)
    : EditorCard(QStringLiteral("Date & Schedule"), QStringLiteral("calendar"), {}, {}, parent), m_copy(copy),
      m_calendar(calendar), m_still(stillImage)
{
    // Calendar system and "All Day".
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    auto *calendars = new EditorPillGroup(this);
    m_gregorian = new EditorPill(EditorPill::Kind::soft, {}, 12, 6, calendars);
    m_lunar = new EditorPill(EditorPill::Kind::soft, {}, 12, 6, calendars);
    m_gregorian->setObjectName(QStringLiteral("calendarGregorian"));
    m_lunar->setObjectName(QStringLiteral("calendarLunar"));
    calendars->addPill(m_gregorian);
    calendars->addPill(m_lunar);
    connect(m_gregorian, &QAbstractButton::clicked, this,
            [this] { m_copy.change([](Moment &m) { m.calendarSystem = CalendarSystem::gregorian; }); });
    connect(m_lunar, &QAbstractButton::clicked, this,
            [this] { m_copy.change([](Moment &m) { m.calendarSystem = CalendarSystem::lunar; }); });
    top->addWidget(calendars);
    top->addStretch(1);
    m_allDay = new WarmSwitchToggle(QStringLiteral("All Day"), false, this);
    m_allDay->setObjectName(QStringLiteral("allDay"));
    m_allDay->label()->setFont(EditorLook::subheadline(QFont::Medium));
    m_allDay->switchButton()->setFocusPolicy(Qt::TabFocus);
    connect(m_allDay, &WarmSwitchToggle::toggled, this, [this](bool on) {
        if (!m_showing)
            m_copy.change([on](Moment &m) { m.allDay = on; });
    });
    top->addWidget(m_allDay);
    content()->addLayout(top);

    // The date.
    auto *dateRow = new QHBoxLayout;
    m_dateLabel = new QLabel(this);
    m_dateLabel->setFont(EditorLook::subheadline(QFont::DemiBold));
    dateRow->addWidget(m_dateLabel);
    dateRow->addStretch(1);
    m_date = new QDateTimeEdit(this);
    m_date->setObjectName(QStringLiteral("gregorianDate"));
    m_date->setCalendarPopup(true);
    m_date->setTimeSpec(Qt::UTC);
    m_date->setMinimumDate(QDate(1, 1, 1));
    m_date->setMaximumDate(QDate(9999, 12, 31));
    connect(m_date, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &shown) {
        if (m_showing)
            return;
        const Moment &m = m_copy.moment();
        const QDateTime instant = m.allDay
            ? EditorRules::onDay(m.date, shown.date(), m_calendar)
            : EditorRules::atWallTime(shown.date(),
                                      QTime(shown.time().hour(), shown.time().minute(),
                                            m.date.toTimeZone(m_calendar.timeZone()).time().second()),
                                      m_calendar);
        m_copy.change([&](Moment &edited) { edited.date = instant; });
    });
    dateRow->addWidget(m_date);

    m_lunarRow = new QWidget(this);
    auto *lunarLayout = new QHBoxLayout(m_lunarRow);
    lunarLayout->setContentsMargins(0, 0, 0, 0);
    lunarLayout->setSpacing(6);
    m_lunarPicker = new LunarDatePicker(m_lunarRow);
    m_lunarTime = new QTimeEdit(m_lunarRow);
    m_lunarTime->setObjectName(QStringLiteral("lunarTime"));
    m_lunarTime->setTimeSpec(Qt::UTC);
    lunarLayout->addWidget(m_lunarPicker);
    lunarLayout->addWidget(m_lunarTime);
    connect(m_lunarPicker, &LunarDatePicker::dayPicked, this, [this](QDate day) {
        const QDateTime instant = EditorRules::onDay(m_copy.moment().date, day, m_calendar);
        m_copy.change([&](Moment &edited) { edited.date = instant; });
    });
    connect(m_lunarTime, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (m_showing)
            return;
        const QDateTime local = m_copy.moment().date.toTimeZone(m_calendar.timeZone());
        const QDateTime instant =
            EditorRules::atWallTime(local.date(), QTime(time.hour(), time.minute(), local.time().second()), m_calendar);
        m_copy.change([&](Moment &edited) { edited.date = instant; });
    });
    dateRow->addWidget(m_lunarRow);
    if (m_still) {
        // A still picture shows the day alone, also for a timed moment.
        m_dateText = new CapsuleButton(
            1.0,
            [this] {
                const SurfacePalette palette = VisualEnvironment::instance().palette();
                CapsuleLook look;
                look.text =
                    DateText::monthDayYear(m_calendar.date(m_copy.moment().date), Localization::instance().locale());
                look.font = EditorLook::subheadline(QFont::DemiBold);
                look.ink = palette.ink();
                look.fill = palette.sunken();
                look.padH = 12;
                look.padV = 6;
                return look;
            },
            this);
        m_dateText->setObjectName(QStringLiteral("dateText"));
        m_dateText->setFocusPolicy(Qt::NoFocus);
        m_dateText->setAttribute(Qt::WA_TransparentForMouseEvents);
        dateRow->addWidget(m_dateText);
    }
    content()->addLayout(dateRow);

    // The repeat, for countdowns only.
    m_repeatSection = new QWidget(this);
    auto *repeat = new QVBoxLayout(m_repeatSection);
    repeat->setContentsMargins(0, 0, 0, 0);
    repeat->setSpacing(11);
    m_divider = new EditorDivider(m_repeatSection);
    repeat->addWidget(m_divider);
    auto *repeatColumn = new QVBoxLayout;
    repeatColumn->setSpacing(8);
    m_repeatLabel = new QLabel(m_repeatSection);
    m_repeatLabel->setFont(EditorLook::caption(QFont::DemiBold));
    repeatColumn->addWidget(m_repeatLabel);
    auto *pills = new QHBoxLayout;
    pills->setSpacing(6);
    std::optional<RecurrenceFrequency> none;
    QList<std::optional<RecurrenceFrequency>> values{none};
    for (const RecurrenceFrequency frequency : allCases<RecurrenceFrequency>())
        values.append(frequency);
    for (const std::optional<RecurrenceFrequency> &value : values) {
        auto *pill = new EditorPill(EditorPill::Kind::outlined, {}, 11, 6, m_repeatSection);
        pill->setObjectName(QStringLiteral("repeat.") + (value ? rawValue(*value) : QStringLiteral("never")));
        connect(pill, &QAbstractButton::clicked, this,
                [this, value] { m_copy.change([&](Moment &m) { EditorRules::setRepeatFrequency(m, value); }); });
        pills->addWidget(pill);
        m_repeat.append(pill);
    }
    pills->addStretch(1);
    repeatColumn->addLayout(pills);
    m_stepper = new IntervalStepper(m_repeatSection);
    connect(m_stepper, &IntervalStepper::stepped, this, [this](qint64 interval) {
        m_copy.change([interval](Moment &m) {
            if (m.recurrence)
                m.recurrence->interval = interval;
        });
    });
    repeatColumn->addWidget(m_stepper);
    repeat->addLayout(repeatColumn);
    content()->addWidget(m_repeatSection);

    setTabOrder(m_gregorian, m_lunar);
    setTabOrder(m_lunar, m_allDay->switchButton());
    setTabOrder(m_allDay->switchButton(), m_date);
    setTabOrder(m_date, m_lunarPicker->yearBox());
    setTabOrder(m_lunarPicker->yearBox(), m_lunarPicker->monthBox());
    setTabOrder(m_lunarPicker->monthBox(), m_lunarPicker->dayBox());
    setTabOrder(m_lunarPicker->dayBox(), m_lunarTime);
    QWidget *previous = m_lunarTime;
    for (EditorPill *pill : std::as_const(m_repeat)) {
        setTabOrder(previous, pill);
        previous = pill;
    }
    setTabOrder(previous, m_stepper);
    refresh();
}

void DateRepeatCard::refresh()
{
    EditorCard::refresh();
    const Moment &m = m_copy.moment();
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    m_gregorian->setTitle(Text::key(u"Gregorian"));
    m_lunar->setTitle(Text::key(u"Chinese Lunar"));
    m_gregorian->setSelected(m.calendarSystem == CalendarSystem::gregorian);
    m_lunar->setSelected(m.calendarSystem == CalendarSystem::lunar);
    m_dateLabel->setText(Text::key(u"Date"));
    EditorLook::setInk(m_dateLabel, palette.ink());
    m_date->setAccessibleName(Text::key(u"Date"));
    m_lunarTime->setAccessibleName(Text::key(u"Time"));
    m_repeatLabel->setText(Text::key(u"Repeat"));
    EditorLook::setInk(m_repeatLabel, palette.muted());

    const std::optional<RecurrenceFrequency> frequency = EditorRules::repeatFrequency(m);
    for (int i = 0; i < m_repeat.size(); ++i) {
        EditorPill *pill = m_repeat[i];
        const std::optional<RecurrenceFrequency> value =
            i == 0 ? std::nullopt : std::optional(allCases<RecurrenceFrequency>()[i - 1]);
        pill->setTitle(value ? Localization::instance().text(EditorRules::repeatKey(*value)) : Text::key(u"Never"));
        pill->setSelected(value == frequency);
        pill->setSurfacePalette(palette);
    }
    for (EditorPill *pill : {m_gregorian, m_lunar})
        pill->setSurfacePalette(palette);
    m_repeatSection->setVisible(m.direction == Direction::countdown);
    m_stepper->setVisible(m.recurrence.has_value());
    if (m.recurrence)
        m_stepper->setInterval(m.recurrence->interval);
    showDate();
}

void DateRepeatCard::showDate()
{
    const Moment &m = m_copy.moment();
    m_showing = true;
    if (m_allDay->isOn() != m.allDay) {
        // A value that comes from the copy is shown at once; only a press animates the knob.
        m_allDay->setOn(m.allDay);
        m_allDay->switchButton()->finishAnimations();
    }
    const QLocale locale = Localization::instance().locale();
    const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    m_date->setLocale(locale);
    m_date->setDisplayFormat(m.allDay ? dateFormat : dateFormat + QLatin1Char(' ') + timeFormat);
    m_date->setDateTime(wallClock(m.date, m_calendar));
    m_lunarTime->setLocale(locale);
    m_lunarTime->setDisplayFormat(timeFormat);
    m_lunarTime->setTime(wallClock(m.date, m_calendar).time());
    m_lunarTime->setVisible(!m.allDay);
    m_lunarPicker->setDay(m_calendar.date(m.date));
    m_date->setVisible(!m_still && m.calendarSystem == CalendarSystem::gregorian);
    m_lunarRow->setVisible(!m_still && m.calendarSystem == CalendarSystem::lunar);
    if (m_dateText)
        m_dateText->refresh();
    m_showing = false;
}
