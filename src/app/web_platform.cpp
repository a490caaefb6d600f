// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page inside a school's platform (web/site/scorm.js, in a SCORM package only): each success
// told to the page, and what the platform kept given back to the window.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/web_json.h"
#include "app/web_page.h"
#include "figure/lang/decimal.h"
#include "shell/Form1.h"

namespace {

using webpage::Json;
using webpage::told;

shell::Form1* form() {
    return webpage::fenêtre();
}

// A success, told to the page (src/app/library_page.js).
extern "C" void tv_page_solved(int activity, const char* frozenJson);

// The set the board holds, the same for the same texts: a record kept by a school's platform
// is given back only to the set it was made with. FNV-1a over what the pupil sees and does.
std::string empreinte(const activities::Ensemble& set) {
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](std::string_view text) {
        for (const unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
        h = (h ^ 0xFF) * 1099511628211ULL;
    };
    for (const activities::Activité& a : set.activités) {
        mix(a.titre);
        mix(a.consigne);
        mix(a.figure);
        for (const std::string& l : a.complétion) mix(l);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

void tellSuccess(int activity, const shell::Form1::ValeursFigées& frozen) {
    Json j;
    j.open('{');
    for (const auto& [name, value] : frozen) j.key(name).value(value);
    j.close('}');
    tv_page_solved(activity, j.text().c_str());
}

}  // namespace

namespace webpage {

void annonceLesRéussites(shell::Form1& fenêtre) {
    fenêtre.RéussiteAnnoncée = tellSuccess;
}

}  // namespace webpage

extern "C" {

// The set on the board, for a school's platform: {count, fingerprint}.
EMSCRIPTEN_KEEPALIVE const char* tv_page_set() {
    Json j;
    j.open('{').key("count").value(form()->NombreDActivités());
    j.key("fingerprint").value(empreinte(form()->EnsembleOuvert)).close('}');
    return told(j);
}

// An activity the platform says was solved at an earlier visit; `frozen` is "name=value,..."
// as the platform kept it, checked again here.
EMSCRIPTEN_KEEPALIVE void tv_page_restore(int n, const char* frozen) {
    shell::Form1::ValeursFigées values;
    std::string_view rest = frozen ? frozen : "";
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view pair = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        const std::string_view value = pair.substr(equals + 1);
        double v = 0;
        const auto read = figure::lang::fromChars(value.data(), value.data() + value.size(), v);
        if (read.ec != std::errc() || read.ptr != value.data() + value.size()) continue;
        values.emplace_back(std::string(pair.substr(0, equals)), v);
    }
    form()->RestaureRéussite(n, values);
}

}  // extern "C"
