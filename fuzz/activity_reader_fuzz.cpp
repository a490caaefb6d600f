// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as an activity file, figures read through the engine; every error must
// name a place inside the file and say something.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "activities/ActivityReader.h"

#ifdef TRIVELLE_FUZZ_REPLAY
#define ENTRY fuzzReadActivity
#else
#define ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int ENTRY(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const activities::Ensemble set = activities::litTexte(text);
    if (set.activités.size() > activities::kActivitésMax) std::abort();
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    for (const activities::Erreur& e : set.erreurs()) {
        if (e.message.empty() || e.ligne < 0 || static_cast<std::size_t>(e.ligne) > lines)
            std::abort();
        (void)e.texte();
    }
    for (const activities::Activité& a : set.activités) (void)a.casChoisi({{"tst2", 1.0}});
    return 0;
}
