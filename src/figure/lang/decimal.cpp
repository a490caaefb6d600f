// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/decimal.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace figure::lang {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether [p, last) starts with `word`, ignoring case.
bool startsWithWord(const char* p, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - p) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(p[i]) != word[i]) return false;
    }
    return true;
}

// The end of the longest number std::from_chars would read at p (after the sign), or p.
const char* numberEnd(const char* p, const char* last) {
    if (startsWithWord(p, last, "infinity")) return p + 8;
    if (startsWithWord(p, last, "inf")) return p + 3;
    if (startsWithWord(p, last, "nan")) {
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last &&
                   (isDigit(*r) || (lower(*r) >= 'a' && lower(*r) <= 'z') || *r == '_')) {
                ++r;
            }
            if (r != last && *r == ')') return r + 1;
        }
        return q;
    }
    const char* q = p;
    bool digits = false;
    while (q != last && isDigit(*q)) ++q, digits = true;
    if (q != last && *q == '.') {
        ++q;
        while (q != last && isDigit(*q)) ++q, digits = true;
    }
    if (!digits) return p;
    if (q != last && lower(*q) == 'e') {
        const char* e = q + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && isDigit(*e)) {
            while (e != last && isDigit(*e)) ++e;
            q = e;
        }
    }
    return q;
}

// Clinger's fast path: at most 15 significant digits, below 2^53, and a power of ten up to 1e22
// are both exact doubles, so one multiplication or division rounds their product correctly, as
// strtod does. Most numbers of a figure are such, and strtod is slow in WebAssembly. [p, end) is
// what numberEnd read; infinities, NaNs and the rest are left to strtod.
std::optional<double> readExactly(const char* p, const char* end) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (p == end || !(isDigit(*p) || *p == '.')) return std::nullopt;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int exponent = 0;
    bool point = false;
    const char* q = p;
    for (; q != end && (isDigit(*q) || *q == '.'); ++q) {
        if (*q == '.') {
            point = true;
            continue;
        }
        if (point) --exponent;
        if (mantissa == 0 && *q == '0') continue;
        if (++digits > 15) return std::nullopt;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*q - '0');
    }
    if (q != end) {
        if (lower(*q) != 'e') return std::nullopt;
        ++q;
        const bool negative = q != end && *q == '-';
        if (q != end && (*q == '-' || *q == '+')) ++q;
        int e = 0;
        for (; q != end; ++q) {
            if (!isDigit(*q) || e > 1000) return std::nullopt;
            e = e * 10 + (*q - '0');
        }
        exponent += negative ? -e : e;
    }
    if (mantissa == 0) return 0.0;
    if (exponent < -22 || exponent > 22) return std::nullopt;
    const auto m = static_cast<double>(mantissa);
    return exponent < 0 ? m / kPowers[-exponent] : m * kPowers[exponent];
}

std::string_view localePoint() {
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

}  // namespace

std::from_chars_result fromCharsPortable(const char* first, const char* last, double& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* end = numberEnd(p, last);
    if (end == p) return {first, std::errc::invalid_argument};
    if (const std::optional<double> exact = readExactly(p, end)) {
        value = p != first ? -*exact : *exact;
        return {end, std::errc()};
    }
    // strtod reads the locale's decimal point: hand it a copy that spells it so.
    const std::string_view point = localePoint();
    std::string copy;
    copy.reserve(static_cast<std::size_t>(end - first) + point.size());
    for (const char* c = first; c != end; ++c) {
        if (*c == '.')
            copy += point;
        else
            copy += *c;
    }
    errno = 0;
    char* stop = nullptr;
    const double read = std::strtod(copy.c_str(), &stop);
    if (stop != copy.c_str() + copy.size()) return {first, std::errc::invalid_argument};
    // A tiny result that is not zero is in range, as std::from_chars has it.
    if (errno == ERANGE && (read == 0 || read == HUGE_VAL || read == -HUGE_VAL)) {
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc()};
}

std::to_chars_result toCharsPortable(char* first, char* last, double value,
                                     std::chars_format format, int precision) {
    if (format != std::chars_format::fixed && format != std::chars_format::general) {
        return {last, std::errc::invalid_argument};
    }
    const char* conversion = format == std::chars_format::fixed ? "%.*f" : "%.*g";
    // A double in %f is at most 309 digits before the point.
    char buffer[400 + 100];
    if (precision < 0) precision = 6;
    if (precision > 100) precision = 100;
    const int n = std::snprintf(buffer, sizeof buffer, conversion, precision, value);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
        return {last, std::errc::value_too_large};
    }
    std::string_view text(buffer, static_cast<std::size_t>(n));
    const std::string_view point = localePoint();
    std::size_t at = point == "." ? std::string_view::npos : text.find(point);
    std::size_t length = text.size();
    if (at != std::string_view::npos) length = text.size() - point.size() + 1;
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    char* out = first;
    for (std::size_t i = 0; i < text.size();) {
        if (i == at) {
            *out++ = '.';
            i += point.size();
        } else {
            *out++ = text[i++];
        }
    }
    return {out, std::errc()};
}

std::to_chars_result toCharsShortestFixedPortable(char* first, char* last, double value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        // The fewest significant digits whose correctly rounded text reads back as the value;
        // 17 always do.
        char buffer[400];
        std::string digits;
        int exponent = 0;
        for (int significant = 1; significant <= 17; ++significant) {
            const int n = std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
            if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
                return {last, std::errc::value_too_large};
            }
            // d[.ddd]e±x, the point spelt as the locale has it.
            const std::string_view e(buffer, static_cast<std::size_t>(n));
            const std::size_t mark = e.find('e');
            digits.clear();
            for (std::size_t i = 0; i < mark; ++i)
                if (isDigit(e[i])) digits += e[i];
            exponent = std::atoi(buffer + mark + 1);
            std::string plain = value < 0 ? "-" : "";
            plain += digits.substr(0, 1);
            if (digits.size() > 1) plain += '.' + digits.substr(1);
            plain += 'e' + std::to_string(exponent);
            double back = 0;
            fromCharsPortable(plain.data(), plain.data() + plain.size(), back);
            if (back == value) break;
        }
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        // The digits are d.ddd × 10^exponent: place the point among them, with zeros as needed.
        if (value < 0) text += '-';
        const int count = static_cast<int>(digits.size());
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else if (exponent + 1 == count) {
            text += digits;
        } else if (exponent + 1 > count) {
            // Every integer text of this length is equally short; the nearest is the value's
            // exact digits (printf's are exact), not the shortest digits padded with zeros.
            const int n = std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(value));
            if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
                return {last, std::errc::value_too_large};
            }
            text.append(buffer, static_cast<std::size_t>(n));
        } else {
            text += digits.substr(0, static_cast<std::size_t>(exponent + 1));
            text += '.';
            text += digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    }
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    for (const char c : text) *first++ = c;
    return {first, std::errc()};
}

}  // namespace figure::lang
