'use strict';
const fs = require('fs');
const path = require('path');
// Some packages do not export their package.json; read it from the install folder.
module.exports = (name) => JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules', name, 'package.json'), 'utf8')).version;
