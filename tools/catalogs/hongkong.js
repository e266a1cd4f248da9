'use strict';
const { addDays } = require('./rules');

// Hong Kong lists a holiday that falls on a Sunday (or on a day another holiday holds) only by "the day
// following" it. Keep the day itself, so that the holiday shows on its own date with the day off after.
function amend(rows, { FIRST_YEAR, LAST_YEAR, FLAG }) {
  for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
    const byKey = new Map();
    for (const r of (rows.byYear.get(y) || new Map()).values()) {
      if (!byKey.has(r.key)) byKey.set(r.key, []);
      byKey.get(r.key).push(r);
    }
    for (const [key, list] of byKey) {
      const held = new Set(list.filter((r) => r.flag === FLAG.publicHoliday).map((r) => `${y}-${r.md.slice(0, 2)}-${r.md.slice(2)}`));
      for (const r of list.filter((x) => x.flag === FLAG.dayOff).sort((a, b) => (a.md < b.md ? -1 : 1))) {
        const day = `${y}-${r.md.slice(0, 2)}-${r.md.slice(2)}`;
        const before = [1, 2, 3, 4].map((n) => addDays(day, -n));
        if (before.some((d) => held.has(d) || rows.has(d, key))) continue;
        const itself = before[0];
        rows.add(itself, key, FLAG.publicHoliday);
        held.add(itself);
      }
    }
  }
}

module.exports = { amend };
