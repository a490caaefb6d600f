// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser side of the web adapter, linked into the module with --js-library: canvases and
// their 2D contexts by number, the page's events turned into calls of the adapter's exported
// functions (WebBackend.cpp), the tooltip element, full screen, text measurement and the
// accessible mirror's DOM (Mirror.cpp). Coordinates reaching C++ are CSS pixels of the canvas;
// coordinates coming from C++ are device pixels of the context drawn on.
mergeInto(LibraryManager.library, {
  $TV: {
    canvases: [null],  // by number; 0 is none
    contexts: [null],
    styles: [null],    // per context: the last fill and stroke style and font, to skip re-parsing
    windows: {},       // by canvas number: the window's listeners and state
    colours: null,     // CSS colour strings by 0xRRGGBBAA, made once
    scratch: [0, 0],   // canvases for blits and for an image's painter
    measure: null,
    families: ['"Comic Neue"', '"DejaVu Sans"'],

    add: function(canvas, options) {
      const context = canvas.getContext('2d', options);
      TV.canvases.push(canvas);
      TV.contexts.push(context);
      TV.styles.push({ fill: null, stroke: null, font: '' });
      return TV.canvases.length - 1;
    },
    colour: function(rgba) {
      if (!TV.colours) TV.colours = new Map();
      let css = TV.colours.get(rgba);
      if (css === undefined) {
        const r = rgba >>> 24, g = (rgba >>> 16) & 255, b = (rgba >>> 8) & 255, a = rgba & 255;
        css = a === 255 ? `rgb(${r},${g},${b})` : `rgba(${r},${g},${b},${a / 255})`;
        if (TV.colours.size > 256) TV.colours.clear();
        TV.colours.set(rgba, css);
      }
      return css;
    },
    fill: function(c, rgba) {
      const s = TV.styles[c];
      if (s.fill !== rgba) {
        TV.contexts[c].fillStyle = TV.colour(rgba);
        s.fill = rgba;
      }
    },
    stroke: function(c, rgba, width, style) {
      const s = TV.styles[c], context = TV.contexts[c];
      if (s.stroke !== rgba) {
        context.strokeStyle = TV.colour(rgba);
        s.stroke = rgba;
      }
      // `style`: the cap in bits 0-1 (0 square, 1 flat, 2 round), bit 2 a round join (else
      // bevel, the desktop pen's), bit 3 dashes four widths long, two apart.
      const cap = style & 3;
      context.lineWidth = width;
      context.lineCap = cap === 1 ? 'butt' : cap === 2 ? 'round' : 'square';
      context.lineJoin = style & 4 ? 'round' : 'bevel';
      context.setLineDash(style & 8 ? [4 * width, 2 * width] : []);
    },
    font: function(c, family, px) {
      const font = `${px}px ${TV.families[family] || TV.families[1]}`;
      const s = TV.styles[c];
      if (s.font !== font) {
        TV.contexts[c].font = font;
        s.font = font;
      }
    },
    // save() and restore() also bring back the styles: forget what was set.
    forget: function(c) {
      const s = TV.styles[c];
      s.fill = null;
      s.stroke = null;
      s.font = '';
    },
    // Slot 0 is the blits' (drawn from, never read), slot 1 an image's painter's: read back into
    // the image, so kept in memory rather than on the graphics card, where each read would wait
    // for it.
    scratchOf: function(slot, width, height) {
      if (!TV.scratch[slot]) {
        TV.scratch[slot] = TV.add(document.createElement('canvas'),
                                  slot === 1 ? { willReadFrequently: true } : undefined);
      }
      const id = TV.scratch[slot], canvas = TV.canvases[id];
      if (canvas.width < width || canvas.height < height) {
        canvas.width = Math.max(canvas.width, width);
        canvas.height = Math.max(canvas.height, height);
        TV.forget(id);
      }
      return id;
    },
    // Views of wasm memory as ImageData, kept while the memory does not grow: a drag puts the
    // same bytes at each move, and making the view is a good part of the cost.
    views: [],
    pixels: function(ptr, width, height) {
      const buffer = HEAPU8.buffer;
      for (const v of TV.views) {
        if (v.ptr === ptr && v.width === width && v.height === height && v.buffer === buffer) return v.data;
      }
      const data = new ImageData(new Uint8ClampedArray(buffer, ptr, width * height * 4), width, height);
      if (TV.views.length >= 4) TV.views.shift();
      TV.views.push({ ptr, width, height, buffer, data });
      return data;
    },
    viewport: function() {
      return [Math.max(1, window.innerWidth), Math.max(1, window.innerHeight)];
    },
    modifiers: function(e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey || e.metaKey ? 2 : 0) | (e.altKey ? 4 : 0);
    },
    // graphics::Key, by the DOM's key names.
    keys: {
      Tab: 1, Enter: 3, ' ': 5, Escape: 6, ArrowLeft: 7, ArrowRight: 8, ArrowUp: 9,
      ArrowDown: 10, Home: 11, End: 12,
    },
    keyOf: function(e) {
      if (e.key === 'Tab') return e.shiftKey ? 2 : 1;
      if (e.key === 'Enter') return e.code === 'NumpadEnter' ? 4 : 3;
      const key = TV.keys[e.key];
      if (key !== undefined) return key;
      // One character typed, without a shortcut's modifier.
      return Array.from(e.key).length === 1 && !e.ctrlKey && !e.metaKey ? 13 : 0;
    },
    // A key pressed on the canvas or on the mirror: the program's keyboard path decides.
    key: function(w, e) {
      const key = TV.keyOf(e);
      const text = key === 13 || key === 5 ? e.key : '';
      const bytes = lengthBytesUTF8(text) + 1;
      const buffer = _tv_buffer(bytes);
      stringToUTF8(text, buffer, bytes);
      if (_tv_on_key(w.owner, key, TV.modifiers(e), buffer)) e.preventDefault();
    },
    tooltip: function(w, x, y, clientX, clientY) {
      const text = UTF8ToString(_tv_on_tooltip(w.owner, x, y));
      const tip = w.tip;
      if (!text) {
        TV.hideTip(w);
        return;
      }
      tip.textContent = text;
      tip.hidden = false;
      // Below and right of the pointer, kept inside the viewport.
      const vwvh = TV.viewport();
      const vw = vwvh[0], vh = vwvh[1];
      const box = tip.getBoundingClientRect();
      const left = Math.max(0, Math.min(clientX + 12, vw - box.width - 2));
      const top = clientY + 20 + box.height <= vh ? clientY + 20 : Math.max(0, clientY - box.height - 8);
      tip.style.left = `${left}px`;
      tip.style.top = `${top}px`;
    },
    hideTip: function(w) {
      clearTimeout(w.tipTimer);
      w.tipTimer = 0;
      // Written only when it changes: a write would dirty the page's style on every move.
      if (!w.tip.hidden) w.tip.hidden = true;
    },
    kHover: 700,       // ms still under a mouse before the tooltip shows
    kLongPress: 500,   // ms of a touch held still
    kSlop: 10,         // CSS px a held touch may wander and still be a long press
    kTipAfterTouch: 1500,
    kAfterTouch: 1000, // ms after a finger lifts in which a "mouse" moving is still that finger
    // Everything the window listens to, on the canvas and the page.
    listen: function(w) {
      const canvas = w.canvas;
      const on = (target, type, handler, options) => {
        target.addEventListener(type, handler, options);
        w.listeners.push(() => target.removeEventListener(type, handler, options));
      };
      // The canvas's place, kept until a resize, a scroll or the next press: asked for on every
      // move, it would make the browser lay the page out again before each one.
      const at = (e) => {
        const box = w.box || (w.box = canvas.getBoundingClientRect());
        return [e.clientX - box.left, e.clientY - box.top];
      };
      // Some engines (WebKitGTK) give a finger's touch events, then pointer events of type
      // "mouse" for it. Such a "mouse" is that finger, with a finger's reach and its long press:
      // pressed while a finger is down, to the end of its press; moving a moment after it lifted.
      // A press with no finger down is the mouse's, however soon after a touch.
      const fingers = (e) => {
        w.fingers = e.touches.length;
        w.touchedAt = e.timeStamp;
      };
      for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
        on(canvas, type, fingers, { passive: true });
      }
      const typeOf = (e) => {
        if (e.pointerType !== 'mouse' || w.touchedAt === null) return e.pointerType;
        if (w.fingers > 0) return 'touch';
        if (w.pointer === e.pointerId) return w.pressType;
        return e.type !== 'pointerdown' && e.timeStamp - w.touchedAt < TV.kAfterTouch
          ? 'touch' : e.pointerType;
      };
      const button = (e) => (e.button === 0 ? 1 : e.button === 1 ? 3 : e.button === 2 ? 2 : 0);
      const send = (kind, e, type) => {
        const xy = at(e);
        const x = xy[0], y = xy[1];
        const device = type === 'touch' ? 1 : type === 'pen' ? 2 : 0;
        _tv_on_pointer(w.owner, kind, device, kind === 1 ? 0 : button(e), e.buttons & 7, x, y,
                       TV.modifiers(e));
      };
      on(canvas, 'pointerdown', (e) => {
        // One gesture at a time: a second finger is not a second pointer of the program.
        if (w.pointer !== null && w.pointer !== e.pointerId) return;
        const type = typeOf(e);
        w.pointer = e.pointerId;
        w.pressType = type;
        w.pressAt = [e.clientX, e.clientY];
        w.box = null;
        TV.hideTip(w);
        // The drag goes on where the pointer goes, out of the canvas and back.
        try { canvas.setPointerCapture(e.pointerId); } catch (error) { /* gone already */ }
        if (document.activeElement !== canvas && !w.mirrorHasFocus()) canvas.focus({ preventScroll: true });
        send(0, e, type);
        if (type === 'touch') {
          const xy = at(e);
          const x = xy[0], y = xy[1];
          const clientX = e.clientX, clientY = e.clientY;
          w.tipTimer = setTimeout(() => {
            w.tipTimer = 0;
            TV.tooltip(w, x, y, clientX, clientY);
            w.touchTip = true;
          }, TV.kLongPress);
        }
        e.preventDefault();
      });
      on(canvas, 'pointermove', (e) => {
        if (w.pointer !== null && w.pointer !== e.pointerId) return;
        const type = typeOf(e);
        if (w.touchTip || type === 'touch') {
          const moved = w.pressAt && Math.hypot(e.clientX - w.pressAt[0], e.clientY - w.pressAt[1]);
          if (moved > TV.kSlop) TV.hideTip(w);
        } else {
          TV.hideTip(w);
          if (!e.buttons) {
            const xy = at(e);
            const x = xy[0], y = xy[1];
            const clientX = e.clientX, clientY = e.clientY;
            w.tipTimer = setTimeout(() => TV.tooltip(w, x, y, clientX, clientY), TV.kHover);
          }
        }
        send(1, e, type);
      });
      const end = (kind) => (e) => {
        if (w.pointer !== e.pointerId) return;
        const type = typeOf(e);
        w.pointer = null;
        if (w.touchTip) {
          // Left up a moment after the finger lifts, to be read.
          clearTimeout(w.tipTimer);
          w.tipTimer = setTimeout(() => TV.hideTip(w), TV.kTipAfterTouch);
          w.touchTip = false;
        } else {
          TV.hideTip(w);
        }
        send(kind, e, type);
      };
      on(canvas, 'pointerup', end(2));
      on(canvas, 'pointercancel', end(3));
      on(canvas, 'pointerleave', (e) => {
        if (w.pointer !== null) return;  // captured: the drag goes on
        if (typeOf(e) !== 'touch') TV.hideTip(w);
        _tv_on_leave(w.owner);
      });
      on(canvas, 'contextmenu', (e) => e.preventDefault());
      on(canvas, 'wheel', (e) => {
        // Eighths of a degree, 120 a notch, positive away from the user, as the desktop counts.
        const unit = e.deltaMode === 1 ? 40 : e.deltaMode === 2 ? 120 : 1.2;
        const xy = at(e);
        const x = xy[0], y = xy[1];
        _tv_on_wheel(w.owner, x, y, -e.deltaY * unit, TV.modifiers(e));
        e.preventDefault();
      }, { passive: false });
      on(canvas, 'keydown', (e) => TV.key(w, e));
      // The window has the focus while the canvas or its mirror has it.
      const inside = (node) => node === canvas || w.mirrorContains(node);
      on(document, 'focusin', (e) => {
        if (!inside(e.target) || w.focused) return;
        w.focused = true;
        _tv_on_focus(w.owner, 1);
      });
      on(document, 'focusout', (e) => {
        if (!inside(e.target) || inside(e.relatedTarget)) return;
        w.focused = false;
        _tv_on_focus(w.owner, 0);
      });
      on(document, 'scroll', () => { w.box = null; }, { capture: true, passive: true });
      const resized = () => {
        w.box = null;
        if (w.resizeFrame) return;
        // Once per frame, however many of the three fire.
        w.resizeFrame = requestAnimationFrame(() => {
          w.resizeFrame = 0;
          TV.fit(w);
        });
      };
      on(window, 'resize', resized);
      // A new device pixel ratio (the window taken to another screen) fires no resize.
      const watchRatio = () => {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        const changed = () => {
          query.removeEventListener('change', changed);
          resized();
          watchRatio();
        };
        query.addEventListener('change', changed);
        w.unwatchRatio = () => query.removeEventListener('change', changed);
      };
      watchRatio();
      w.listeners.push(() => w.unwatchRatio());
      on(window, 'orientationchange', resized);
      if (window.visualViewport) on(window.visualViewport, 'resize', resized);
      on(document, 'fullscreenchange', () => {
        _tv_on_state(w.owner, document.fullscreenElement ? 2 : 0);
        resized();
      });
    },
    // The accessible mirror (Mirror.h): elements by what they stand for.
    mirror: null,
    inMirror: function(node) {
      return !!(TV.mirror && node && TV.mirror.root.contains(node));
    },
    mirrorItem: function(node) {
      const element = node && node.closest && node.closest('[data-kind]');
      return element && TV.mirror.root.contains(element)
        ? [Number(element.dataset.kind), Number(element.dataset.index || 0)] : null;
    },
    // An element about to go or hide while it has the focus hands it to the canvas first: a
    // focus left on nothing would be the window's lost, and the program would hear it.
    keepFocus: function(element) {
      const w = Object.values(TV.windows)[0];
      if (w && element.contains(document.activeElement)) w.canvas.focus({ preventScroll: true });
    },
    mirrorElement: function(kind, index) {
      const m = TV.mirror;
      const item = kind === 1 ? m.board.children[index] : null;
      return kind === 1 ? (item ? item.firstChild : null)
        : kind === 2 ? m.test : kind === 3 ? m.points.children[index] : null;
    },
    element: function(tag, attributes, parent) {
      const e = document.createElement(tag);
      for (const k of Object.keys(attributes)) e.setAttribute(k, attributes[k]);
      if (parent) parent.appendChild(e);
      return e;
    },
    // The canvas's backing store follows the viewport; the window hears of the new size.
    fit: function(w) {
      const vwvh = TV.viewport();
      const vw = vwvh[0], vh = vwvh[1];
      const ratio = window.devicePixelRatio || 1;
      const width = Math.max(1, Math.round(vw * ratio)), height = Math.max(1, Math.round(vh * ratio));
      const canvas = w.canvas;
      w.box = null;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        TV.forget(w.context);
      }
      _tv_on_resize(w.owner, vw, vh, ratio, width, height);
    },
  },

  tv_window_create__deps: ['$TV'],
  tv_window_create: function(owner) {
    // The page's canvas for the first window, a new one above it for any other.
    let canvas = document.getElementById('window');
    if (!canvas || canvas.dataset.taken) {
      canvas = document.createElement('canvas');
      canvas.className = 'window';
      document.body.appendChild(canvas);
    }
    canvas.dataset.taken = 'true';
    canvas.tabIndex = 0;
    canvas.style.touchAction = 'none';
    canvas.hidden = true;
    const tip = document.createElement('div');
    tip.className = 'tooltip';
    tip.setAttribute('role', 'tooltip');
    tip.hidden = true;
    document.body.appendChild(tip);
    // Kept in memory rather than on the graphics card: most of the window comes as pixels
    // (putImageData), which an accelerated canvas must each time hand over to the card; in
    // WebKit the first of them alone took a sixth of the page's first frame.
    const id = TV.add(canvas, { willReadFrequently: true });
    const w = {
      owner, canvas, id, context: id, tip, listeners: [], pointer: null, pressAt: null,
      tipTimer: 0, touchTip: false, focused: false, frame: 0, resizeFrame: 0, box: null,
      fingers: 0, touchedAt: null, pressType: '',
      mirrorContains: (node) => TV.inMirror(node),
      mirrorHasFocus: () => TV.inMirror(document.activeElement),
    };
    TV.windows[id] = w;
    TV.listen(w);
    return id;
  },
  tv_window_destroy__deps: ['$TV'],
  tv_window_destroy: function(id) {
    const w = TV.windows[id];
    if (!w) return;
    for (const remove of w.listeners) remove();
    cancelAnimationFrame(w.frame);
    cancelAnimationFrame(w.resizeFrame);
    clearTimeout(w.tipTimer);
    w.tip.remove();
    w.canvas.hidden = true;
    delete w.canvas.dataset.taken;
    delete TV.windows[id];
  },
  tv_window_fit__deps: ['$TV'],
  tv_window_fit: function(id) {
    TV.fit(TV.windows[id]);
  },
  tv_window_set_visible__deps: ['$TV'],
  tv_window_set_visible: function(id, visible) {
    const w = TV.windows[id];
    w.canvas.hidden = !visible;
    w.box = null;
  },
  tv_window_request_frame__deps: ['$TV'],
  tv_window_request_frame: function(id) {
    const w = TV.windows[id];
    if (w.frame) return;
    w.frame = requestAnimationFrame((time) => {
      w.frame = 0;
      _tv_on_frame(w.owner, time);
    });
  },
  tv_window_set_cursor__deps: ['$TV'],
  tv_window_set_cursor: function(id, cursor) {
    TV.windows[id].canvas.style.cursor =
        ['default', 'wait', 'grab', 'grabbing', 'pointer'][cursor] || 'default';
  },
  tv_window_has_focus__deps: ['$TV'],
  tv_window_has_focus: function(id) {
    return TV.windows[id].focused ? 1 : 0;
  },
  tv_window_focus__deps: ['$TV'],
  tv_window_focus: function(id) {
    const w = TV.windows[id];
    if (!w.mirrorHasFocus()) w.canvas.focus({ preventScroll: true });
  },
  tv_window_label__deps: ['$TV'],
  tv_window_label: function(id, ptr, length) {
    const text = UTF8ToString(ptr, length);
    document.title = text;
    TV.windows[id].canvas.setAttribute('aria-label', text);
  },
  tv_fullscreen_enabled: function() {
    return document.fullscreenEnabled && document.documentElement.requestFullscreen ? 1 : 0;
  },
  tv_fullscreen__deps: ['$TV'],
  tv_fullscreen: function(id, on) {
    const w = TV.windows[id];
    const root = document.documentElement;
    if (on && !document.fullscreenElement && root.requestFullscreen) {
      // Refused (no user's gesture, a frame that may not): the window goes back to normal.
      root.requestFullscreen().catch((error) => {
        console.warn('Trivelle: full screen refused:', error.message);
        if (TV.windows[id] === w && !document.fullscreenElement) _tv_on_state(w.owner, 0);
      });
    } else if (!on && document.fullscreenElement && document.exitFullscreen) {
      document.exitFullscreen().catch(() => { /* already left */ });
    }
  },
  tv_screen__deps: ['$TV'],
  tv_screen: function(out) {
    const vwvh = TV.viewport();
    const vw = vwvh[0], vh = vwvh[1];
    HEAPF64[out >> 3] = vw;
    HEAPF64[(out >> 3) + 1] = vh;
    HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
  },
  tv_post: function() {
    Promise.resolve().then(() => _tv_on_post());
  },
  tv_post_later: function() {
    setTimeout(() => _tv_on_post(), 0);
  },

  // Drawing, in device pixels of the context.
  tv_save__deps: ['$TV'],
  tv_save: function(c) {
    TV.contexts[c].save();
  },
  tv_restore__deps: ['$TV'],
  tv_restore: function(c) {
    TV.contexts[c].restore();
    TV.forget(c);
  },
  tv_clip__deps: ['$TV'],
  tv_clip: function(c, x, y, width, height) {
    const context = TV.contexts[c];
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
  },
  tv_fill_rect__deps: ['$TV'],
  tv_fill_rect: function(c, x, y, width, height, rgba) {
    TV.fill(c, rgba);
    TV.contexts[c].fillRect(x, y, width, height);
  },
  // mode 0: pairs of ends, one stroke each; 1: one polyline; 2: a filled polygon.
  tv_path__deps: ['$TV'],
  tv_path: function(c, ptr, count, mode, width, style, rgba) {
    const context = TV.contexts[c];
    const xy = HEAPF64.subarray(ptr >> 3, (ptr >> 3) + 2 * count);
    context.beginPath();
    for (let i = 0; i < count; ++i) {
      if (i === 0 || (mode === 0 && i % 2 === 0)) context.moveTo(xy[2 * i], xy[2 * i + 1]);
      else context.lineTo(xy[2 * i], xy[2 * i + 1]);
    }
    if (mode === 2) {
      TV.fill(c, rgba);
      context.fill('evenodd');  // the desktop's polygon rule
    } else {
      TV.stroke(c, rgba, width, style);
      context.stroke();
    }
  },
  tv_ellipse__deps: ['$TV'],
  tv_ellipse: function(c, x, y, rx, ry, width, rgba) {
    const context = TV.contexts[c];
    context.beginPath();
    context.ellipse(x, y, Math.max(0, rx), Math.max(0, ry), 0, 0, 2 * Math.PI);
    if (width > 0) {
      TV.stroke(c, rgba, width, 0);
      context.stroke();
    } else {
      TV.fill(c, rgba);
      context.fill();
    }
  },
  tv_text__deps: ['$TV'],
  tv_text: function(c, x, y, ptr, length, family, px, rgba) {
    TV.font(c, family, px);
    TV.fill(c, rgba);
    TV.contexts[c].fillText(UTF8ToString(ptr, length), x, y);
  },
  // Replaces a context's pixels by RGBA (straight alpha) from wasm memory, unclipped: width x height
  // of rows `stride` pixels long, out of `rows` such rows there.
  tv_put_pixels__deps: ['$TV'],
  tv_put_pixels: function(c, ptr, stride, rows, width, height, x, y) {
    TV.contexts[c].putImageData(TV.pixels(ptr, stride, rows), x, y, 0, 0, width, height);
  },
  // Draws RGBA from wasm memory, through the scratch canvas, under the context's clip.
  tv_draw_pixels__deps: ['$TV'],
  tv_draw_pixels: function(c, ptr, width, height, x, y, drawnWidth, drawnHeight) {
    const s = TV.scratchOf(0, width, height);
    TV.contexts[s].putImageData(TV.pixels(ptr, width, height), 0, 0);
    TV.contexts[c].drawImage(TV.canvases[s], 0, 0, width, height, x, y, drawnWidth, drawnHeight);
  },
  tv_get_pixels__deps: ['$TV'],
  tv_get_pixels: function(c, x, y, width, height, ptr) {
    const data = TV.contexts[c].getImageData(x, y, width, height).data;
    HEAPU8.set(data, ptr);
  },
  tv_scratch__deps: ['$TV'],
  tv_scratch: function(width, height) {
    return TV.scratchOf(1, width, height);
  },
  // The clip narrowed to the union of `count` rectangles (x, y, width, height as int32).
  tv_clip_rects__deps: ['$TV'],
  tv_clip_rects: function(c, ptr, count) {
    const context = TV.contexts[c];
    const r = HEAP32.subarray(ptr >> 2, (ptr >> 2) + 4 * count);
    context.beginPath();
    for (let i = 0; i < 4 * count; i += 4) context.rect(r[i], r[i + 1], r[i + 2], r[i + 3]);
    context.clip();
  },
  tv_clear__deps: ['$TV'],
  tv_clear: function(c, x, y, width, height) {
    TV.contexts[c].clearRect(x, y, width, height);
  },

  // Text measurement with the served fonts, in CSS pixels.
  tv_measure__deps: ['$TV'],
  tv_measure: function(family, px, ptr, length) {
    if (!TV.measure) TV.measure = TV.add(document.createElement('canvas'));
    TV.font(TV.measure, family, px);
    return TV.contexts[TV.measure].measureText(UTF8ToString(ptr, length)).width;
  },
  // The accessible mirror, one per page, after the canvas in the focus order.
  tv_mirror_create__deps: ['$TV'],
  tv_mirror_create: function() {
    if (TV.mirror) return;
    const root = TV.element('div', { id: 'mirror', class: 'mirror' });
    const canvas = document.getElementById('window');
    if (canvas && canvas.parentNode) canvas.after(root); else document.body.appendChild(root);
    const nav = TV.element('nav', {}, root);
    const board = TV.element('ul', {}, nav);
    const done = TV.element('span', { id: 'mirror-done', hidden: '' }, root);
    const instruction = TV.element('p', { id: 'mirror-instruction' }, root);
    const test = TV.element('button', { type: 'button', 'data-kind': '2', hidden: '' }, root);
    const points = TV.element('div', { role: 'group' }, root);
    const summary = TV.element('div', { id: 'mirror-summary', role: 'status', 'aria-live': 'polite' }, root);
    const m = TV.mirror = { root, nav, board, done, instruction, test, points, summary, listeners: [] };
    const on = (type, handler) => {
      root.addEventListener(type, handler);
      m.listeners.push(() => root.removeEventListener(type, handler));
    };
    on('focusin', (e) => {
      const item = TV.mirrorItem(e.target);
      if (item) _tv_on_mirror(item[0], item[1], 0);
    });
    on('click', (e) => {
      const item = TV.mirrorItem(e.target);
      if (item) _tv_on_mirror(item[0], item[1], 1);
    });
    // Keys pressed on the mirror take the window's keyboard path, as on the canvas.
    on('keydown', (e) => {
      const w = Object.values(TV.windows)[0];
      if (w) TV.key(w, e);
    });
  },
  tv_mirror_destroy__deps: ['$TV'],
  tv_mirror_destroy: function() {
    if (!TV.mirror) return;
    for (const remove of TV.mirror.listeners) remove();
    TV.mirror.root.remove();
    TV.mirror = null;
  },
  tv_mirror_board__deps: ['$TV'],
  tv_mirror_board: function(label, labelLength, numbers, count, done, doneLength) {
    const m = TV.mirror;
    m.nav.setAttribute('aria-label', UTF8ToString(label, labelLength));
    m.done.textContent = UTF8ToString(done, doneLength);
    m.board.replaceChildren();
    for (let i = 0, at = numbers; i < count; ++i) {
      const text = UTF8ToString(at);
      at += lengthBytesUTF8(text) + 1;
      const item = TV.element('li', {}, m.board);
      TV.element('button', { type: 'button', 'data-kind': '1', 'data-index': String(i) }, item)
        .textContent = text;
    }
  },
  tv_mirror_board_state__deps: ['$TV'],
  tv_mirror_board_state: function(index, done, current) {
    const button = TV.mirrorElement(1, index);
    if (!button) return;
    if (done) button.setAttribute('aria-describedby', 'mirror-done');
    else button.removeAttribute('aria-describedby');
    button.dataset.done = done ? 'true' : 'false';
    if (current) button.setAttribute('aria-current', 'true');
    else button.removeAttribute('aria-current');
  },
  tv_mirror_text__deps: ['$TV'],
  tv_mirror_text: function(which, ptr, length) {
    const m = TV.mirror;
    (which === 0 ? m.instruction : m.summary).textContent = UTF8ToString(ptr, length);
  },
  tv_mirror_test__deps: ['$TV'],
  tv_mirror_test: function(caption, length, shown) {
    const test = TV.mirror.test;
    test.textContent = UTF8ToString(caption, length);
    if (!shown) TV.keepFocus(test);
    test.hidden = !shown;
  },
  tv_mirror_points__deps: ['$TV'],
  tv_mirror_points: function(label, labelLength, names, count) {
    const m = TV.mirror;
    m.points.setAttribute('aria-label', UTF8ToString(label, labelLength));
    TV.keepFocus(m.points);
    m.points.replaceChildren();
    for (let i = 0, at = names; i < count; ++i) {
      const text = UTF8ToString(at);
      at += lengthBytesUTF8(text) + 1;
      TV.element('button', { type: 'button', 'data-kind': '3', 'data-index': String(i) }, m.points)
        .textContent = text;
    }
  },
  tv_mirror_focus__deps: ['$TV'],
  tv_mirror_focus: function(kind, index) {
    const w = Object.values(TV.windows)[0];
    // Only while the window has the focus: the page does not take it from elsewhere.
    if (!TV.mirror || !w || !w.focused) return;
    const element = TV.mirrorElement(kind, index);
    if (element && !element.hidden) element.focus({ preventScroll: true });
    else if (TV.inMirror(document.activeElement)) w.canvas.focus({ preventScroll: true });
  },
});
