'use strict';
// Days off that Taiwan added by amending its memorial-day regulation (promulgated 28 May 2025), which
// the rule source does not hold yet. A memorial day on a Saturday is made up on the Friday before, one
// on a Sunday on the Monday after, as the DGPA calendars of 2025 did.
const chineseDays = require('chinese-days');
const { addDays } = require('./rules');

const notice = 'TW: 紀念日及節日實施條例, as amended and promulgated 28 May 2025 (華總一義字第11400053171號): '
  + 'Teachers\' Day, Retrocession Day and Constitution Day off from 2025; Labour Day and the day before '
  + 'Chinese New Year\'s Eve off from 2026.';


// Children's Day and Tomb Sweeping Day on the same day: the day before is off, or the day after when
// they fall on a Thursday (DGPA rules for the office calendar).
function sharedDay(rows, year, FLAG) {
  const day = `${year}-04-04`;
  if (!rows.has(day, 'childrens-day') || !rows.has(day, 'qingming-festival')) return;
  const weekday = new Date(`${day}T00:00:00Z`).getUTCDay();
  if (weekday === 0 || weekday === 6) return;
  rows.add(addDays(day, weekday === 4 ? 1 : -1), 'childrens-day', FLAG.dayOff);
}

function amend(rows, { FIRST_YEAR, LAST_YEAR, FLAG, noteTitle }) {
  for (let year = FIRST_YEAR; year <= LAST_YEAR; year++) sharedDay(rows, year, FLAG);
  noteTitle('retrocession-day', 'Retrocession Day');
  for (let year = Math.max(FIRST_YEAR, 2025); year <= LAST_YEAR; year++) {
    for (const [md, key] of [['09-28', 'teachers-day'], ['10-25', 'retrocession-day'], ['12-25', 'constitution-day']]) {
      const day = `${year}-${md}`;
      rows.add(day, key, FLAG.publicHoliday);
      const weekday = new Date(`${day}T00:00:00Z`).getUTCDay();
      if (weekday === 6) rows.add(addDays(day, -1), key, FLAG.dayOff);
      if (weekday === 0) rows.add(addDays(day, 1), key, FLAG.dayOff);
    }
    if (year >= 2026) {
      rows.add(`${year}-05-01`, 'labour-day', FLAG.publicHoliday);
      const newYear = chineseDays.getSolarDateFromLunar(`${year}-01-01`).date;
      rows.add(addDays(newYear, -2), 'chinese-new-year', FLAG.dayOff);
    }
  }
}

module.exports = { amend, notice };
