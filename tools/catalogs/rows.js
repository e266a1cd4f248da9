'use strict';
// The rows of one country, one per key and day, by year: [monthDay, key, flag] plus the estimated mark.

const RANK = { 1: 3, 2: 2, 3: 1, 0: 0 };

class RegionRows {
  constructor(firstYear, lastYear) {
    this.firstYear = firstYear;
    this.lastYear = lastYear;
    this.byYear = new Map();
  }

  static id(ymd, key) { return ymd.slice(5, 7) + ymd.slice(8, 10) + '|' + key; }

  yearOf(ymd) {
    const year = +ymd.slice(0, 4);
    if (year < this.firstYear || year > this.lastYear) return null;
    if (!this.byYear.has(year)) this.byYear.set(year, new Map());
    return this.byYear.get(year);
  }

  // One row per key and day: the holiday itself beats a day off, a day off beats a working day and an
  // observance; a row estimated once stays estimated.
  add(ymd, key, flag, estimated) {
    const rows = this.yearOf(ymd);
    if (!rows) return;
    const id = RegionRows.id(ymd, key);
    const prev = rows.get(id);
    if (prev && RANK[prev.flag] >= RANK[flag]) { prev.estimated = prev.estimated || !!estimated; return; }
    rows.set(id, { md: id.slice(0, 4), key, flag, estimated: !!estimated || (prev ? prev.estimated : false) });
  }

  // Replaces whatever the day holds for the key.
  set(ymd, key, flag, estimated) {
    const rows = this.yearOf(ymd);
    if (rows) rows.set(RegionRows.id(ymd, key), { md: RegionRows.id(ymd, key).slice(0, 4), key, flag, estimated: !!estimated });
  }

  get(ymd, key) {
    const rows = this.byYear.get(+ymd.slice(0, 4));
    return rows ? rows.get(RegionRows.id(ymd, key)) : undefined;
  }

  has(ymd, key) { return this.get(ymd, key) !== undefined; }

  remove(ymd, key) {
    const rows = this.byYear.get(+ymd.slice(0, 4));
    if (rows) rows.delete(RegionRows.id(ymd, key));
  }

  // Every row as { ymd, key, flag, estimated }, in date order.
  all() {
    const out = [];
    for (const [year, rows] of [...this.byYear.entries()].sort((a, b) => a[0] - b[0])) {
      for (const r of rows.values()) out.push({ ymd: `${year}-${r.md.slice(0, 2)}-${r.md.slice(2)}`, key: r.key, flag: r.flag, estimated: r.estimated });
    }
    return out.sort((a, b) => (a.ymd < b.ymd ? -1 : a.ymd > b.ymd ? 1 : 0));
  }

  // Day → the rows it holds, over all years.
  byDay() {
    const days = new Map();
    for (const r of this.all()) {
      if (!days.has(r.ymd)) days.set(r.ymd, []);
      days.get(r.ymd).push(r);
    }
    return days;
  }

  toJSON() {
    const out = {};
    for (let y = this.firstYear; y <= this.lastYear; y++) {
      const rows = [...(this.byYear.get(y) || new Map()).values()]
        .sort((a, b) => (a.md < b.md ? -1 : a.md > b.md ? 1 : a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
      out[String(y)] = rows.map((r) => (r.estimated ? [r.md, r.key, r.flag, 1] : [r.md, r.key, r.flag]));
    }
    return out;
  }
}

module.exports = RegionRows;
