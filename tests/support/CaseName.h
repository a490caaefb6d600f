// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names for the cases of a parameterised suite, made from a text of the case (its input, its
// title) so that a failing case can be told from ctest's list: GoogleTest takes only letters,
// digits and underscores, and prints a row it cannot name by its bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace casenames {

// The ASCII letter a two-byte UTF-8 Latin letter is written with (é → e, Ç → C), or 0.
inline char asciiOf(unsigned char lead, unsigned char next) {
    if (lead == 0xC5 && (next == 0x92 || next == 0x93)) return next == 0x92 ? 'O' : 'o';  // Œ œ
    if (lead != 0xC3 || next < 0x80 || next > 0xBF) return 0;
    // U+00C0 to U+00FF, from the continuation byte's low six bits; 0 where no letter stands.
    static constexpr char kLatin1[] =
        "AAAAAAACEEEEIIII"
        "DNOOOOO\0OUUUUYTs"
        "aaaaaaaceeeeiiii"
        "dnooooo\0ouuuuyty";
    return kLatin1[next - 0x80];
}

// `text` as an identifier: its words' letters and digits, accents dropped, each word after the
// first starting with a capital ("Déplace le point M." → "DeplaceLePointM"); two numbers apart
// keep an underscore between them ("1.5, 2" → "1_5_2"), a minus sign is a word ("-1" →
// "minus1"). Cut to `maxLength`; "blank" or "symbols" when the text has no letter or digit.
inline std::string identifier(std::string_view text, std::size_t maxLength = 48) {
    std::string out;
    bool apart = false;  // a separator since the last letter or digit written
    for (std::size_t i = 0; i < text.size() && out.size() < maxLength; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char c = 0;
        if (byte == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            // A minus sign reads as a word, so that -1 and 1 are two names.
            out += out.empty() ? "minus" : "Minus";
            apart = false;
            continue;
        }
        if (byte < 0x80) {
            if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                (byte >= 'a' && byte <= 'z'))
                c = static_cast<char>(byte);
        } else if (i + 1 < text.size()) {
            c = asciiOf(byte, static_cast<unsigned char>(text[i + 1]));
            if (c) ++i;
        }
        if (!c) {
            apart = !out.empty();
            continue;
        }
        const bool digit = c >= '0' && c <= '9';
        if (apart) {
            if (digit && out.back() >= '0' && out.back() <= '9')
                out += '_';
            else if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        apart = false;
        if (out.size() < maxLength) out += c;
    }
    if (out.empty())
        out = text.find_first_not_of(" \t\r\n") == std::string_view::npos ? "blank" : "symbols";
    return out;
}

// An expression's identifier, its operators spelt as words so that rows differing by one sign
// keep two names ("int(0.3/0.1+0.5)" → "int0_3Over0_1Plus0_5", "µ(AT<5)" → "muATLt5").
inline std::string expressionIdentifier(std::string_view expr, std::size_t maxLength = 48) {
    std::string spelt;
    const auto digit = [&](std::size_t i) {
        return i < expr.size() && expr[i] >= '0' && expr[i] <= '9';
    };
    for (std::size_t i = 0; i < expr.size(); ++i) {
        const char c = expr[i];
        if (expr.substr(i).starts_with("µ")) {
            spelt += " mu ";
            i += std::string_view("µ").size() - 1;
            continue;
        }
        // A decimal point is the underscore between two digits; any other point is a word.
        if (c == '.' && !(i > 0 && digit(i - 1) && digit(i + 1))) {
            spelt += " dot ";
            continue;
        }
        switch (c) {
            case '+':
                spelt += " plus ";
                break;
            case '-':
                spelt += " minus ";
                break;
            case '*':
                spelt += " times ";
                break;
            case '/':
                spelt += " over ";
                break;
            case '<':
                spelt += " lt ";
                break;
            case '>':
                spelt += " gt ";
                break;
            case '=':
                spelt += " eq ";
                break;
            case '#':
                spelt += " hash ";
                break;
            case '\'':
                spelt += " prime ";
                break;
            default:
                spelt += c;
        }
    }
    return identifier(spelt, maxLength);
}

// A line of a figure text's identifier, where the brackets round two or more point names say
// what they name: "[AB]" a segment, "(AB)" a line, "[AB)" a ray ("perpendiculaire à (AB)" →
// "perpendiculaireALineAB", but "droite (AB)" → "droiteAB"); an equals sign reads "eq".
inline std::string figureIdentifier(std::string_view line, std::size_t maxLength = 48) {
    std::string spelt;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char open = line[i];
        std::size_t end = i + 1;
        while (end < line.size() && ((line[end] >= 'A' && line[end] <= 'Z') ||
                                     (line[end] >= '0' && line[end] <= '9') || line[end] == '\''))
            ++end;
        const bool names = end > i + 2 && end < line.size();
        const char close = names ? line[end] : 0;
        const char* what = nullptr;
        if (open == '[' && close == ']') what = " segment ";
        if (open == '[' && close == ')') what = " ray ";
        if (open == '(' && close == ')') what = " line ";
        if (!what) {
            if (open == '=')
                spelt += " eq ";
            else
                spelt += open;
            continue;
        }
        // Not twice where the line says it already: "segment [AB]" is "segmentAB".
        const std::string_view before =
            std::string_view(spelt).substr(0, spelt.find_last_not_of(' ') + 1);
        const bool said = close == ']' ? before.ends_with("segment")
                          : open == '['
                              ? before.ends_with("demi-droite")
                              : before.ends_with("droite") && !before.ends_with("demi-droite");
        if (!said) spelt += what;
        spelt += ' ';
        spelt.append(line.substr(i + 1, end - i - 1));
        spelt += ' ';
        i = end;
    }
    return identifier(spelt, maxLength);
}

}  // namespace casenames
