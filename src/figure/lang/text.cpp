// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/text.h"

#include <cmath>

#include "figure/lang/decimal.h"

namespace figure::lang {

namespace {
// Trims, splits, checks and quotes pieces of figure text. The trimming and splitting functions
// return views into their argument, so the underlying text must outlive the results; quote alone
// builds a new string. Space and tab are the blanks for trimming and splitting, while a no-break
// space counts as ordinary text. parseNumber and stripUnit trim their input themselves, whereas
// isName takes its text as it stands and refuses any blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

// A carriage return is dropped at the end only, where a line with a CRLF ending leaves one.
std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool consume(std::string_view& s, std::string_view prefix) {
    // On a mismatch the caller's view stays untouched, so several prefixes can be tried in a row.
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        // `i + extra` is the index of the last byte needed: a three-byte form at 0 in a two-byte
        // text gives 2 >= 2 and is refused.
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '\'' || c == '_';
}

bool isName(std::string_view s) {
    if (s.empty()) return false;
    const char c = s.front();
    // The first character must be an ASCII letter: "N'1" is a name, "1N" and "'A" are not.
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    for (char ch : s)
        if (!isNameChar(ch)) return false;
    return true;
}

std::optional<double> parseNumber(std::string_view s) {
    s = trim(s);
    if (s.empty() || s.size() > 64) return std::nullopt;
    bool negative = false;
    if (s.front() == '-' || s.front() == '+') {
        negative = s.front() == '-';
        // The sign is taken off here and put back on return; a second one, as in "+-3", fails the
        // loop below.
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    bool digits = false;
    for (char c : s) {
        // Lets through digits and points only, which shuts out "1e5", "inf" and "nan"; a lone "."
        // leaves `digits` false.
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c != '.')
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    double v = 0;
    const auto [end, ec] = fromChars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "1.2.3" passes the loop above, but no single number covers
    // it.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::vector<std::string_view> splitList(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        // An unmatched closing parenthesis is ignored, since a negative depth would keep later
        // separators from splitting. "a, (1, 2), b" gives three parts.
        if (s[i] == ')' && depth > 0) --depth;
        if (s[i] == sep && depth == 0) {
            out.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    // Runs even for empty input, which gives one empty part; a trailing separator likewise gives a
    // last empty part.
    out.push_back(trim(s.substr(start)));
    return out;
}

std::vector<std::string_view> splitBlanks(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string quote(std::string_view s) {
    constexpr size_t kMax = 60;
    constexpr std::string_view kOpen = "\u00ab\u00a0", kClose = "\u00a0\u00bb";
    if (s.size() <= kMax) return std::string(kOpen) + std::string(s) + std::string(kClose);
    // The limit is in bytes. If byte 60 continues a character, the cut moves back to that
    // character's first byte and leaves it out whole.
    size_t cut = kMax;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return std::string(kOpen) + std::string(s.substr(0, cut)) + "\u2026" + std::string(kClose);
}

std::string_view stripUnit(std::string_view s) {
    s = trim(s);
    if (s.ends_with(kUnitSuffix)) {
        s.remove_suffix(kUnitSuffix.size());
        // Trims again for the blanks that stood between the value and the suffix.
        s = trim(s);
    }
    return s;
}

}  // namespace figure::lang
