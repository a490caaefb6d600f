#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The smallest browser on WebKitGTK (Debian's gir1.2-webkit2-4.1) that the load benchmark can
# drive, under an X server (xvfb-run): one JSON command a line on stdin, one JSON answer a line on
# stdout.
#   {"open": URL, "width": W, "height": H, "early": JS}  a new view in a context of its own (its
#       own web process, nothing cached or stored), JS run before the page's own scripts;
#       answers {"pid": the web process, as far as it can be told}
#   {"eval": JS}    the body of an async function run in the page; answers {"value": its result}
#       or {"error": message}
#   {"close": true} the view and its context gone; answers {}
import json
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

state = {"window": None, "view": None, "context": None}


def answer(value):
    sys.stdout.write(json.dumps(value) + "\n")
    sys.stdout.flush()


def web_processes():
    """The WebKitWebProcess children of this shell, by pid."""
    found = set()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read()
        except OSError:
            continue
        if int(fields[1]) == os.getpid() and b"WebKitWebProcess" in command:
            found.add(int(pid))
    return found


def close_view():
    if state["window"] is not None:
        state["window"].destroy()
    state.update(window=None, view=None, context=None)


def open_view(command):
    close_view()
    before = web_processes()
    data = WebKit2.WebsiteDataManager.new_ephemeral()
    context = WebKit2.WebContext.new_with_website_data_manager(data)
    context.set_cache_model(WebKit2.CacheModel.DOCUMENT_VIEWER)
    content = WebKit2.UserContentManager()
    content.add_script(WebKit2.UserScript(
        command.get("early", ""), WebKit2.UserContentInjectedFrames.TOP_FRAME,
        WebKit2.UserScriptInjectionTime.START, None, None))
    view = WebKit2.WebView(web_context=context, user_content_manager=content)
    window = Gtk.Window()
    window.set_default_size(command.get("width", 1920), command.get("height", 1080))
    window.add(view)
    window.show_all()
    state.update(window=window, view=view, context=context)

    def loaded(_view, event):
        if event == WebKit2.LoadEvent.FINISHED:
            view.disconnect(handler)
            new = sorted(web_processes() - before)
            answer({"pid": new[-1] if new else None})

    handler = view.connect("load-changed", loaded)
    view.load_uri(command["open"])


def evaluate(command):
    def done(view, result):
        try:
            value = view.call_async_javascript_function_finish(result)
            answer({"value": json.loads(value.to_json(0)) if value and not value.is_undefined()
                    else None})
        except GLib.Error as error:
            answer({"error": error.message})

    state["view"].call_async_javascript_function(
        command["eval"], -1, None, None, None, None, done)


def on_input(channel, _condition):
    line = channel.readline()
    if not line:
        close_view()
        Gtk.main_quit()
        return False
    command = json.loads(line)
    if "open" in command:
        open_view(command)
    elif "eval" in command:
        evaluate(command)
    elif "close" in command:
        close_view()
        answer({})
    return True


GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP,
                  on_input)
Gtk.main()
