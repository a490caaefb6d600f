// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// The least a page showing a figure can do: one canvas, a segment, four points and a line of
// text in Comic Neue, all redrawn on each pointer move. The benchmark measures the site against it.
(async () => {
  await document.fonts.load('16px "Comic Neue"');
  const canvas = document.getElementById('floor');
  const context = canvas.getContext('2d');
  const ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(canvas.clientWidth * ratio);
  canvas.height = Math.round(canvas.clientHeight * ratio);
  let mx = canvas.width * 0.3, my = canvas.height * 0.6, frame = 0;

  function paint() {
    frame = 0;
    context.fillStyle = '#fffbf0';
    context.fillRect(0, 0, canvas.width, canvas.height);
    const a = [canvas.width * 0.2, canvas.height * 0.3], b = [canvas.width * 0.7, canvas.height * 0.5];
    context.strokeStyle = '#000000';
    context.lineWidth = ratio;
    context.beginPath();
    context.moveTo(a[0], a[1]);
    context.lineTo(b[0], b[1]);
    context.stroke();
    for (const [x, y] of [a, b, [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2], [mx, my]]) {
      context.fillStyle = '#ff0000';
      context.fillRect(x - 3 * ratio, y - 3 * ratio, 6 * ratio, 6 * ratio);
    }
    context.fillStyle = '#000000';
    context.font = `${Math.round(20 * ratio)}px "Comic Neue"`;
    context.fillText("Déplace le point M pour qu'il soit le milieu du segment [AB].", 16 * ratio, 32 * ratio);
  }

  canvas.addEventListener('pointermove', (event) => {
    mx = event.offsetX * ratio;
    my = event.offsetY * ratio;
    if (!frame) frame = requestAnimationFrame(paint);
  });
  paint();
  canvas.dataset.ready = 'true';
})();
