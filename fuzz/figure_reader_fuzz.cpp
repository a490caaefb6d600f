// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as a figure text; a figure that reads is then played with: every free
// object dragged, the memo restored, the test command run.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "probe.h"

#ifdef TRIVELLE_FUZZ_REPLAY
#define ENTRY fuzzReadText
#else
#define ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int ENTRY(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto r = figure::Figure::read(text);
    if (const auto* refused = std::get_if<figure::Error>(&r)) {
        fuzzing::mustBeReadable(*refused);
        return 0;
    }
    auto* f = std::get_if<figure::Figure>(&r);
    fuzzing::snapshot(*f);
    double x = 0.37;
    for (const auto& name : f->freeObjects()) {
        f->drag(name, {x, -x / 2});
        (void)f->moveChangesDrawing(name);
        (void)f->driversOf(name);
        x = x * 3.1 - 1;
    }
    fuzzing::snapshot(*f);
    f->restoreMemo();
    (void)f->command("Teste égalité des valeurs de test et 1");
    fuzzing::snapshot(*f);
    return 0;
}
