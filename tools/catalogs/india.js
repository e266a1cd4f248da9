'use strict';
// Estimates India's lunar holidays for the years the Department of Personnel and Training has not yet
// listed: the Hindu, Jain, Sikh and Buddhist days by the amanta lunisolar calendar (tithi at the hour
// each is kept, the month by the sidereal sign of the Sun at its new moon, Lahiri ayanamsa), the Islamic
// ones by the source's calendar a day later, as India sights the moon a day after the Gulf.
const Astronomy = require('astronomy-engine');
const Holidays = require('date-holidays');
const { addDays } = require('./rules');

// [key, amanta month (0 Chaitra … 11 Phalguna), tithi (1-15 bright half, 16-30 dark half), IST hour, days after]
const LUNAR = [
  ['maha-shivaratri', 10, 29, 24, 0],
  ['holi', 11, 15, 18.5, 1],
  ['ram-navami', 0, 9, 12, 0],
  ['mahavir-jayanti', 0, 13, 6.5, 0],
  ['buddha-purnima', 1, 15, 6.5, 0],
  ['janmashtami', 4, 23, 6.5, 0],
  ['dussehra', 6, 10, 14.5, 0],
  ['deepavali', 6, 30, 18.5, 0],
  ['guru-nanak-jayanti', 7, 15, 6.5, 0],
];
const ISLAMIC = [['eid-al-fitr', '1 Shawwal'], ['eid-al-adha', '10 Dhu al-Hijjah'], ['muharram', '10 Muharram'], ['mawlid', '12 Rabi al-awwal']];

function istInstant(ymd, hour) {
  return new Date(Date.UTC(+ymd.slice(0, 4), +ymd.slice(5, 7) - 1, +ymd.slice(8, 10)) + (hour - 5.5) * 3600000);
}

function elongation(t) {
  const moon = Astronomy.EclipticGeoMoon(t).lon;
  const sun = Astronomy.SunPosition(t).elon;
  return ((moon - sun) % 360 + 360) % 360;
}

function tithi(t) { return Math.floor(elongation(t) / 12) + 1; }

function siderealSign(t) {
  const year = t.getUTCFullYear() + t.getUTCMonth() / 12;
  const ayanamsa = 23.853 + (year - 2000) * 0.013969;
  const lon = ((Astronomy.SunPosition(t).elon - ayanamsa) % 360 + 360) % 360;
  return Math.floor(lon / 30);
}

// The amanta months of a span: { start, month, adhika } per lunation, from the new moons.
function lunations(from, to) {
  const moons = [];
  let t = Astronomy.SearchMoonPhase(0, from, 40).date;
  while (t < to) {
    moons.push(t);
    t = Astronomy.SearchMoonPhase(0, new Date(t.getTime() + 86400000), 40).date;
  }
  moons.push(t);
  const out = [];
  for (let i = 0; i + 1 < moons.length; i++) {
    const sign = siderealSign(moons[i]);
    out.push({ start: moons[i], end: moons[i + 1], month: (sign + 1) % 12, adhika: siderealSign(moons[i + 1]) === sign });
  }
  return out;
}

function monthAt(months, t) {
  const m = months.find((x) => t >= x.start && t < x.end);
  return m && !m.adhika ? m.month : -1;
}

function lunarDays(year) {
  const months = lunations(new Date(Date.UTC(year - 1, 10, 1)), new Date(Date.UTC(year + 1, 1, 1)));
  const out = [];
  for (const [key, month, want, hour, after] of LUNAR) {
    let found = null;
    for (let d = `${year - 1}-12-01`; d < `${year + 1}-01-01` && !found; d = addDays(d, 1)) {
      const t = istInstant(d, hour);
      if (monthAt(months, t) === month && tithi(t) === want) found = d;
    }
    // A tithi that holds at that hour on no day (it begins and ends between two of them): the day it begins.
    for (let d = `${year - 1}-12-01`; d < `${year + 1}-01-01` && !found; d = addDays(d, 1)) {
      const t = istInstant(d, hour);
      if (monthAt(months, t) === month && tithi(t) === (want % 30) + 1) found = addDays(d, -1);
    }
    if (found) out.push([addDays(found, after), key]);
  }
  return out.filter(([d]) => d.startsWith(`${year}-`));
}

function islamicDays(year) {
  const out = [];
  for (const [key, rule] of ISLAMIC) {
    const hd = new Holidays();
    hd.setHoliday(rule, { name: key, type: 'public' });
    for (const h of hd.getHolidays(year)) out.push([addDays(h.date.slice(0, 10), 1), key]);
  }
  return out.filter(([d]) => d.startsWith(`${year}-`));
}

// Of the twelve optional days the Delhi committee picks three each year; Holi and Janmashtami were
// picked in every listed year, Maha Shivaratri and Ram Navami only in some, so they are left out.
const ESTIMATED = new Set(['holi', 'mahavir-jayanti', 'buddha-purnima', 'janmashtami', 'dussehra', 'deepavali',
  'guru-nanak-jayanti', 'eid-al-fitr', 'eid-al-adha', 'muharram', 'mawlid']);

function estimate(year) { return lunarDays(year).concat(islamicDays(year)).filter(([, key]) => ESTIMATED.has(key)).sort(); }

const notice = 'IN: the gazetted holidays of central government offices from the DoPT lists of 2025 and 2026; for '
  + 'the later years Holi, Janmashtami, Mahavir Jayanti, Buddha Purnima, Dussehra, Diwali and Guru Nanak Jayanti '
  + 'are reckoned by the amanta lunisolar calendar (Lahiri ayanamsa) and the Islamic days a day after the computed '
  + 'calendar, estimated until the year\'s list is published.';

module.exports = { estimate, lunarDays, islamicDays, tithi, notice };
