#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A small WebKitGTK browser for the browser tests, driven over its standard input.

WebKitWebDriver forwards no console and no failed request, and speaks no BiDi: this shell, its
pages WebViews in windows on the X display it is given (an Xvfb), forwards both, runs page
script, takes screenshots and sends the mouse and keys as the X server's own input (XTest), which
GTK and WebKit take as a pupil's. Xvfb has no touch device: a finger is given to GTK as the touch
events it makes of a touchscreen's, the first finger's, which also drives the pointer.

Commands come one JSON object a line on stdin, {"id", "cmd", "page", ...}; each is answered on
stdout by {"id", "value"} or {"id", "error"}; what a page reports comes between, as {"event",
"page", ...}. "newpage" opens a page, in a window of its own, and answers its number; with
"fresh", in a context of its own (its own web process, nothing cached or stored), as a
benchmark's cold load.
"early" adds a script run in the page before its own, on each document from then on.
The device pixel ratio is GDK_SCALE's, given by whoever starts it. Pages are drawn without
accelerated compositing unless TRIVELLE_WEBKIT_ACCELERATED is 1 (as a benchmark wants WebKit's
default). A fourth argument, if given, is the folder downloads are saved in, asking nothing. A
character the keymap lacks, or has only shifted, is typed on a spare keycode lent its keysym.
"""

import ctypes
import json
import os
import sys
import time

import gi

gi.require_version('Gtk', '3.0')
gi.require_version('Gdk', '3.0')
gi.require_version('WebKit2', '4.1')
from gi.repository import Gdk, GLib, Gtk, WebKit2  # noqa: E402
from Xlib import X, XK, display as xdisplay  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

# Bounds on what a command may ask: a test's script, a page's console line.
MAX_LINE = 1 << 20
MAX_CONSOLE = 4096

# The world the shell's own script lives in, apart from the page's: it counts the input the page
# has been given, so that a command answers once WebKit has delivered it.
WORLD = 'trivelle-shell'
COUNTER = """
window.__seen = {};
for (const type of ['pointermove', 'pointerdown', 'pointerup', 'keydown', 'keyup',
                    'touchstart', 'touchmove', 'touchend', 'touchcancel']) {
  window.__seen[type] = 0;
  addEventListener(type, () => { ++window.__seen[type]; }, true);
}
"""

# WebKit writes its own console lines (CSP, failed loads, uncaught exceptions) to stdout, but not
# the page's console.error and console.warn calls: these are passed on by a wrapper in the page's
# world, which still calls the original.
CONSOLE = """
for (const level of ['error', 'warn']) {
  const original = console[level];
  console[level] = function (...args) {
    try {
      window.webkit.messageHandlers.trivelleConsole.postMessage(
        JSON.stringify({level, text: args.map((a) => String(a)).join(' ')}));
    } catch {}
    return original.apply(this, args);
  };
}
"""

# Puppeteer's key names to X keysyms.
KEYS = {
    'Tab': 'Tab', 'Enter': 'Return', 'Escape': 'Escape', 'Space': 'space', ' ': 'space',
    'ArrowLeft': 'Left', 'ArrowRight': 'Right', 'ArrowUp': 'Up', 'ArrowDown': 'Down',
    'Shift': 'Shift_L', 'Control': 'Control_L', 'Alt': 'Alt_L', 'Backspace': 'BackSpace',
    'Home': 'Home', 'End': 'End', 'PageUp': 'Prior', 'PageDown': 'Next', 'F11': 'F11',
}
BUTTONS = {'left': 1, 'middle': 2, 'right': 3}
TOUCHES = {'touchstart': Gdk.EventType.TOUCH_BEGIN, 'touchmove': Gdk.EventType.TOUCH_UPDATE,
           'touchend': Gdk.EventType.TOUCH_END, 'touchcancel': Gdk.EventType.TOUCH_CANCEL}


class GdkEventTouch(ctypes.Structure):
    # GTK 3's GdkEventTouch, whose sequence PyGObject cannot set.
    _fields_ = [('type', ctypes.c_int), ('window', ctypes.c_void_p), ('send_event', ctypes.c_int8),
                ('time', ctypes.c_uint32), ('x', ctypes.c_double), ('y', ctypes.c_double),
                ('axes', ctypes.c_void_p), ('state', ctypes.c_uint), ('sequence', ctypes.c_void_p),
                ('emulating_pointer', ctypes.c_int), ('device', ctypes.c_void_p),
                ('x_root', ctypes.c_double), ('y_root', ctypes.c_double)]


class Gtk3:
    # The few calls of GDK and GTK a touch event takes, through ctypes.
    def __init__(self):
        self.gdk = ctypes.CDLL('libgdk-3.so.0')
        self.gtk = ctypes.CDLL('libgtk-3.so.0')
        self.gobject = ctypes.CDLL('libgobject-2.0.so.0')
        void = ctypes.c_void_p
        self.gdk.gdk_event_new.restype = void
        self.gdk.gdk_event_new.argtypes = [ctypes.c_int]
        self.gdk.gdk_event_free.argtypes = [void]
        self.gdk.gdk_event_set_device.argtypes = [void, void]
        self.gdk.gdk_event_set_source_device.argtypes = [void, void]
        self.gtk.gtk_main_do_event.argtypes = [void]
        self.gobject.g_object_ref.argtypes = [void]
        self.gobject.g_object_ref.restype = void
        ctypes.pythonapi.PyCapsule_GetPointer.restype = void
        ctypes.pythonapi.PyCapsule_GetPointer.argtypes = [ctypes.py_object, ctypes.c_char_p]

    @staticmethod
    def pointer(gobject):
        return ctypes.pythonapi.PyCapsule_GetPointer(gobject.__gpointer__, None)

    def touch(self, window, device, kind, x, y, root):
        event = self.gdk.gdk_event_new(int(kind))
        touch = ctypes.cast(event, ctypes.POINTER(GdkEventTouch)).contents
        touch.window = self.gobject.g_object_ref(self.pointer(window))  # freed with the event
        touch.send_event = 1
        touch.time = int(time.monotonic() * 1000) & 0xFFFFFFFF
        touch.x, touch.y = x, y
        touch.x_root, touch.y_root = root
        touch.sequence = 1  # one finger
        touch.emulating_pointer = 1
        touch.device = self.pointer(device)
        self.gdk.gdk_event_set_device(event, touch.device)
        self.gdk.gdk_event_set_source_device(event, touch.device)
        self.gtk.gtk_main_do_event(event)
        self.gdk.gdk_event_free(event)


class Tab:
    """One page: a WebView in a window of its own at the screen's corner, all of them sharing one
    context (one profile, one service worker) unless it was opened fresh."""

    def __init__(self, shell, ident, context, width, height):
        self.shell = shell
        self.ident = ident
        self.load_reply = None
        self.load_until = WebKit2.LoadEvent.FINISHED
        self.finger = None
        content = self.content = WebKit2.UserContentManager()
        content.add_script(WebKit2.UserScript.new_for_world(
            COUNTER, WebKit2.UserContentInjectedFrames.TOP_FRAME,
            WebKit2.UserScriptInjectionTime.START, WORLD, None, None))
        content.add_script(WebKit2.UserScript.new(
            CONSOLE, WebKit2.UserContentInjectedFrames.TOP_FRAME,
            WebKit2.UserScriptInjectionTime.START, None, None))
        content.connect('script-message-received::trivelleConsole', self.on_console_call)
        content.register_script_message_handler('trivelleConsole')
        self.view = WebKit2.WebView(web_context=context, user_content_manager=content)
        settings = self.view.get_settings()
        settings.set_enable_write_console_messages_to_stdout(True)
        settings.set_enable_developer_extras(False)
        if os.environ.get('TRIVELLE_WEBKIT_ACCELERATED') != '1':
            settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.NEVER)
        self.view.connect('load-changed', self.on_load_changed)
        self.view.connect('load-failed', self.on_load_failed)
        self.view.connect('resource-load-started', self.on_resource)
        self.view.connect('web-process-terminated', self.on_terminated)
        self.view.connect('permission-request', lambda _v, request: request.allow() or True)
        self.window = Gtk.Window()
        self.window.set_decorated(False)
        self.window.set_default_size(width, height)
        self.window.move(0, 0)
        self.window.add(self.view)
        self.window.show_all()

    def send(self, message):
        self.shell.send({**message, 'page': self.ident})

    def reply(self, ident, value=None, error=None):
        self.shell.reply(ident, value, error)

    def on_console_call(self, _content, message):
        value = message.get_js_value() if hasattr(message, 'get_js_value') else message
        try:
            call = json.loads(value.to_string())
            self.send({'event': 'console', 'source': 'CONSOLE-API', 'level': str(call['level']),
                       'text': str(call['text'])[:MAX_CONSOLE]})
        except (ValueError, KeyError, TypeError):
            pass

    def on_resource(self, _view, resource, _request):
        def finished(r):
            response = r.get_response()
            status = response.get_status_code() if response else 0
            if status >= 400:
                self.send({'event': 'response', 'url': r.get_uri(), 'status': status})

        def failed(r, error):
            self.send({'event': 'requestfailed', 'url': r.get_uri(), 'error': error.message})
        self.send({'event': 'request', 'url': resource.get_uri()})
        resource.connect('finished', finished)
        resource.connect('failed', failed)

    def on_terminated(self, _view, reason):
        self.send({'event': 'console', 'source': 'SHELL', 'level': 'error',
                   'text': f'the web process ended ({reason.value_nick})'})

    def on_load_changed(self, _view, event):
        if event == self.load_until and self.load_reply is not None:
            ident, self.load_reply = self.load_reply, None
            self.reply(ident)

    def on_load_failed(self, _view, _event, uri, error):
        if self.load_reply is not None:
            ident, self.load_reply = self.load_reply, None
            self.reply(ident, error=f'{uri}: {error.message}')
        return False

    # ---- Page script, answered once its promise settles.
    def evaluate(self, ident, body, world=None):
        def done(view, result):
            try:
                value = view.call_async_javascript_function_finish(result)
                text = None if value.is_undefined() else value.to_json(0)
                self.reply(ident, None if text is None else json.loads(text))
            except GLib.Error as e:
                self.reply(ident, error=e.message)
        self.view.call_async_javascript_function(body, -1, None, world, None, None, done)

    def screenshot(self, ident, path):
        def done(view, result):
            try:
                view.get_snapshot_finish(result).write_to_png(path)
                self.reply(ident, path)
            except GLib.Error as e:
                self.reply(ident, error=e.message)
        self.view.get_snapshot(WebKit2.SnapshotRegion.VISIBLE, WebKit2.SnapshotOptions.NONE,
                               None, done)


class Shell:
    def __init__(self, width, height, profile, out, downloads=None):
        self.out = out
        self.size = (width, height)
        self.gtk3 = Gtk3()
        self.x = xdisplay.Display()
        manager = WebKit2.WebsiteDataManager(
            base_data_directory=os.path.join(profile, 'data'),
            base_cache_directory=os.path.join(profile, 'cache'))
        self.context = WebKit2.WebContext.new_with_website_data_manager(manager)
        self.context.set_cache_model(WebKit2.CacheModel.DOCUMENT_VIEWER)
        if downloads:
            self.context.connect('download-started', self.on_download, downloads)
        # Keys a character has that the keymap lacks, or has only shifted: spare keycodes given
        # that character's keysym for the time it is typed.
        first = self.x.display.info.min_keycode
        count = self.x.display.info.max_keycode - first + 1
        mapping = self.x.get_keyboard_mapping(first, count)
        self.syms_per_code = len(mapping[0])
        self.spare = [first + i for i, syms in enumerate(mapping) if not any(syms)]
        self.lent = {}
        self.tabs = {}
        self.next = 1
        self.front = None

    # ---- Answers and events.
    def send(self, message):
        self.out.write(json.dumps(message) + '\n')
        self.out.flush()

    def reply(self, ident, value=None, error=None):
        self.send({'id': ident, 'error': error} if error is not None else {'id': ident, 'value': value})

    def on_output(self, line, errors):
        # WebKit writes "[<url>:<line>:<column>: ]CONSOLE <source> <level> <message>", of no page
        # in particular: it goes to the page in front.
        where, at, rest = line.partition('CONSOLE ')
        parts = rest.split(' ', 2)
        if at and (not where or where.endswith(': ')) and len(parts) >= 2:
            text = parts[2] if len(parts) > 2 else ''
            self.send({'event': 'console', 'page': self.front.ident if self.front else None,
                       'source': parts[0], 'level': parts[1].lower(),
                       'text': (f'{text} ({where[:-2]})' if where else text)[:MAX_CONSOLE]})
        elif line.strip():
            errors.write(line + '\n')
            errors.flush()

    def open(self, fresh=False):
        context = self.context
        if fresh:
            context = WebKit2.WebContext.new_with_website_data_manager(
                WebKit2.WebsiteDataManager.new_ephemeral())
            context.set_cache_model(WebKit2.CacheModel.DOCUMENT_VIEWER)
        tab = Tab(self, self.next, context, *self.size)
        self.tabs[tab.ident] = tab
        self.next += 1
        self.bring_to_front(tab)
        return tab.ident

    def close(self, tab):
        del self.tabs[tab.ident]
        tab.window.destroy()
        if self.front is tab:
            self.front = None
            if self.tabs:
                self.bring_to_front(list(self.tabs.values())[-1])

    # ---- Input, through the X server as a device's, to the page in front.
    def bring_to_front(self, tab):
        tab.window.present()
        self.x.set_input_focus(tab.window.get_window().get_xid(), X.RevertToParent, X.CurrentTime)
        self.x.sync()
        self.front = tab

    def on_download(self, _context, download, folder):
        def destination(d, name):
            path = os.path.join(folder, os.path.basename(name) or 'download')
            d.set_destination(GLib.filename_to_uri(path, None))
            return True
        download.connect('decide-destination', destination)

    def keycode(self, key):
        name = KEYS.get(key, key)
        sym = XK.string_to_keysym(name)
        if not sym and len(key) == 1:
            point = ord(key)
            sym = point if 0x20 <= point <= 0xFF else 0x01000000 + point
        if not sym:
            raise ValueError(f'no key for {key!r}')
        for code, index in self.x.keysym_to_keycodes(sym):
            if index == 0:
                return code
        return self.lend(sym, key)

    def lend(self, sym, key):
        if sym in self.lent:
            self.lent[sym] = self.lent.pop(sym)  # the most recently used, last
            return self.lent[sym]
        if not self.spare:
            raise ValueError(f'no key for {key!r}')
        # The code used longest ago goes to the new character: whoever types waits for the page
        # every few keys, fewer than there are spare codes, so the page has had that key already.
        if len(self.lent) >= len(self.spare):
            del self.lent[next(iter(self.lent))]
        used = set(self.lent.values())
        code = next(c for c in self.spare if c not in used)
        self.x.change_keyboard_mapping(code, [(sym,) * self.syms_per_code])
        self.x.sync()
        self.lent[sym] = code
        return code

    def input(self, tab, message):
        if self.front is not tab:
            self.bring_to_front(tab)
        kind = message['type']
        if kind == 'move':
            origin = tab.window.get_window().get_origin()
            scale = tab.window.get_scale_factor()
            xtest.fake_input(self.x, X.MotionNotify,
                             x=round((origin.x + message['x']) * scale),
                             y=round((origin.y + message['y']) * scale))
        elif kind in ('down', 'up'):
            xtest.fake_input(self.x, X.ButtonPress if kind == 'down' else X.ButtonRelease,
                             BUTTONS[message.get('button', 'left')])
        elif kind in TOUCHES:
            if kind == 'touchstart' or 'x' in message:
                tab.finger = (message['x'], message['y'])
            if tab.finger is None:
                raise ValueError('no finger down')
            x, y = tab.finger
            origin = tab.view.get_window().get_origin()
            self.gtk3.touch(tab.view.get_window(),
                            Gdk.Display.get_default().get_default_seat().get_pointer(),
                            TOUCHES[kind], x, y, (origin.x + x, origin.y + y))
            if kind in ('touchend', 'touchcancel'):
                tab.finger = None
        elif kind in ('keydown', 'keyup'):
            xtest.fake_input(self.x, X.KeyPress if kind == 'keydown' else X.KeyRelease,
                             self.keycode(message['key']))
        else:
            raise ValueError(f'no input {kind!r}')
        self.x.sync()

    def command(self, message):
        ident, cmd = message.get('id'), message.get('cmd')
        try:
            if cmd == 'newpage':
                self.reply(ident, self.open(bool(message.get('fresh'))))
                return
            if cmd == 'quit':
                self.reply(ident)
                Gtk.main_quit()
                return
            tab = self.tabs.get(message.get('page'))
            if tab is None:
                raise ValueError(f'no page {message.get("page")!r}')
            if cmd in ('goto', 'reload'):
                tab.load_reply = ident
                # Answered once the page has come whole, or once its document is the new one.
                tab.load_until = (WebKit2.LoadEvent.COMMITTED if message.get('until') == 'commit'
                                  else WebKit2.LoadEvent.FINISHED)
                if cmd == 'goto':
                    tab.view.load_uri(message['url'])
                else:
                    tab.view.reload()
            elif cmd == 'eval':
                tab.evaluate(ident, message['body'], message.get('world'))
            elif cmd == 'early':
                tab.content.add_script(WebKit2.UserScript.new(
                    str(message['source']), WebKit2.UserContentInjectedFrames.TOP_FRAME,
                    WebKit2.UserScriptInjectionTime.START, None, None))
                self.reply(ident)
            elif cmd == 'seen':
                tab.evaluate(ident, 'return window.__seen ?? null;', WORLD)
            elif cmd == 'input':
                self.input(tab, message)
                self.reply(ident)
            elif cmd == 'resize':
                tab.window.resize(int(message['width']), int(message['height']))
                self.reply(ident)
            elif cmd == 'keys':
                # Keys pressed and released one after the other, as a quick typist's: fewer at
                # once than there are spare keycodes, so that none is lent twice in one go.
                if self.front is not tab:
                    self.bring_to_front(tab)
                for key in message['keys'][:max(1, len(self.spare) - 1)]:
                    code = self.keycode(key)
                    xtest.fake_input(self.x, X.KeyPress, code)
                    xtest.fake_input(self.x, X.KeyRelease, code)
                self.x.sync()
                self.reply(ident)
            elif cmd == 'clipboard':
                # What the desktop's clipboard holds, as another program would paste it.
                Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).request_text(
                    lambda _c, text: self.reply(ident, text))
            elif cmd == 'front':
                self.bring_to_front(tab)
                self.reply(ident)
            elif cmd == 'screenshot':
                tab.screenshot(ident, message['path'])
            elif cmd == 'close':
                self.close(tab)
                self.reply(ident)
            else:
                self.reply(ident, error=f'no command {cmd!r}')
        except Exception as e:  # a bad command is answered, never the end of the shell
            self.reply(ident, error=f'{type(e).__name__}: {e}')


def main():
    width, height, profile = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    downloads = sys.argv[4] if len(sys.argv) > 4 else None
    # Answers go out on the original stdout; what is written to stdout and stderr from then on,
    # the web process's console lines among it, comes back through a pipe: console lines are
    # forwarded as events, anything else goes on to the original stderr.
    out = os.fdopen(os.dup(1), 'w', encoding='utf-8')
    errors = os.fdopen(os.dup(2), 'w', encoding='utf-8')
    read_end, write_end = os.pipe()
    os.dup2(write_end, 1)
    os.dup2(write_end, 2)
    os.close(write_end)
    Gtk.init(None)
    shell = Shell(width, height, profile, out, downloads)

    def lines(source, on_line):
        pending = [b'']

        def readable(fd, _condition):
            chunk = os.read(fd, 65536)
            if not chunk:
                if source is sys.stdin:
                    Gtk.main_quit()
                return False
            pending[0] += chunk
            *complete, pending[0] = pending[0].split(b'\n')
            if len(pending[0]) > MAX_LINE:
                pending[0] = b''
            for line in complete:
                on_line(line.decode('utf-8', 'replace'))
            return True
        GLib.io_add_watch(source if isinstance(source, int) else source.fileno(),
                          GLib.PRIORITY_DEFAULT, GLib.IOCondition.IN | GLib.IOCondition.HUP, readable)

    def on_command(line):
        if not line.strip():
            return
        try:
            message = json.loads(line)
        except ValueError:
            shell.send({'id': None, 'error': 'not JSON'})
            return
        shell.command(message)
    lines(read_end, lambda line: shell.on_output(line, errors))
    lines(sys.stdin, on_command)
    shell.send({'event': 'ready'})
    Gtk.main()


if __name__ == '__main__':
    main()
