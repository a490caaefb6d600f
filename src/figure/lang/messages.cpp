// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/messages.h"

#include <algorithm>
#include <cctype>

#include "figure/lang/decimal.h"
#include "figure/lang/text.h"

namespace figure::lang {

namespace {

// Code points of a text already checked as UTF-8; a stray byte counts as one.
std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length, and `0x7F >> n` keeps its payload bits: 0x1F
        // for two bytes, 0x0F for three, 0x07 for four. For "é" (C3 A9) that is 3, then (3 << 6) |
        // 0x29 = 0xE9.
        const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        // The bound on `i + k` keeps a sequence cut short at the end from reading past the view.
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

size_t countCodePoints(std::string_view s) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters
    // without decoding them.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

bool sameButCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads `b` for the whole length of `a`; the casts
    // keep bytes above 0x7F from reaching tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

size_t editDistance(std::string_view a, std::string_view b) {
    const auto x = codePoints(a);
    const auto y = codePoints(b);
    // Three rows: the one before the previous counts a swap of two neighbours as one edit.
    std::vector<size_t> before(y.size() + 1), previous(y.size() + 1), row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= x.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= y.size(); ++j) {
            row[j] = std::min(
                {previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (x[i - 1] != y[j - 1])});
            // "AB" against "BA" is one edit here: before[0] + 1 = 1, where two substitutions would
            // cost 2.
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        // Rotates the rows without copying: the row just filled ends up in `previous`, which is
        // why the result is read from there, and the oldest one is reused as `row`.
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[y.size()];
}

bool closeEnough(std::string_view written, std::string_view known) {
    if (written == known) return false;
    // Tested before the length limit, so that "a" can still be offered for "A" although names that
    // short are allowed no edits.
    if (sameButCase(written, known)) return true;
    const size_t length = countCodePoints(known);
    // Beyond a few characters a slip or two is likelier than another word meant.
    const size_t allowed = length < 3 ? 0 : length < 12 ? 1 : length < 18 ? 2 : 3;
    if (allowed == 0) return false;
    // Lengths further apart than the edits allowed cannot be close: spares the distance.
    const size_t a = countCodePoints(written);
    // The smaller count is taken from the larger, since an unsigned difference would wrap round
    // below zero.
    if ((a > length ? a - length : length - a) > allowed) return false;
    return editDistance(written, known) <= allowed;
}

std::optional<std::string> nearest(std::string_view written,
                                   const std::vector<std::string_view>& candidates) {
    std::optional<std::string_view> best;
    size_t bestDistance = 0;
    for (const std::string_view c : candidates) {
        if (!closeEnough(written, c)) continue;
        // A difference of case alone ranks as 0, so for "abc" the name "ABC" beats "abd", which is
        // one edit away.
        const size_t d = sameButCase(written, c) ? 0 : editDistance(written, c);
        if (!best || d < bestDistance || (d == bestDistance && c < *best)) {
            best = c;
            bestDistance = d;
        }
    }
    if (!best) return std::nullopt;
    return std::string(*best);
}

std::string suggestion(std::string_view s) {
    return std::string(kNbsp) + "; voulez-vous dire " + quote(s) + std::string(kNbsp) + "?";
}

std::string number(double v) {
    char buf[40];
    const auto r = toChars(buf, buf + sizeof buf, v, std::chars_format::general, 12);
    return std::string(buf, r.ptr);
}

std::string typographie(std::string_view typed) {
    std::string out;
    out.reserve(typed.size() + 16);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const std::string_view rest = typed.substr(i);
        if (rest.starts_with("\u00ab ")) {
            out += "\u00ab";
            out += kNbsp;
            // The sequence matched is three bytes, two for « and one for the space; the loop's own
            // ++i steps over the third.
            i += 2;
        } else if (rest.starts_with(" \u00bb") || rest.starts_with(" ;") ||
                   rest.starts_with(" :") || rest.starts_with(" ?") || rest.starts_with(" !")) {
            // Only the space is replaced; the mark itself is copied on the next turns.
            out += kNbsp;
        } else {
            out += typed[i];
        }
    }
    return out;
}

}  // namespace figure::lang
