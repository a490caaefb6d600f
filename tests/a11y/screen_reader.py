# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop window as a screen reader finds it over AT-SPI: the tree under the window, the
names and states of the board's numbers, the instruction, the points and the test button, the
focus that follows the keyboard path, what assistive technology does there (a focus, a press),
the places of the items on the screen, and the summary announced at a success. Activity 1 is
solved as a pupil would: M dragged with the pointer (input sent through the X server) onto the
midpoint of the places where A and B are said to be, the test button pressed by its accessible
action.

Run by screen-reader.sh inside an X server and a D-Bus session of its own:
    screen_reader.py PROGRAM"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


class Events:
    """The AT-SPI events a screen reader hears, kept in order."""

    KINDS = ("focus:", "object:state-changed:focused", "object:state-changed:showing",
             "object:state-changed:checked", "object:state-changed:selected",
             "object:property-change:accessible-name")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.heard, *self.KINDS)

    def heard(self, event):
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:  # the source went meanwhile
            role, name = "", ""
        self.seen.append((event.type, role, name, event.detail1))

    def pump(self, seconds):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end:
            if not context.iteration(False):
                time.sleep(0.01)

    def mark(self):
        return len(self.seen)

    def wait(self, match, since, seconds=5.0):
        """The first event heard since the mark `since` that `match` accepts, or None after
        `seconds`. A call to the bus may hear events before it returns: the mark is taken
        before the call that causes them."""
        start = since
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            for e in self.seen[start:]:
                if match(e):
                    return e
            self.pump(0.05)
        return None


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def action(events, accessible, name):
    """Does the named action; the events' mark taken just before."""
    a = accessible.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == name:
            since = events.mark()
            a.doAction(i)
            return since
    raise AssertionError(f"{accessible.name!r} has no action {name!r}")


def focus_on(events, name, since, seconds=5.0):
    return events.wait(lambda e: e[0] == "focus:" and e[2] == name, since, seconds)


def last_focus(events):
    heard = [e[2] for e in events.seen if e[0] == "focus:"]
    return heard[-1] if heard else None


# Key codes of the X server's default keyboard.
TAB, SHIFT = 23, 50


def key(events, code, shift=False):
    """Presses the key; the events' mark taken just before."""
    since = events.mark()
    if shift:
        pyatspi.Registry.generateKeyboardEvent(SHIFT, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
    if shift:
        pyatspi.Registry.generateKeyboardEvent(SHIFT, None, pyatspi.KEY_RELEASE)
    return since


def main(path):
    program = subprocess.Popen([path])
    try:
        run()
    finally:
        if program.poll() is None:
            program.terminate()
        status = program.wait(10)
    # Ended by the test, not by a fault of its own.
    check(status in (0, -15), f"the program ended with status {status}")


def extents(accessible):
    """Its place on the screen; nothing for an item with none (Qt then offers no component)."""
    try:
        e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return 0, 0, 0, 0
    return e.x, e.y, e.width, e.height


def centre(accessible):
    x, y, w, h = extents(accessible)
    return x + w // 2, y + h // 2


def inside(inner, outer):
    x, y, w, h = inner
    X, Y, W, H = outer
    return w > 0 and h > 0 and X <= x and Y <= y and x + w <= X + W and y + h <= Y + H


def until(events, holds, seconds=10.0):
    """Pumps events until `holds()` is true or `seconds` pass; whether it came true. The program
    answers in its own time: on a busy machine a fixed pause would be a guess."""
    end = time.monotonic() + seconds
    while True:
        try:
            if holds():
                return True
        except Exception:  # an object that went meanwhile
            pass
        if time.monotonic() >= end:
            return False
        events.pump(0.05)


def find_window(events):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + 30
    while time.monotonic() < end:
        for app in children(desktop):
            if app is not None and app.name == "Trivelle" and app.childCount:
                return app
        events.pump(0.1)
    raise SystemExit("the program never showed itself on the AT-SPI bus")


def run():
    events = Events()
    app = find_window(events)

    # The tree: one window, and in it the stated items in the keyboard path's order.
    windows = children(app)
    check(len(windows) == 1, f"one window, not {len(windows)}")
    window = windows[0]
    check(window.getRoleName() == "frame" and window.name == "Trivelle (1)",
          f"the window is a frame named by its caption, not {window.getRoleName()} {window.name!r}")
    items = children(window)
    roles = [(c.getRoleName(), c.name) for c in items]
    check([r for r, _ in roles] == ["panel", "label", "panel", "push button", "notification"],
          f"board, instruction, points, test button, summary: {roles}")
    if failures:
        return
    board, instruction, points, test, summary = items

    check(board.name == "Activités", f"the board's name: {board.name!r}")
    numbers = children(board)
    check([n.name for n in numbers] == [str(i) for i in range(1, 13)],
          f"twelve numbers named 1 to 12: {[n.name for n in numbers]}")
    check(all(n.getRoleName() == "push button" and "focusable" in states(n) for n in numbers),
          "each number is a focusable button")
    check("selected" in states(numbers[0]), "the current number, 1, is selected")
    check(not any("selected" in states(n) for n in numbers[1:]), "only the current is selected")
    check(not any("checked" in states(n) or n.description for n in numbers),
          "no number is done yet")
    check(instruction.name == "Déplace le point M pour qu'il soit le milieu du segment [AB].",
          f"activity 1's instruction: {instruction.name!r}")
    check(points.name == "Points à déplacer", f"the points' group: {points.name!r}")
    point_names = [p.name for p in children(points)]
    check("M" in point_names and all("focusable" in states(p) for p in children(points)),
          f"the movable points, focusable, M among them: {point_names}")
    check(test.name == "Tester le dessin" and {"showing", "focusable"} <= states(test),
          f"the test button shown: {test.name!r} {states(test)}")
    check(summary.name == "" and "showing" not in states(summary), "no summary before a success")

    # Places on the screen: each item where it is drawn, inside the window.
    frame = extents(window)
    for item in numbers + [instruction, test] + children(points):
        check(inside(extents(item), frame), f"{item.name!r} has a place in the window: "
              f"{extents(item)} in {frame}")
    check(len({extents(n) for n in numbers}) == 12, "each number has a place of its own")
    check(inside(extents(summary), frame), f"the summary, hidden, keeps its place: {extents(summary)}")

    # Focus: asked for by assistive technology, then moved by the keyboard along the path.
    check(focus_on(events, "3", action(events, numbers[2], "SetFocus")),
          "a focus asked for on 3 is heard there")
    until(events, lambda: last_focus(events) == "3" and "focused" in states(numbers[2]))
    check(last_focus(events) == "3" and "focused" in states(numbers[2]),
          f"3 keeps the focus once the window has it: {last_focus(events)!r}")
    check(focus_on(events, "4", key(events, TAB)), "Tab from 3 takes the focus to 4")
    for n in range(5, 13):
        check(focus_on(events, str(n), key(events, TAB)), f"Tab goes on to {n}")
    for name in point_names:
        check(focus_on(events, name, key(events, TAB)),
              f"after the numbers, Tab reaches the point {name}")
    check(focus_on(events, "Tester le dessin", key(events, TAB)),
          "after the points, Tab reaches the test button")
    check("focused" in states(test) and "focused" not in states(numbers[11]),
          "the test button holds the focus alone")
    check(focus_on(events, point_names[-1], key(events, TAB, shift=True)),
          "Shift+Tab goes back to the last point")

    # The pupil drags M onto the midpoint of [AB] with the pointer, then presses the test button.
    named = {p.name: p for p in children(points)}
    if not check({"M", "A", "B"} <= set(named), f"M, A and B can be moved: {point_names}"):
        return
    m = centre(named["M"])
    a, b = centre(named["A"]), centre(named["B"])
    milieu = ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)
    reg = pyatspi.Registry
    reg.generateMouseEvent(m[0], m[1], "abs")
    events.pump(0.1)
    reg.generateMouseEvent(m[0], m[1], "b1p")
    events.pump(0.1)
    for i in range(1, 9):
        x = m[0] + (milieu[0] - m[0]) * i // 8
        y = m[1] + (milieu[1] - m[1]) * i // 8
        reg.generateMouseEvent(x, y, "abs")
        events.pump(0.05)
    reg.generateMouseEvent(milieu[0], milieu[1], "b1r")
    until(events, lambda: all(abs(c - w) <= 1 for c, w in zip(centre(named["M"]), milieu)))
    held = centre(named["M"])
    check(abs(held[0] - milieu[0]) <= 1 and abs(held[1] - milieu[1]) <= 1,
          f"M is said to be where the hand left it: {held} for {milieu}")
    start = action(events, test, "Press")
    announced = events.wait(lambda e: e[0] == "object:state-changed:showing" and e[3] == 1 and
                            e[1] == "notification", start, 10)
    check(announced is not None, "the summary is announced when the drawing is right")
    if announced:
        check("M est le milieu du segment [AB]" in announced[2],
              f"the announcement says what was proved: {announced[2]!r}")
    until(events, lambda: "showing" in states(summary) and "checked" in states(numbers[0]))
    check("showing" in states(summary) and summary.name == (announced or ("", "", ""))[2],
          "the summary stays to be read again")
    check(inside(extents(summary), frame), f"the summary has its place: {extents(summary)}")
    check("checked" in states(numbers[0]) and numbers[0].description == "réussie",
          f"1 is done: {states(numbers[0])} {numbers[0].description!r}")
    check(any(e[0] == "object:state-changed:checked" and e[2] == "1" and e[3] == 1
              for e in events.seen[start:]), "1's checked state is heard as it changes")
    check(instruction.name == "Milieu d'un segment", f"the title replaces the instruction: "
          f"{instruction.name!r}")
    check("showing" not in states(test), "no test button on a solved activity")

    # A number pressed by assistive technology is a click on it.
    start = action(events, numbers[1], "Press")
    check(events.wait(lambda e: e[0] == "object:property-change:accessible-name" and
                      e[1] == "label", start), "another activity's instruction is heard as it changes")
    until(events, lambda: "selected" in states(numbers[1]))
    check("selected" in states(numbers[1]) and "selected" not in states(numbers[0]),
          "2 is now the current number")
    check("checked" in states(numbers[0]), "1 stays done")
    check(instruction.name != "Milieu d'un segment" and instruction.name,
          f"activity 2's instruction: {instruction.name!r}")
    check("showing" not in states(summary), "no summary on an unsolved activity")
    check("showing" in states(test) and test.name == "Tester le dessin",
          "the test button is back")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    main(sys.argv[1])
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)
    print("the window reads as it shows")
