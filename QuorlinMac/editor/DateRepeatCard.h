#pragma once

#include "QuorlinMac/editor/EditorCard.h"
#include "QuorlinMacCore/model/CivilCalendar.h"

#include <QList>

class CapsuleButton;
class EditorCopy;
class EditorPill;
class IntervalStepper;
class LunarDatePicker;
class QDateTimeEdit;
class QLabel;
class QTimeEdit;
class WarmSwitchToggle;

// "Date & Schedule": the calendar pills, "All Day", the date (a Gregorian date-and-time editor with
// a calendar pop-up, or the lunar picker with a time editor), and for countdowns the repeat pills
// with the interval stepper. Switching calendars or "All Day" never moves the instant; the picker
// keeps the time of day when only the day changes.
class DateRepeatCard : public EditorCard
{
    Q_OBJECT
public:
    // `stillImage`: the date as a text (month, day and year) in place of the pickers.
    DateRepeatCard(EditorCopy &copy, const CivilCalendar &calendar, bool stillImage = false, QWidget *parent = nullptr);

    EditorPill *gregorianPill() const { return m_gregorian; }
    EditorPill *lunarPill() const { return m_lunar; }
    WarmSwitchToggle *allDayToggle() const { return m_allDay; }
    QDateTimeEdit *gregorianPicker() const { return m_date; }
    LunarDatePicker *lunarPicker() const { return m_lunarPicker; }
    QTimeEdit *lunarTime() const { return m_lunarTime; }
    // Never, then yearly, monthly, weekly, daily.
    const QList<EditorPill *> &repeatPills() const { return m_repeat; }
    IntervalStepper *intervalStepper() const { return m_stepper; }
    QWidget *repeatSection() const { return m_repeatSection; }

    void refresh();

private:
    void showDate();

    EditorCopy &m_copy;
    CivilCalendar m_calendar;
    EditorPill *m_gregorian;
    EditorPill *m_lunar;
    WarmSwitchToggle *m_allDay;
    QLabel *m_dateLabel;
    QDateTimeEdit *m_date;
    QWidget *m_lunarRow;
    LunarDatePicker *m_lunarPicker;
    QTimeEdit *m_lunarTime;
    QWidget *m_repeatSection;
    QWidget *m_divider;
    QLabel *m_repeatLabel;
    QList<EditorPill *> m_repeat;
    IntervalStepper *m_stepper;
    CapsuleButton *m_dateText = nullptr;
    bool m_still;
    bool m_showing = false;
};
