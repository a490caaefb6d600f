#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web pages of the browsers on the D-Bus session it is given, as a screen reader reads them
through AT-SPI: each page's document, as JSON, one node {role, name, description, states,
attributes, text, children} a level, on stdout."""

import json
import sys

import pyatspi

# Bounds: a tree deeper or wider than any page of ours is cut there.
MAX_DEPTH = 40
MAX_CHILDREN = 500
MAX_TEXT = 4096


def node(accessible, depth):
    out = {
        'role': accessible.getRoleName(),
        'name': accessible.name or '',
        'description': accessible.description or '',
        'states': sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
        'attributes': dict(a.split(':', 1) for a in accessible.getAttributes() if ':' in a),
        'children': [],
    }
    try:
        text = accessible.queryText()
        out['text'] = text.getText(0, min(text.characterCount, MAX_TEXT))
    except NotImplementedError:
        pass
    if depth < MAX_DEPTH:
        for i in range(min(accessible.childCount, MAX_CHILDREN)):
            child = accessible.getChildAtIndex(i)
            if child is not None:
                out['children'].append(node(child, depth + 1))
    return out


def documents(accessible, depth=0):
    if accessible is None or depth > MAX_DEPTH:
        return []
    if accessible.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
        return [node(accessible, 0)]
    found = []
    for i in range(min(accessible.childCount, MAX_CHILDREN)):
        found += documents(accessible.getChildAtIndex(i), depth + 1)
    return found


def main():
    pages = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None:
            pages += documents(app)
    json.dump(pages, sys.stdout)


if __name__ == '__main__':
    main()
