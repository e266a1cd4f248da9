#pragma once

#include "QuorlinMacCore/model/LunarCalendar.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QComboBox;

// A date picker in the Chinese calendar: year, month (leap months marked) and day (29 or 30 as
// the month has), over the shipped lunar table. It shows a Gregorian day and reports the day the
// user picks; showing a day never reports one.
class LunarDatePicker : public QWidget
{
    Q_OBJECT
public:
    explicit LunarDatePicker(QWidget *parent = nullptr);

    void setDay(QDate day);
    QDate day() const { return m_day; }
    std::optional<LunarDate> shownDate() const { return m_lunar; }

    QComboBox *yearBox() const { return m_year; }
    QComboBox *monthBox() const { return m_month; }
    QComboBox *dayBox() const { return m_dayBox; }

    // Texts in the interface language (it follows language changes itself).
    void updateTexts();

signals:
    void dayPicked(QDate day);

private:
    void fill();
    void pick();

    const LunarCalendar &m_calendar;
    QDate m_day;
    std::optional<LunarDate> m_lunar;
    QComboBox *m_year;
    QComboBox *m_month;
    QComboBox *m_dayBox;
    bool m_filling = false;
};
