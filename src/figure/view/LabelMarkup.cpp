// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/LabelMarkup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace figure::view {

namespace {

// Empty text adds no run, so a label that is only "\hat(ABN)\" yields a single Hat run with no
// blank neighbours.
void appendText(std::vector<LabelRun>& runs, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().kind == LabelRun::Kind::Text) {
        runs.back().text += text;
    } else {
        runs.push_back({LabelRun::Kind::Text, std::string(text)});
    }
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The value text of "name,decimals"; nullopt when the argument is not of that form.
std::optional<std::string> valueText(std::string_view args, const NumberLookup& number) {
    // The last comma splits, so a name may itself hold commas: "a,b,2" is the name "a,b" with 2
    // decimals. With no comma, the whole argument is the name and decimals stay 0.
    const auto comma = args.rfind(',');
    std::string_view name = trimmed(args.substr(0, comma));
    if (name.empty()) return std::nullopt;
    int decimals = 0;
    if (comma != std::string_view::npos) {
        std::string_view digits = trimmed(args.substr(comma + 1));
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
        // The digits must be used up to the end: "2x" or nothing after the comma is refused. A
        // negative count passes here and is clamped to 0 by decimalComma.
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    }
    std::optional<double> value = number ? number(name) : std::nullopt;
    // Well-formed markup with no usable value gives "?", unlike nullopt, which makes parseLabel
    // leave the markup as written.
    if (!value || !std::isfinite(*value)) return "?";
    return decimalComma(*value, decimals);
}

}  // namespace

std::string decimalComma(double value, int decimals) {
    if (!std::isfinite(value)) return "?";
    decimals = std::clamp(decimals, 0, 12);
    // Halves round away from zero, as a pupil rounds, not to even.
    const double power = std::pow(10.0, decimals);
    // 0.125 at 2 decimals becomes 12.5, then 13, then 0.13; to_chars alone would give 0.12. Huge
    // products skip this, having hardly any fraction bits left to round.
    if (std::abs(value * power) < 1e15) value = std::round(value * power) / power;
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // Fixed notation of a very large value, such as 1e70, overflows the buffer and ends here.
    if (ec != std::errc()) return "?";
    std::string text(buffer, end);
    // Only digits after a point may go, or "120" would become "12".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // After the stripping, since -0.04 at 1 decimal arrives as "-0.0" and only then shrinks to
    // "-0".
    if (text == "-0") text = "0";
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::vector<LabelRun> parseLabel(std::string_view markup, const NumberLookup& number) {
    std::vector<LabelRun> runs;
    std::size_t literalStart = 0;
    std::size_t i = 0;
    auto flushLiteral = [&](std::size_t upTo) {
        appendText(runs, markup.substr(literalStart, upTo - literalStart));
    };
    while (i < markup.size()) {
        if (markup[i] != '\\') {
            ++i;
            continue;
        }
        std::string_view rest = markup.substr(i + 1);
        const auto close = rest.find(")\\");
        const bool isHat = rest.starts_with("hat(");
        const bool isVal = rest.starts_with("val(");
        // literalStart stays put, so this backslash is output with the literal text around it.
        if ((!isHat && !isVal) || close == std::string_view::npos) {
            ++i;
            continue;
        }
        std::string_view args = rest.substr(4, close - 4);
        if (isHat) {
            flushLiteral(i);
            if (!args.empty()) runs.push_back({LabelRun::Kind::Hat, std::string(args)});
        } else {
            std::optional<std::string> text = valueText(args, number);
            // Checked before the flush, so refused markup stays inside the pending literal.
            if (!text) {
                ++i;
                continue;
            }
            flushLiteral(i);
            appendText(runs, *text);
        }
        // Skips the backslash, the body and the closing ")\". For "\hat(ABN)\", close is 7, so i
        // advances by 10, the whole length.
        i += 1 + close + 2;
        literalStart = i;
    }
    flushLiteral(markup.size());
    return runs;
}

std::optional<std::vector<LabelRun>> pointLabel(const ObjectView& object,
                                                const NumberLookup& number) {
    // Tested first, so a hidden name hides its substitution too.
    if (object.style.nameHidden) return std::nullopt;
    if (object.substitution) return parseLabel(*object.substitution, number);
    return std::vector<LabelRun>{{LabelRun::Kind::Text, std::string(object.name)}};
}

std::string plainLabel(const std::vector<LabelRun>& runs) {
    std::string out;
    for (const LabelRun& run : runs) {
        out += run.kind == LabelRun::Kind::Hat ? "^(" + run.text + ")" : run.text;
    }
    return out;
}

}  // namespace figure::view
