#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the imsmanifest.xml of a SCORM 1.2 package: one organisation, one SCO (the page).

Usage: scorm_manifest.py FOLDER TITLE [START] > imsmanifest.xml
The resource lists every file of FOLDER but the manifest itself; START is the page the platform
opens (index.html, or index.html?ensemble=... for a set)."""

import hashlib
import os
import sys
from xml.sax.saxutils import escape, quoteattr


def files_of(folder):
    found = []
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.relpath(os.path.join(base, name), folder).replace(os.sep, "/")
            if path != "imsmanifest.xml":
                found.append(path)
    return sorted(found)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    folder, title = sys.argv[1], sys.argv[2]
    start = sys.argv[3] if len(sys.argv) == 4 else "index.html"
    files = files_of(folder)
    # The same content gives the same identifier: a platform updates a package it already has.
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode())
        with open(os.path.join(folder, path), "rb") as f:
            digest.update(f.read())
    ident = "trivelle-" + digest.hexdigest()[:16]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<manifest identifier="{ident}" version="1.0"',
        '    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"',
        '    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"',
        '    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"',
        '    xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd'
        ' http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">',
        "  <metadata>",
        "    <schema>ADL SCORM</schema>",
        "    <schemaversion>1.2</schemaversion>",
        "  </metadata>",
        '  <organizations default="trivelle">',
        '    <organization identifier="trivelle">',
        f"      <title>{escape(title)}</title>",
        '      <item identifier="activites" identifierref="page" isvisible="true">',
        f"        <title>{escape(title)}</title>",
        "      </item>",
        "    </organization>",
        "  </organizations>",
        "  <resources>",
        f'    <resource identifier="page" type="webcontent" adlcp:scormtype="sco" href={quoteattr(start)}>',
    ]
    lines += [f"      <file href={quoteattr(path)}/>" for path in files]
    lines += ["    </resource>", "  </resources>", "</manifest>"]
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
