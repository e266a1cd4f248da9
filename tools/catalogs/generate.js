'use strict';
// Writes the shipped holiday and featured-event catalogues into QuorlinMacCore/resources/catalogs.
// Run by hand after `npm ci`: node generate.js [--check]
const fs = require('fs');
const path = require('path');
const Holidays = require('date-holidays');
const chineseDays = require('chinese-days');

const regions = require('./data/regions');
const renames = require('./data/renames');
const observances = require('./data/observances');
const zhNames = require('./data/names-zh');
const china = require('./china');
const taiwan = require('./taiwan');
const featured = require('./data/featured');
const themes = require('./data/themes');

const FIRST_YEAR = 2025;
const LAST_YEAR = 2030;
const OUT = path.resolve(__dirname, '../../QuorlinMacCore/resources/catalogs');
const FLAG = { observance: 0, publicHoliday: 1, dayOff: 2, workingDay: 3 };

// Month-sighted Islamic dates are announced shortly before; the source computes them in advance.
const SIGHTED_RULE = /\b(Muharram|Safar|Rabi|Jumada|Rajab|Sha'?ban|Ramadan|Shawwal|Dhu al)/i;

function slug(name) {
  return name.normalize('NFD').replace(/[\u0300-\u036f]/g, '')
    .toLowerCase().replace(/[’']/g, '').replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '');
}

function pad(n) { return String(n).padStart(2, '0'); }

function addDays(ymd, n) {
  const d = new Date(Date.UTC(+ymd.slice(0, 4), +ymd.slice(5, 7) - 1, +ymd.slice(8, 10) + n));
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}`;
}

class RegionRows {
  constructor() { this.byYear = new Map(); }
  add(ymd, key, flag, estimated) {
    const year = +ymd.slice(0, 4);
    if (year < FIRST_YEAR || year > LAST_YEAR) return;
    if (!this.byYear.has(year)) this.byYear.set(year, new Map());
    const rows = this.byYear.get(year);
    const id = ymd.slice(5, 7) + ymd.slice(8, 10) + '|' + key;
    const prev = rows.get(id);
    // One row per key and day: the holiday itself beats a day off, a day off beats an observance.
    const rank = (f) => ({ 1: 3, 2: 2, 3: 1, 0: 0 })[f];
    if (prev && rank(prev.flag) >= rank(flag)) { prev.estimated = prev.estimated || estimated; return; }
    rows.set(id, { md: id.slice(0, 4), key, flag, estimated: !!estimated || (prev ? prev.estimated : false) });
  }
  toJSON() {
    const out = {};
    for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
      const rows = [...(this.byYear.get(y) || new Map()).values()]
        .sort((a, b) => (a.md < b.md ? -1 : a.md > b.md ? 1 : a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
      out[String(y)] = rows.map((r) => (r.estimated ? [r.md, r.key, r.flag, 1] : [r.md, r.key, r.flag]));
    }
    return out;
  }
}

const englishTitles = new Map();
function noteTitle(key, en) {
  if (!en) return;
  const prev = englishTitles.get(key);
  if (prev === undefined) englishTitles.set(key, en);
}

function resolveName(cc, rawName) {
  const base = rawName.replace(/\s*\(substitute day\)\s*$/i, '');
  for (const candidate of [`${cc}|${rawName}`, rawName, `${cc}|${base}`, base]) {
    if (Object.prototype.hasOwnProperty.call(renames, candidate)) {
      return renames[candidate] ? { ...renames[candidate], base } : null;
    }
  }
  const following = /^The (second )?day following (the )?(.*)$/.exec(base);
  if (following) return resolveName(cc, following[3]);
  return { key: slug(base), en: base, base };
}

// Countries whose nationwide list leaves out days that most of their states or provinces take off
// (Victoria Day, Thanksgiving and Remembrance Day in Canada; Easter Saturday or King's Birthday in
// Australia): those count as public holidays when at least half of the subdivisions observe them.
const MAJORITY_OF_STATES = new Set(['CA', 'AU']);

function holidaysOf(cc, year) {
  const national = new Holidays(cc).getHolidays(year, 'en');
  if (!MAJORITY_OF_STATES.has(cc)) return national;
  const states = Object.keys(new Holidays().getStates(cc) || {});
  const seen = new Set(national.map((h) => h.date.slice(0, 10) + '|' + h.name));
  const counts = new Map();
  for (const st of states) {
    for (const h of new Holidays(cc, st).getHolidays(year, 'en')) {
      if (h.type !== 'public' && h.type !== 'bank') continue;
      const id = h.date.slice(0, 10) + '|' + h.name;
      if (seen.has(id)) continue;
      const entry = counts.get(id) || { h, n: 0 };
      entry.n += 1;
      counts.set(id, entry);
    }
  }
  return national.concat([...counts.values()].filter((e) => e.n * 2 >= states.length).map((e) => e.h));
}

function fromDateHolidays(cc) {
  const rows = new RegionRows();
  for (let year = FIRST_YEAR - 1; year <= LAST_YEAR; year++) {
    for (const h of holidaysOf(cc, year)) {
      const isOff = h.type === 'public' || h.type === 'bank';
      const resolved = resolveName(cc, h.name);
      if (!resolved) continue;
      if (!isOff && !(h.type === 'observance' && observances.has(resolved.key))) continue;
      const substitute = !!h.substitute || /^substitutes\b/.test(h.rule || '');
      const baseFlag = isOff ? (substitute ? FLAG.dayOff : (resolved.flag ?? FLAG.publicHoliday)) : FLAG.observance;
      noteTitle(resolved.key, resolved.en);
      const first = h.date.slice(0, 10);
      const span = Math.max(1, Math.round((h.end - h.start) / 86400000));
      const estimated = SIGHTED_RULE.test(h.rule || '');
      for (let i = 0; i < span; i++) {
        const flag = baseFlag === FLAG.publicHoliday && i !== (resolved.mainDay ?? 0) ? FLAG.dayOff : baseFlag;
        rows.add(addDays(first, i), resolved.key, flag, estimated);
      }
    }
  }
  if (cc === 'TW') taiwan.amend(rows, { FIRST_YEAR, LAST_YEAR, FLAG, noteTitle });
  if (cc === 'HK') {
    // When the first day falls on a Sunday the source lists only the following days off; keep the day itself.
    for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
      const day = chineseDays.getSolarDateFromLunar(`${y}-01-01`).date;
      const held = rows.byYear.get(y) && rows.byYear.get(y).get(day.slice(5, 7) + day.slice(8, 10) + '|chinese-new-year');
      if (!held) rows.add(day, 'chinese-new-year', FLAG.observance);
    }
  }
  return rows;
}

function checkLunarNewYear(holidaysByRegion) {
  // The Chinese calendar of the source is astronomical; the table-based one of chinese-days is the check.
  for (const cc of ['CN', 'HK', 'TW', 'SG', 'MY']) {
    for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
      const expected = chineseDays.getSolarDateFromLunar(`${y}-01-01`).date;
      const key = cc === 'CN' ? 'spring-festival' : 'chinese-new-year';
      const md = expected.slice(5, 7) + expected.slice(8, 10);
      const rows = holidaysByRegion[cc][String(y)];
      const hit = rows.find((r) => r[1] === key && (r[2] === FLAG.publicHoliday || r[0] === md));
      if (!hit || hit[0] !== md) throw new Error(`${cc} ${y}: lunar new year ${hit && hit[0]} != ${expected}`);
    }
  }
}

function writeJson(file, value, lines) {
  const target = path.join(OUT, file);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  let text;
  if (lines) {
    // One top-level entry per line: compact to load, still readable in a diff.
    text = lines(value);
  } else {
    text = JSON.stringify(value);
  }
  if (process.argv.includes('--check')) {
    const old = fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : '';
    if (old !== text + '\n') throw new Error(`${file} is out of date`);
    return;
  }
  fs.writeFileSync(target, text + '\n');
}

function objectLines(obj, inner) {
  const keys = Object.keys(obj);
  return '{\n' + keys.map((k, i) => JSON.stringify(k) + ':' + JSON.stringify(obj[k]) + (i + 1 < keys.length ? ',' : '')).join('\n') + '\n}';
}

function main() {
  const pkg = require('./pkgversion');
  const holidaysByRegion = {};
  const estFrom = {};
  for (const { code } of regions.list) {
    if (code === 'CN') {
      const cn = china.build({ RegionRows, FIRST_YEAR, LAST_YEAR, FLAG, noteTitle });
      holidaysByRegion.CN = cn.rows.toJSON();
      estFrom.CN = cn.estFrom;
    } else {
      holidaysByRegion[code] = fromDateHolidays(code).toJSON();
    }
  }
  checkLunarNewYear(holidaysByRegion);

  const usedKeys = new Set();
  for (const years of Object.values(holidaysByRegion)) for (const rows of Object.values(years)) for (const r of rows) usedKeys.add(r[1]);
  const missing = [...usedKeys].filter((k) => !zhNames[k] || !englishTitles.get(k)).sort();
  if (missing.length) {
    throw new Error('holiday keys without both titles:\n' + missing.map((k) => `  '${k}': '', // ${englishTitles.get(k)}`).join('\n'));
  }
  const names = {};
  for (const k of [...usedKeys].sort()) names[k] = [zhNames[k], englishTitles.get(k)];

  const sources = {
    'date-holidays': `date-holidays ${pkg('date-holidays')} (npm): holiday rules and English names of every region but CN. Data CC BY-SA 4.0, code ISC; see LICENSES/date-holidays.txt`,
    'chinese-days': `chinese-days ${pkg('chinese-days')} (npm): CN days off and make-up working days ${china.officialYears.join(', ')}, lunar dates and solar terms. MIT; see LICENSES/chinese-days.txt`,
    'holiday-calendar': `holiday-calendar ${pkg('holiday-calendar')} (npm): cross-check of the CN schedule. MIT; see LICENSES/holiday-calendar.txt`,
    'astronomy-engine': `astronomy-engine ${pkg('astronomy-engine')} (npm): eclipses and oppositions of the featured sky events. MIT; see LICENSES/astronomy-engine.txt`,
    'CN': china.notices.join(' '),
    'TW': taiwan.notice,
    'zh-Hans': 'Chinese titles and region names written for this catalogue',
  };
  const flags = { '0': 'observance', '1': 'publicHoliday', '2': 'dayOff', '3': 'workingDay', 'estimated': 'fourth element 1: the date is estimated (month-sighted or not yet announced)' };

  const holidays = {
    schema: 1, rev: 1, generated: process.env.CATALOG_GENERATED || '2026-12-31',
    years: [FIRST_YEAR, LAST_YEAR], estFrom, sources, flags, regions: holidaysByRegion,
  };
  writeJson('holidays.json', holidays, (v) => {
    const head = { ...v }; delete head.regions;
    const headText = JSON.stringify(head);
    const body = Object.keys(v.regions).map((cc) => JSON.stringify(cc) + ':' + JSON.stringify(v.regions[cc])).join(',\n');
    return headText.slice(0, -1) + ',"regions":{\n' + body + '\n}}';
  });
  writeJson('names.json', { schema: 1, rev: 1, names }, (v) => '{"schema":1,"rev":1,"names":' + objectLines(v.names) + '}');
  writeJson('regions.json', { schema: 1, rev: 1, groups: regions.groups, regions: regions.list },
    (v) => '{"schema":1,"rev":1,"groups":' + JSON.stringify(v.groups) + ',"regions":[\n' + v.regions.map((r) => JSON.stringify(r)).join(',\n') + '\n]}');
  writeJson('themes.json', themes.payload(usedKeys, holidaysByRegion), (v) => '{"schema":1,"rev":1,"overrides":' + objectLines(v.overrides) + '}');
  for (const file of featured.files()) {
    writeJson(`featured/${file.region}.json`, file, (v) => '{"schema":1,"rev":' + v.rev + ',"region":' + JSON.stringify(v.region) + ',"events":[\n' + v.events.map((e) => JSON.stringify(e)).join(',\n') + '\n]}');
  }
  for (const lic of ['date-holidays', 'chinese-days', 'holiday-calendar', 'astronomy-engine']) {
    const dir = path.join(__dirname, 'node_modules', lic);
    let text;
    if (fs.existsSync(path.join(dir, 'LICENSE'))) {
      text = fs.readFileSync(path.join(dir, 'LICENSE'), 'utf8');
    } else {
      // The package ships its licence only as the header comment of its main file.
      const header = /\/\*\*([\s\S]*?)\*\//.exec(fs.readFileSync(path.join(dir, 'astronomy.js'), 'utf8'))[1];
      text = header.replace(/^\s*@preserve\s*$/m, '').split('\n').map((l) => l.replace(/^ {4}/, '')).join('\n').trim() + '\n';
    }
    if (lic === 'date-holidays') text = fs.readFileSync(path.join(__dirname, 'data', 'date-holidays-notice.txt'), 'utf8') + '\n' + text;
    const target = path.join(OUT, 'LICENSES', `${lic}.txt`);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    if (process.argv.includes('--check')) {
      if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== text) throw new Error(`LICENSES/${lic}.txt is out of date`);
    } else {
      fs.writeFileSync(target, text);
    }
  }
  const stats = Object.entries(holidaysByRegion).map(([cc, y]) => `${cc}:${Object.values(y).reduce((n, r) => n + r.length, 0)}`);
  console.log(`${regions.list.length} regions, ${usedKeys.size} keys; rows ${stats.join(' ')}`);
}

main();
