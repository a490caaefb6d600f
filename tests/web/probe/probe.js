// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// Starts the painter probe once the served fonts are there, as the site's main.js does.
(async () => {
  await Promise.all([
    document.fonts.load('16px "Comic Neue"'),
    document.fonts.load('16px "DejaVu Sans"'),
  ]);
  window.probe = await ProbeModule();
  document.getElementById('window').dataset.started = 'true';
})();
