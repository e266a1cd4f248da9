'use strict';
// Featured public events per region. Curated events carry the organiser or law that fixes their date;
// sky events are computed here with astronomy-engine, so their dates follow from the ephemeris.
const A = require('astronomy-engine');

const FROM = new Date('2027-01-01T00:00:00Z');
const UNTIL = new Date('2031-01-01T00:00:00Z');
const engine = `astronomy-engine ${require('../pkgversion')('astronomy-engine')}`;

function utcDay(date) { return date.toISOString().slice(0, 10); }
function localDay(date, timeZone) { return date.toLocaleDateString('en-CA', { timeZone }); }
function hhmm(date) { return date.toISOString().slice(11, 16); }

const curated = {
  global: [
    { id: 'fifa-wwc-2027-opening', date: '2027-06-24', category: 'sports', title: { en: 'FIFA Women’s World Cup 2027 opens in Brazil', 'zh-Hans': '2027年女足世界杯在巴西开幕' }, source: 'FIFA, tournament dates announced 10 December 2024 (24 June – 25 July 2027)' },
    { id: 'fifa-wwc-2027-final', date: '2027-07-25', category: 'sports', title: { en: 'FIFA Women’s World Cup 2027 final', 'zh-Hans': '2027年女足世界杯决赛' }, source: 'FIFA, tournament dates announced 10 December 2024 (24 June – 25 July 2027)' },
    { id: 'la28-olympics-opening', date: '2028-07-14', category: 'sports', title: { en: 'LA28 Olympic Games opening ceremony', 'zh-Hans': '2028年洛杉矶奥运会开幕式' }, source: 'LA28 organising committee, Games dates announced 18 July 2022' },
    { id: 'la28-olympics-closing', date: '2028-07-30', category: 'sports', title: { en: 'LA28 Olympic Games closing ceremony', 'zh-Hans': '2028年洛杉矶奥运会闭幕式' }, source: 'LA28 organising committee, Games dates announced 18 July 2022' },
    { id: 'expo-2027-belgrade-opening', date: '2027-05-15', category: 'culture', title: { en: 'Specialised Expo 2027 Belgrade opens', 'zh-Hans': '2027年贝尔格莱德专业类世博会开幕' }, source: 'Bureau International des Expositions: Expo 2027 Belgrade, 15 May – 15 August 2027' },
    { id: 'expo-2030-riyadh-opening', date: '2030-10-01', category: 'culture', title: { en: 'World Expo 2030 Riyadh opens', 'zh-Hans': '2030年利雅得世博会开幕' }, source: 'Bureau International des Expositions: Expo 2030 Riyadh opens 1 October 2030' },
  ],
  US: [
    { id: 'la28-paralympics-opening', date: '2028-08-15', category: 'sports', title: { en: 'LA28 Paralympic Games open', 'zh-Hans': '2028年洛杉矶残奥会开幕' }, source: 'LA28 organising committee, Paralympic dates announced 18 July 2022 (15–27 August 2028)' },
    { id: 'la28-paralympics-closing', date: '2028-08-27', category: 'sports', title: { en: 'LA28 Paralympic Games close', 'zh-Hans': '2028年洛杉矶残奥会闭幕' }, source: 'LA28 organising committee, Paralympic dates announced 18 July 2022 (15–27 August 2028)' },
    { id: 'us-presidential-election-2028', date: '2028-11-07', category: 'civic', title: { en: 'US presidential election', 'zh-Hans': '美国总统选举' }, source: '3 U.S.C. § 1: the Tuesday after the first Monday in November' },
    { id: 'us-inauguration-2029', date: '2029-01-20', category: 'civic', title: { en: 'US presidential inauguration', 'zh-Hans': '美国总统就职日' }, source: 'US Constitution, 20th Amendment: terms begin at noon on 20 January' },
    { id: 'us-midterm-elections-2030', date: '2030-11-05', category: 'civic', title: { en: 'US midterm elections', 'zh-Hans': '美国中期选举' }, source: '2 U.S.C. § 7: the Tuesday after the first Monday in November' },
  ],
  GB: [
    { id: 'euro-2028-opening', date: '2028-06-09', category: 'sports', title: { en: 'UEFA EURO 2028 opening match in Cardiff', 'zh-Hans': '2028年欧洲杯卡迪夫揭幕战' }, source: 'UEFA, EURO 2028 match schedule announced 12 November 2025' },
    { id: 'euro-2028-final', date: '2028-07-09', category: 'sports', title: { en: 'UEFA EURO 2028 final at Wembley', 'zh-Hans': '2028年欧洲杯温布利决赛' }, source: 'UEFA, EURO 2028 match schedule announced 12 November 2025' },
  ],
  CA: [
    { id: 'canada-federal-election-2029', date: '2029-10-15', category: 'civic', approx: true, title: { en: 'Canadian federal election (fixed date)', 'zh-Hans': '加拿大联邦大选（法定日期）' }, source: 'Canada Elections Act s. 56.1: third Monday of October in the fourth year after the last election; an earlier dissolution moves it' },
  ],
  AU: [
    { id: 'rwc-2027-opening', date: '2027-10-01', category: 'sports', title: { en: 'Rugby World Cup 2027 opening match in Perth', 'zh-Hans': '2027年橄榄球世界杯珀斯揭幕战' }, source: 'World Rugby, Rugby World Cup 2027 match schedule announced February 2026' },
    { id: 'rwc-2027-final', date: '2027-11-13', category: 'sports', title: { en: 'Rugby World Cup 2027 final in Sydney', 'zh-Hans': '2027年橄榄球世界杯悉尼决赛' }, source: 'World Rugby, Rugby World Cup 2027 match schedule announced February 2026' },
  ],
  DE: [],
  FR: [
    { id: 'alps-2030-olympics-opening', date: '2030-02-01', category: 'sports', title: { en: 'French Alps 2030 Winter Olympics open', 'zh-Hans': '2030年法国阿尔卑斯冬奥会开幕' }, source: 'IOC, 142nd Session (24 July 2024): Games from 1 to 17 February 2030' },
    { id: 'alps-2030-olympics-closing', date: '2030-02-17', category: 'sports', title: { en: 'French Alps 2030 Winter Olympics close in Nice', 'zh-Hans': '2030年法国阿尔卑斯冬奥会尼斯闭幕' }, source: 'IOC, 142nd Session (24 July 2024): Games from 1 to 17 February 2030' },
  ],
};

const solarTitles = {
  total: { en: 'Total solar eclipse', 'zh-Hans': '日全食' },
  annular: { en: 'Annular solar eclipse', 'zh-Hans': '日环食' },
  hybrid: { en: 'Hybrid solar eclipse', 'zh-Hans': '全环食' },
};

function globalSky() {
  const events = [];
  for (let e = A.SearchGlobalSolarEclipse(FROM); e.peak.date < UNTIL; e = A.NextGlobalSolarEclipse(e.peak)) {
    if (!solarTitles[e.kind]) continue;
    const day = utcDay(e.peak.date);
    events.push({ id: `sky-${day}-${e.kind}-solar-eclipse`, date: day, category: 'sky', title: solarTitles[e.kind],
      source: `${engine}: greatest eclipse ${hhmm(e.peak.date)} UTC at ${e.latitude.toFixed(1)}°, ${e.longitude.toFixed(1)}°` });
  }
  for (let e = A.SearchLunarEclipse(FROM); e.peak.date < UNTIL; e = A.NextLunarEclipse(e.peak)) {
    if (e.kind !== 'total') continue;
    const day = utcDay(e.peak.date);
    events.push({ id: `sky-${day}-total-lunar-eclipse`, date: day, category: 'sky', title: { en: 'Total lunar eclipse', 'zh-Hans': '月全食' },
      source: `${engine}: greatest eclipse ${hhmm(e.peak.date)} UTC, totality ${Math.round(2 * e.sd_total)} minutes` });
  }
  const planets = { Mars: '火星', Jupiter: '木星', Saturn: '土星' };
  for (const [body, zh] of Object.entries(planets)) {
    for (let t = A.MakeTime(FROM); ;) {
      const o = A.SearchRelativeLongitude(body, 0, t);
      if (o.date >= UNTIL) break;
      const day = utcDay(o.date);
      events.push({ id: `sky-${day}-${body.toLowerCase()}-opposition`, date: day, category: 'sky', title: { en: `${body} at opposition`, 'zh-Hans': `${zh}冲日` },
        source: `${engine}: opposition ${hhmm(o.date)} UTC` });
      t = o.AddDays(30);
    }
  }
  for (let y = 2027; y <= 2030; y++) {
    events.push({ id: `sky-${y}-perseids`, date: `${y}-08-12`, category: 'sky', approx: true, title: { en: 'Perseid meteor shower peak', 'zh-Hans': '英仙座流星雨极大' },
      source: 'International Meteor Organization: the Perseids peak around 12–13 August every year' });
    events.push({ id: `sky-${y}-geminids`, date: `${y}-12-14`, category: 'sky', approx: true, title: { en: 'Geminid meteor shower peak', 'zh-Hans': '双子座流星雨极大' },
      source: 'International Meteor Organization: the Geminids peak around 13–14 December every year' });
  }
  return events;
}

// Solar eclipses seen from a region's main cities, when enough of the Sun is covered above the horizon.
const cities = {
  US: [['New York', '纽约', 40.7128, -74.006, 'America/New_York'], ['Los Angeles', '洛杉矶', 34.0522, -118.2437, 'America/Los_Angeles']],
  GB: [['London', '伦敦', 51.5074, -0.1278, 'Europe/London']],
  CA: [['Toronto', '多伦多', 43.6532, -79.3832, 'America/Toronto'], ['Vancouver', '温哥华', 49.2827, -123.1207, 'America/Vancouver']],
  AU: [['Sydney', '悉尼', -33.8688, 151.2093, 'Australia/Sydney'], ['Melbourne', '墨尔本', -37.8136, 144.9631, 'Australia/Melbourne']],
  DE: [['Berlin', '柏林', 52.52, 13.405, 'Europe/Berlin'], ['Munich', '慕尼黑', 48.1351, 11.582, 'Europe/Berlin']],
  FR: [['Paris', '巴黎', 48.8566, 2.3522, 'Europe/Paris'], ['Marseille', '马赛', 43.2965, 5.3698, 'Europe/Paris']],
};

function citySky(region) {
  const events = [];
  for (const [name, zh, lat, lon, tz] of cities[region] || []) {
    const obs = new A.Observer(lat, lon, 0);
    for (let e = A.SearchLocalSolarEclipse(FROM, obs); e.peak.time.date < UNTIL; e = A.NextLocalSolarEclipse(e.peak.time, obs)) {
      if (e.peak.altitude < 5 || (e.kind === 'partial' && e.obscuration < 0.3)) continue;
      const day = localDay(e.peak.time.date, tz);
      const pct = Math.round(e.obscuration * 100);
      const title = e.kind === 'partial'
        ? { en: `Partial solar eclipse in ${name} (${pct}% covered)`, 'zh-Hans': `${zh}可见日偏食（遮挡${pct}%）` }
        : { en: `${solarTitles[e.kind].en} in ${name}`, 'zh-Hans': `${zh}可见${solarTitles[e.kind]['zh-Hans']}` };
      events.push({ id: `sky-${day}-eclipse-${name.toLowerCase().replace(/\s+/g, '-')}`, date: day, category: 'sky', title,
        source: `${engine}: maximum ${hhmm(e.peak.time.date)} UTC, Sun ${Math.round(e.peak.altitude)}° above the horizon` });
    }
  }
  return events;
}

function files() {
  const out = [];
  for (const region of ['global', 'US', 'GB', 'CA', 'AU', 'DE', 'FR']) {
    const events = [...curated[region], ...(region === 'global' ? globalSky() : citySky(region))]
      .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.id < b.id ? -1 : 1))
      .map((e) => {
        const o = { id: e.id, date: e.date, category: e.category, title: e.title, source: e.source };
        if (e.approx) o.approx = true;
        if (e.themeId) o.themeId = e.themeId;
        return o;
      });
    out.push({ schema: 1, rev: 1, region, events });
  }
  const ids = new Set();
  for (const f of out) for (const e of f.events) {
    if (ids.has(e.id)) throw new Error(`featured id ${e.id} is not unique`);
    ids.add(e.id);
  }
  return out;
}

module.exports = { files };
