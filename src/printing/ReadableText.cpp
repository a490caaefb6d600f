// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/ReadableText.h"

#include "text/Utf8.h"

namespace printing {

// Decodes the markup and walks it with one character of look-ahead, pairing marks much as
// printMarkup does, but appends characters to out instead of drawing. Marks that take in their
// successor advance i a second time.
std::string readableText(std::string_view markup, bool summaryMarks) {
    const std::u32string text = text::decode(markup);
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // Zero stands for the end of the text, so a final "_" adds nothing and a final "." stays a
        // point.
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (summaryMarks) {
            if (c == U'$' || c == U'¶') continue;
            if (c == U'>' && next == U'=') {
                out += U'≥';
                ++i;
                continue;
            }
        }
        switch (c) {
            case U'_':  // the next character is the subscript, read as it is
                if (next) out += next;
                ++i;
                break;
            case U'^':  // the hat is drawn over the next letter
                break;
            case U'.':
                // "3.5" reads "3,5", while "fin." keeps its point.
                out += next >= U'0' && next <= U'9' ? U',' : U'.';
                break;
            case U'/':
                if (next == U'/') {
                    out += U'∥';
                    ++i;
                } else {
                    out += U'/';
                }
                break;
            case U'\r':
                out += U'\n';
                break;
            default:
                out += c;
        }
    }
    return text::encode(out);
}

}  // namespace printing
