// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Utf8.h"

namespace text {

// Makes one pass with one output for each lead byte read, so the reserved size, one code point per
// byte, is enough for any input. Empty input gives an empty string.
std::u32string decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        // The ranges of the second byte exclude overlong forms, surrogates and values past
        // U+10FFFF, so a bad sequence stops at its first wrong byte, which starts the next.
        int following = 0;
        char32_t c = 0;
        // Bounds for the next byte. The lead may narrow them for the second byte; the loop then
        // widens them again for the rest.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
            c = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            c = lead & 0x0Fu;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            c = lead & 0x07u;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(kReplacement);
            continue;
        }
        bool complete = true;
        for (int k = 0; k < following; ++k) {
            const auto next = i < n ? static_cast<unsigned char>(utf8[i]) : 0;
            // The wrong byte is not consumed: E2 82 41 gives U+FFFD, then 41 is read again as "A".
            // The test on i also ends a sequence cut short by the end of the input.
            if (i >= n || next < low || next > high) {
                complete = false;
                break;
            }
            // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = (c << 6) | (next & 0x3Fu);
            ++i;
            low = 0x80;
            high = 0xBF;
        }
        out.push_back(complete ? c : kReplacement);
    }
    return out;
}

void append(std::string& utf8, char32_t c) {
    // Replaced before the length is chosen, so such a value takes the three-byte branch.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    auto byte = [&utf8](char32_t bits) { utf8.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        // U+00E9 gives C3 A9: the top bits 3 go into the lead, the low six bits 0x29 into the
        // second byte.
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    // Counts one byte per character; the string grows by itself when the text is not all ASCII.
    out.reserve(text.size());
    for (const char32_t c : text) append(out, c);
    return out;
}

}  // namespace text
