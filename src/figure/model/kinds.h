// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The registry of construction kinds: each row is a sentence pattern with typed slots, the type
// it gives and its stateless compute function. Adding a kind is one row and one function.
//
// Slot letters: P point, L line (a name, "(PQ)", "ox", "oy"; a segment or a ray stands for its
// line), S segment ("[PQ]" or a name), R ray ("[PQ)" or a name), C circle, A arc, F frame,
// E number expression, V vector expression, T three run-together points, N at least three
// run-together points, I the integer 1 or 2, X coordinates "(E, E)".

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "figure/lang/pattern.h"
#include "figure/model/state.h"

namespace figure::model {

struct Context {
    bool degrees = false;
};

// The inputs of one construction, in slot order; objects are read in place, not copied.
class Args {
  public:
    const Value& operator[](size_t i) const { return *items_[i]; }
    size_t size() const { return items_.size(); }
    // Fills from the operands; valid until the next fill.
    void fill(const std::vector<Operand>& ops, const std::vector<Value>& values);

  private:
    std::vector<const Value*> items_;
    std::vector<Value> temps_;
};

using Compute = Value (*)(const Args& args, const Node& node, const Context& ctx);

struct Kind {
    std::string_view pattern;
    Type result;
    FreeKind free;
    Compute compute;
    std::vector<lang::PatternPiece> pieces;
};

const std::vector<Kind>& kinds();

struct Sentence {
    int kind = -1;
    std::vector<Operand> ops;
};

struct SentenceFailure {
    size_t progress = 0;  // how far into the text the best attempt got
    std::string message;
    // No kind came near: the message only says so (a macro's sentence may still fit).
    bool unknown = false;
};

// Reads the construction part of a definition line (what follows the name).
std::variant<Sentence, SentenceFailure> readSentence(std::string_view text,
                                                     const lang::Scope& scope);

// The text with the words of the construction kind it misspells put right, if there is one
// near enough; looked for only once the text is refused, since it costs far more than reading.
std::optional<std::string> correctSentence(std::string_view text, const lang::Scope& scope);

// Reads one slot's text into operands; an empty string when accepted.
std::string readSlot(char letter, std::string_view text, const lang::Scope& scope,
                     std::vector<Operand>& out);

// The value an operand has now.
Value operandValue(const Operand& op, const std::vector<Value>& values);

// The objects an operand reads.
void operandReferences(const Operand& op, std::vector<int>& out);

}  // namespace figure::model
