#include "QuorlinMac/editor/LunarDatePicker.h"

#include "QuorlinMac/editor/LunarPicking.h"
#include "QuorlinMacCore/text/Localization.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

int monthCode(int month, bool leap) { return month * 2 + (leap ? 1 : 0); }

} // namespace

LunarDatePicker::LunarDatePicker(QWidget *parent)
    : QWidget(parent), m_calendar(LunarCalendar::shared()), m_year(new QComboBox(this)), m_month(new QComboBox(this)),
      m_dayBox(new QComboBox(this))
{
    m_year->setObjectName(QStringLiteral("lunarYear"));
    m_month->setObjectName(QStringLiteral("lunarMonth"));
    m_dayBox->setObjectName(QStringLiteral("lunarDay"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_year);
    row->addWidget(m_month);
    row->addWidget(m_dayBox);
    for (QComboBox *box : {m_year, m_month, m_dayBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::activated, this, &LunarDatePicker::pick);
    }
    setTabOrder(m_year, m_month);
    setTabOrder(m_month, m_dayBox);
    connect(&Localization::instance(), &Localization::languageChanged, this, &LunarDatePicker::updateTexts);
    updateTexts();
}

void LunarDatePicker::setDay(QDate day)
{
    if (day == m_day && m_month->count() > 0)
        return;
    m_day = day;
    m_lunar = m_calendar.lunarDate(day);
    fill();
}

void LunarDatePicker::updateTexts()
{
    m_year->setAccessibleName(Text::key(u"Lunar year"));
    m_month->setAccessibleName(Text::key(u"Lunar month"));
    m_dayBox->setAccessibleName(Text::key(u"Lunar day"));
    fill();
}

void LunarDatePicker::fill()
{
    m_filling = true;
    const QSignalBlocker blockYear(m_year), blockMonth(m_month), blockDay(m_dayBox);
    m_year->clear();
    m_month->clear();
    m_dayBox->clear();
    if (m_lunar) {
        for (const int year : LunarPicking::years(m_calendar, m_lunar->year))
            m_year->addItem(LunarPicking::yearLabel(year), year);
        m_year->setCurrentIndex(m_year->findData(m_lunar->year));
        int length = 30;
        for (const LunarPicking::MonthChoice &choice : LunarPicking::months(m_lunar->year, m_calendar)) {
            m_month->addItem(LunarPicking::monthLabel(choice.month, choice.leap), monthCode(choice.month, choice.leap));
            if (choice.month == m_lunar->month && choice.leap == m_lunar->leap)
                length = choice.length;
        }
        m_month->setCurrentIndex(m_month->findData(monthCode(m_lunar->month, m_lunar->leap)));
        for (int day = 1; day <= length; ++day)
            m_dayBox->addItem(LunarPicking::dayLabel(day), day);
        m_dayBox->setCurrentIndex(m_dayBox->findData(m_lunar->day));
    }
    m_filling = false;
}

void LunarDatePicker::pick()
{
    if (m_filling || !m_lunar)
        return;
    LunarDate wanted = *m_lunar;
    const int year = m_year->currentData().toInt();
    const int code = m_month->currentData().toInt();
    wanted.day = m_dayBox->currentData().toInt();
    if (year != m_lunar->year) {
        wanted.year = year; // same month and day in another year, as far as it has them
    } else {
        wanted.month = code / 2;
        wanted.leap = code % 2 == 1;
    }
    const std::optional<QDate> day = LunarPicking::resolve(wanted, m_calendar);
    if (!day || *day == m_day)
        return;
    setDay(*day);
    emit dayPicked(*day);
}
