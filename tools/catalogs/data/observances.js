'use strict';
// Observances worth showing (days that are marked but not off). Everything else the source lists as an
// observance, optional or school day is left out to keep the catalogue small.
module.exports = new Set([
  'valentines-day', 'mothers-day', 'fathers-day', 'halloween', 'christmas-eve', 'new-years-eve',
  'st-patricks-day', 'international-womens-day', 'truth-reconciliation', 'remembrance-day',
  'lantern-festival', 'qixi-festival', 'double-ninth-festival', 'dongzhi-festival', 'mid-autumn-festival',
  'thanksgiving-day', 'buddhas-birthday', 'teachers-day', 'childrens-day', 'labour-day', 'ghost-festival',
  'kitchen-gods-day',
  // Days that many take off by custom or by the employer's choice, not by law.
  'midsummer-eve', 'carnival', 'corpus-christi', 'good-friday', 'bridge-day', 'day-of-the-virgin-of-guadalupe',
  'all-souls-day',
]);
