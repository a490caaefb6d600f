// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// Starts the painter probe once the served fonts are there, loaded as the site's main.js does.
(async () => {
  await Promise.all([
    ['Comic Neue', 'fonts/ComicNeue-Regular.woff2'],
    ['DejaVu Sans', 'fonts/DejaVuSans.woff2'],
  ].map(([family, file]) => {
    const face = new FontFace(family, `url("${file}") format("woff2")`, { display: 'block' });
    document.fonts.add(face);
    return face.load();
  }));
  window.probe = await ProbeModule();
  document.getElementById('window').dataset.started = 'true';
})();
