#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a set of activities as the one file a SCORM package carries, and prints its title.

Usage: scorm_set.py SET OUT.activite
SET is an activity file, a set file ("Ensemble :" first) or a folder of .activite files, read in
the order of their names as Trivelle reads a folder. The program checks the activities when the
page opens them; here only what makes a set: UTF-8 text, the size a set may have, 1 to 12."""

import os
import sys

MAX_BYTES = 1 << 20
MAX_ACTIVITIES = 12


def fail(message):
    sys.exit(f"scorm.sh : {message}")


def text_of(path):
    with open(path, "rb") as f:
        data = f.read(MAX_BYTES + 1)
    if len(data) > MAX_BYTES:
        fail(f"{path} dépasse {MAX_BYTES // 1024} Kio")
    try:
        return data.decode("utf-8").lstrip("\ufeff")
    except UnicodeDecodeError:
        fail(f"{path} n'est pas un texte en UTF-8")


def section(text, heading):
    """The first line of a section's content, or None."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if line.rstrip() in (heading + " :", heading + ":"):
            for rest in lines[i + 1:]:
                if rest.strip():
                    return rest.strip()
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, out = sys.argv[1], sys.argv[2]
    if os.path.isdir(source):
        names = sorted(n for n in os.listdir(source)
                       if n.endswith(".activite") and not n.startswith(".")
                       and os.path.isfile(os.path.join(source, n)))
        if not names:
            fail(f"le dossier {source} ne contient aucun fichier .activite")
        if len(names) > MAX_ACTIVITIES:
            fail(f"le dossier {source} contient {len(names)} activités, au plus {MAX_ACTIVITIES} sont possibles")
        title = os.path.basename(os.path.normpath(source))
        parts = [f"Ensemble :\n{title}\n"]
        for name in names:
            parts.append("Activité :\n" + text_of(os.path.join(source, name)).rstrip("\n") + "\n")
        text = "\n".join(parts)
    elif os.path.isfile(source):
        text = text_of(source)
        title = section(text, "Ensemble") or section(text, "Titre") or os.path.basename(source)
    else:
        fail(f"{source} n'est ni un fichier ni un dossier")
    if len(text.encode("utf-8")) > MAX_BYTES:
        fail(f"l'ensemble dépasse {MAX_BYTES // 1024} Kio")
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    print(title)


if __name__ == "__main__":
    main()
