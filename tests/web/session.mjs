// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a browser that is not headless needs of its own: an X server and, for its accessibility,
// a D-Bus session, each started on a free address and ended by whoever started it.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// An Xvfb on a display number it picks itself (-displayfd), large enough for a window of twice
// the pixels and a pointer dragged past its edge.
export function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '4096x2400x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolve({ display: `:${text.trim()}`, stop: () => xvfb.kill() });
    });
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
}

// A D-Bus session of a browser's own, for AT-SPI: its socket in `folder`, the accessibility bus it
// starts in its process group, with its socket in `folder` too (its runtime directory: the
// default one is shared by every session of the user, and two sessions' buses would meet there).
export function startBus(folder) {
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1',
                                    `--address=unix:path=${join(folder, 'bus')}`],
                    { stdio: ['ignore', 'pipe', 'ignore'], detached: true,
                      env: { ...process.env, XDG_RUNTIME_DIR: folder } });
  return new Promise((resolve, reject) => {
    bus.stdout.once('data', (d) => resolve({
      address: String(d).trim(),
      stop: () => {
        try {
          process.kill(-bus.pid, 'SIGTERM');
        } catch {
          // ended already
        }
      },
    }));
    bus.on('error', reject);
    bus.on('exit', (code) => reject(new Error(`dbus-daemon ended (${code})`)));
  });
}

// What the pages on a D-Bus session say to a screen reader: AT-SPI read by screen-reader.py, each
// page's document.
export function screenReader(address) {
  return new Promise((resolve, reject) => {
    const reader = spawn(process.env.TRIVELLE_PYTHON ?? '/usr/bin/python3', [join(here, 'screen-reader.py')], {
      stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: address },
      timeout: 20000,
    });
    let text = '';
    reader.stdout.on('data', (d) => { text += d; });
    reader.on('error', reject);
    reader.on('exit', (code) => {
      try {
        if (code !== 0) throw new Error(`the AT-SPI reader ended (${code})`);
        resolve(JSON.parse(text));
      } catch (e) {
        reject(e);
      }
    });
  });
}

