// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the fuzz targets check on a figure: everything observable, so that a refused line can be
// shown to have changed nothing, and every value finite.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "figure/lang/text.h"
#include "figure/model/figure.h"

namespace fuzzing {

inline void mustBeFinite(double v) {
    if (!std::isfinite(v)) {
        std::fprintf(stderr, "a value is not finite\n");
        std::abort();
    }
}

// A refused line's message is for its author to read: never empty, and UTF-8 whatever it quotes
// of the line (a quote cut short must not cut a character).
inline void mustBeReadable(const figure::Error& e) {
    if (e.message.empty() || !figure::lang::validUtf8(e.message)) {
        std::fprintf(stderr, "a message is empty or not UTF-8\n");
        std::abort();
    }
}

inline std::string snapshot(const figure::Figure& f) {
    std::string out;
    char buf[128];
    f.forEachObject([&](const figure::ObjectView& v) {
        out += v.name;
        if (const auto* p = std::get_if<figure::PointValue>(&v.value)) {
            mustBeFinite(p->p.x);
            mustBeFinite(p->p.y);
            std::snprintf(buf, sizeof buf, " %.17g %.17g", p->p.x, p->p.y);
            out += buf;
        } else if (const auto* n = std::get_if<figure::NumberValue>(&v.value)) {
            mustBeFinite(n->v);
            std::snprintf(buf, sizeof buf, " %.17g", n->v);
            out += buf;
        } else {
            out += " k" + std::to_string(v.value.index());
        }
        out += v.style.hidden ? " h" : " -";
        out += v.isLocked ? "L" : "-";
        out += v.substitution ? *v.substitution : "";
        out += v.clip ? "c\n" : "\n";
    });
    const auto w = f.window();
    std::snprintf(buf, sizeof buf, "%.17g %.17g %.17g %d %d", w.xmin, w.xmax, w.ymax,
                  f.framingLocked(), f.anglesInDegrees());
    return out + buf;
}

}  // namespace fuzzing
