'use strict';
// The Chinese mainland: official days off and make-up working days where the State Council has published
// them, statutory holidays computed from the lunar calendar and solar terms for the years after.
const chineseDays = require('chinese-days');
const offDays = require('chinese-days/dist/chinese-days.json');
const { addDays } = require('./rules');

const officialYears = [2025, 2026];
const notices = [
  '2025: 国务院办公厅关于2025年部分节假日安排的通知 (State Council General Office, November 2024).',
  '2026: 国务院办公厅关于2026年部分节假日安排的通知 (State Council General Office, November 2025).',
  'From 2027: statutory days of 全国年节及纪念日放假办法 (2024 revision), estimated: no schedule has been published yet.',
  'The breaks and make-up working days of those years appear when the State Council publishes the year\'s schedule; the curated download brings it.',
];

const keyByName = {
  '元旦': 'new-years-day', '春节': 'spring-festival', '清明': 'qingming-festival', '劳动节': 'labour-day',
  '端午': 'dragon-boat-festival', '中秋': 'mid-autumn-festival', '国庆节': 'national-day',
};

const titles = {
  'new-years-day': 'New Year’s Day', 'spring-festival': 'Spring Festival', 'qingming-festival': 'Qingming Festival',
  'labour-day': 'Labour Day', 'dragon-boat-festival': 'Dragon Boat Festival', 'mid-autumn-festival': 'Mid-Autumn Festival',
  'national-day': 'National Day', 'chinese-new-years-eve': 'Chinese New Year’s Eve', 'lantern-festival': 'Lantern Festival',
  'qixi-festival': 'Qixi Festival', 'double-ninth-festival': 'Double Ninth Festival', 'laba-festival': 'Laba Festival',
  'dongzhi-festival': 'Winter Solstice', 'international-womens-day': 'International Women’s Day', 'arbor-day': 'Arbor Day',
  'youth-day': 'Youth Day', 'childrens-day': 'Children’s Day', 'party-founding-day': 'CPC Founding Day',
  'army-day': 'Army Day', 'war-of-resistance-victory-day': 'Victory Day of the War of Resistance', 'teachers-day': 'Teachers’ Day',
  'martyrs-day': 'Martyrs’ Day', 'nanjing-memorial': 'Nanjing Massacre Memorial Day',
};

function lunar(lunarYear, md) { return chineseDays.getSolarDateFromLunar(`${lunarYear}-${md}`).date; }


// The day each holiday is shown on; the other days of its break are days off.
function mainDays(year) {
  return {
    'new-years-day': `${year}-01-01`,
    'spring-festival': lunar(year, '01-01'),
    'qingming-festival': chineseDays.getSolarTermDate(year, 4, 'pure_brightness'),
    'labour-day': `${year}-05-01`,
    'dragon-boat-festival': lunar(year, '05-05'),
    'mid-autumn-festival': lunar(year, '08-15'),
    'national-day': `${year}-10-01`,
  };
}

// Statutory days off (2024 revision: Spring Festival from its eve to the third day, May 1-2, October 1-3).
function statutoryDays(year) {
  const m = mainDays(year);
  return {
    'new-years-day': [m['new-years-day']],
    'spring-festival': [addDays(m['spring-festival'], -1), m['spring-festival'], addDays(m['spring-festival'], 1), addDays(m['spring-festival'], 2)],
    'qingming-festival': [m['qingming-festival']],
    'labour-day': [`${year}-05-01`, `${year}-05-02`],
    'dragon-boat-festival': [m['dragon-boat-festival']],
    'mid-autumn-festival': [m['mid-autumn-festival']],
    'national-day': [`${year}-10-01`, `${year}-10-02`, `${year}-10-03`],
  };
}

function checkAgainstHolidayCalendar(year, off, work) {
  const data = require(`holiday-calendar/data/CN/${year}.json`);
  const hcOff = new Set(data.dates.filter((d) => d.type === 'public_holiday').map((d) => d.date));
  const hcWork = new Set(data.dates.filter((d) => d.type === 'transfer_workday').map((d) => d.date));
  const same = (a, b) => a.size === b.size && [...a].every((x) => b.has(x));
  if (!same(hcOff, off) || !same(hcWork, work)) throw new Error(`CN ${year}: chinese-days and holiday-calendar disagree`);
}

function build({ RegionRows, FIRST_YEAR, LAST_YEAR, FLAG, noteTitle }) {
  for (const [k, t] of Object.entries(titles)) noteTitle(k, t);
  const rows = new RegionRows();
  for (let year = FIRST_YEAR; year <= LAST_YEAR; year++) {
    const main = mainDays(year);
    if (officialYears.includes(year)) {
      const off = new Set(); const work = new Set();
      for (const [date, label] of Object.entries(offDays.holidays)) {
        if (!date.startsWith(`${year}-`)) continue;
        const key = keyByName[label.split(',')[1]];
        if (!key) throw new Error(`CN ${date}: unknown holiday ${label}`);
        off.add(date);
        rows.add(date, key, date === main[key] ? FLAG.publicHoliday : FLAG.dayOff);
      }
      for (const [date, label] of Object.entries(offDays.workdays)) {
        if (!date.startsWith(`${year}-`)) continue;
        const key = keyByName[label.split(',')[1]];
        if (!key) throw new Error(`CN ${date}: unknown holiday ${label}`);
        work.add(date);
        rows.add(date, key, FLAG.workingDay);
      }
      for (const [key, date] of Object.entries(main)) {
        if (!off.has(date)) throw new Error(`CN ${year}: ${key} ${date} is not a day off in the schedule`);
      }
      checkAgainstHolidayCalendar(year, off, work);
    } else {
      for (const [key, dates] of Object.entries(statutoryDays(year))) {
        for (const date of dates) rows.add(date, key, date === main[key] ? FLAG.publicHoliday : FLAG.dayOff);
      }
    }
  }
  // Observances, the lunar ones from the lunar year that overlaps each civil year.
  for (let ly = FIRST_YEAR - 1; ly <= LAST_YEAR; ly++) {
    rows.add(addDays(lunar(ly + 1, '01-01'), -1), 'chinese-new-years-eve', FLAG.observance);
    rows.add(lunar(ly, '01-15'), 'lantern-festival', FLAG.observance);
    rows.add(lunar(ly, '07-07'), 'qixi-festival', FLAG.observance);
    rows.add(lunar(ly, '09-09'), 'double-ninth-festival', FLAG.observance);
    rows.add(lunar(ly, '12-08'), 'laba-festival', FLAG.observance);
  }
  for (let year = FIRST_YEAR; year <= LAST_YEAR; year++) {
    rows.add(chineseDays.getSolarTermDate(year, 12, 'the_winter_solstice'), 'dongzhi-festival', FLAG.observance);
    const fixed = {
      '03-08': 'international-womens-day', '03-12': 'arbor-day', '05-04': 'youth-day', '06-01': 'childrens-day',
      '07-01': 'party-founding-day', '08-01': 'army-day', '09-03': 'war-of-resistance-victory-day',
      '09-10': 'teachers-day', '09-30': 'martyrs-day', '12-13': 'nanjing-memorial',
    };
    for (const [md, key] of Object.entries(fixed)) rows.add(`${year}-${md}`, key, FLAG.observance);
  }
  return { rows, estFrom: Math.max(...officialYears) + 1 };
}

module.exports = { build, officialYears, notices };
