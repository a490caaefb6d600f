// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace webpage {

// What the page's modules tell, written as JSON text, which the page parses (web/site/main.js,
// the author's page): a handful of calls need no binding library in the module every pupil
// loads.
class Json {
  public:
    Json& open(char c) {
        separate();
        out_ += c;
        first_ = true;
        return *this;
    }
    Json& close(char c) {
        out_ += c;
        first_ = false;
        return *this;
    }
    Json& key(std::string_view name) {
        separate();
        quote(name);
        out_ += ':';
        first_ = true;
        return *this;
    }
    Json& value(std::string_view text) {
        separate();
        quote(text);
        return *this;
    }
    Json& value(const char* text) { return value(std::string_view(text)); }
    Json& value(const std::string& text) { return value(std::string_view(text)); }
    Json& value(bool b) { return raw(b ? "true" : "false"); }
    Json& value(int n) { return raw(std::to_string(n)); }
    // As many digits as give the double back; what is not a number is null.
    Json& value(double d) {
        if (!std::isfinite(d)) return null();
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.17g", d);
        return raw(digits);
    }
    Json& null() { return raw("null"); }
    const std::string& text() const { return out_; }

  private:
    void separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    Json& raw(std::string_view text) {
        separate();
        out_ += text;
        return *this;
    }
    void quote(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool first_ = true;
};

// The last answer, kept until the page has read it and asks again.
inline const char* told(const Json& j) {
    static std::string answer;
    answer = j.text();
    return answer.c_str();
}

}  // namespace webpage
