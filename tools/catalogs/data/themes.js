'use strict';
// Theme overrides for holidays whose automatic theme (by key name) would miss the registry theme they
// plainly belong to. Days of remembrance get the quiet theme here; their solemn look comes from the registry.
const byKey = {
  'spring-festival': 'lunar-new-year', 'chinese-new-year': 'lunar-new-year', 'chinese-new-years-eve': 'lunar-new-year',
  'korean-new-year': 'lunar-new-year', 'vietnamese-new-year': 'lunar-new-year', 'lantern-festival': 'lunar-new-year',
  'mid-autumn-festival': 'mid-autumn', 'day-after-mid-autumn': 'mid-autumn', 'chuseok': 'mid-autumn',
  'christmas-day': 'christmas', 'christmas-eve': 'christmas', 'first-weekday-after-christmas': 'christmas',
  'halloween': 'halloween',
  'new-years-day': 'newyear', 'new-years-eve': 'newyear', 'day-after-new-years-day': 'newyear',
  'last-day-of-year': 'newyear', 'universal-fraternization': 'newyear',
  'qixi-festival': 'valentines', 'valentines-day': 'valentines',
  'thanksgiving-day': 'thanksgiving', 'mothers-day': 'mothers-day', 'fathers-day': 'fathers-day',
  'easter-sunday': 'easter', 'easter-monday': 'easter',
};
const solemn = [
  'CN:nanjing-memorial', 'US:memorial-day', 'CA:remembrance-day', 'CA:truth-reconciliation', 'KR:hyeonchungil',
  'HR:remembrance-day', 'SI:remembrance-day', 'AR:truth-justice', 'AR:malvinas', 'AU:anzac-day', 'NZ:anzac-day',
  'FR:armistice-day', 'BE:armistice-day', 'RS:armistice-day', 'CN:martyrs-day',
];

function payload(usedKeys, regions) {
  const overrides = {};
  for (const [k, v] of Object.entries(byKey)) if (usedKeys.has(k)) overrides[k] = v;
  for (const rk of solemn) {
    const [cc, key] = rk.split(':');
    const held = Object.values(regions[cc] || {}).some((rows) => rows.some((r) => r[1] === key));
    if (held) overrides[rk.toLowerCase()] = 'minimal';
  }
  return { schema: 1, rev: 1, overrides };
}

module.exports = { payload };
