// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// PLACEHOLDER, to be replaced by the browser adapter of the platform port (the program above the
// port drawing into the canvas). Until then the page shows the engine alone: activity 1's figure,
// its free points dragged with the pointer, as the engine computes them (page/placeholder.cpp).
const trivellePlaceholder = (() => {
  const kGrab = 20;  // CSS pixels around a free point that take it

  function start(module, canvas) {
    const context = canvas.getContext('2d');
    let scale = 1, left = 0, top = 0, grabbed = null, frame = 0;

    module.loadActivity(1);

    function layout() {
      const ratio = window.devicePixelRatio || 1;
      canvas.width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      canvas.height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      const w = module.window();
      // As the desktop's view maps it: the window's width across the shorter side, centred.
      scale = Math.min(canvas.width, canvas.height) / (w.xmax - w.xmin);
      left = (w.xmin + w.xmax) / 2 - canvas.width / 2 / scale;
      top = w.ymax;
      paint();
    }
    const toX = (x) => (x - left) * scale;
    const toY = (y) => (top - y) * scale;

    function paint() {
      frame = 0;
      const ratio = window.devicePixelRatio || 1;
      context.fillStyle = '#fffbf0';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.lineWidth = ratio;
      context.strokeStyle = '#000000';
      const shapes = module.shapes();
      for (const s of shapes) {
        context.beginPath();
        if (s.kind === 'segment') {
          context.moveTo(toX(s.ax), toY(s.ay));
          context.lineTo(toX(s.bx), toY(s.by));
        } else if (s.kind === 'line') {
          const dx = s.bx - s.ax, dy = s.by - s.ay, far = 1e4 / Math.hypot(dx, dy);
          context.moveTo(toX(s.ax - dx * far), toY(s.ay - dy * far));
          context.lineTo(toX(s.ax + dx * far), toY(s.ay + dy * far));
        } else if (s.kind === 'circle') {
          context.arc(toX(s.x), toY(s.y), s.r * scale, 0, 2 * Math.PI);
        }
        context.stroke();
      }
      context.font = `${Math.round(16 * ratio)}px "DejaVu Sans"`;
      for (const s of shapes) {
        if (s.kind !== 'point') continue;
        const x = toX(s.x), y = toY(s.y);
        context.fillStyle = s.free ? '#ff0000' : '#0000ff';
        context.fillRect(x - 3 * ratio, y - 3 * ratio, 6 * ratio, 6 * ratio);
        context.fillStyle = '#000000';
        context.fillText(s.name, x + 6 * ratio, y - 6 * ratio);
      }
      context.font = `${Math.round(20 * ratio)}px "Comic Neue"`;
      context.fillText('Trivelle : aperçu du moteur de figures', 16 * ratio, 32 * ratio);
    }

    function schedule() {
      if (!frame) frame = requestAnimationFrame(paint);
    }
    function figureAt(event) {
      const ratio = window.devicePixelRatio || 1;
      const rect = canvas.getBoundingClientRect();
      return [(event.clientX - rect.left) * ratio / scale + left,
              top - (event.clientY - rect.top) * ratio / scale];
    }

    canvas.addEventListener('pointerdown', (event) => {
      const [x, y] = figureAt(event);
      const ratio = window.devicePixelRatio || 1;
      let best = kGrab * ratio / scale;
      grabbed = null;
      for (const s of module.shapes()) {
        if (s.kind !== 'point' || !s.free) continue;
        const d = Math.hypot(s.x - x, s.y - y);
        if (d <= best) best = d, grabbed = s.name;
      }
      if (grabbed) canvas.setPointerCapture(event.pointerId);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (!grabbed) return;
      const [x, y] = figureAt(event);
      module.drag(grabbed, x, y);
      schedule();
    });
    const release = () => { grabbed = null; };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    window.addEventListener('resize', layout);
    layout();
    canvas.dataset.ready = 'true';
  }

  // For the benchmark: where, in CSS pixels, the first free point is (it drags it), and the
  // WebAssembly memory's size.
  let where = null, memory = () => 0;
  function freePoint() { return where && where(); }
  function wasmBytes() { return memory(); }
  function startAndTell(module, canvas) {
    start(module, canvas);
    memory = () => module.HEAP8.buffer.byteLength;
    where = () => {
      const w = module.window();
      const ratio = window.devicePixelRatio || 1;
      const scale = Math.min(canvas.width, canvas.height) / (w.xmax - w.xmin);
      const left = (w.xmin + w.xmax) / 2 - canvas.width / 2 / scale;
      const p = module.shapes().find((s) => s.kind === 'point' && s.free);
      return p && { x: (p.x - left) * scale / ratio, y: (w.ymax - p.y) * scale / ratio };
    };
  }

  return { start: startAndTell, freePoint, wasmBytes };
})();
