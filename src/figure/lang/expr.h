// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Expressions of the figure language: numbers, distances written as run-together point names
// ("MI", "N0N'1"), vectors ("vec(A,B)", "vec(i)", a named "vec(u)"), juxtaposed products
// ("2AT", "0.2vec(A,B)", "µ(a)µ(b)"), µ(condition), comparisons, "et", "ou", "int", "min",
// "max", "dist". Names are resolved when the expression is read, against the names in scope.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "figure/geom/values.h"
#include "figure/lang/names.h"

namespace figure::lang {

// What an expression gives: undefined (division by 0, an undefined object), a number or a vector.
struct Result {
    enum Kind : unsigned char { Undefined, Number, Vector } kind = Undefined;
    double x = 0;  // the number, or the vector's x
    double y = 0;
    static Result number(double v);
    static Result vector(Vec v);
};

class Expr {
  public:
    enum class Op : unsigned char {
        Constant,
        NumberRef,
        Distance,
        VectorAB,
        VectorRef,
        UnitI,
        UnitJ,
        Negate,
        Add,
        Subtract,
        Multiply,
        Divide,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Mu,
        Int,
        Min,
        Max,
        Abs,
        Sqrt
    };
    struct Node {
        explicit Node(Op o) : op(o) {}
        Op op;
        double value = 0;       // Constant
        int a = -1, b = -1;     // object indices (refs) or child nodes (operators)
        std::vector<int> more;  // further children of min and max
        bool vector = false;    // the node gives a vector
    };

    bool isVector() const { return nodes_[static_cast<size_t>(root_)].vector; }
    // The objects the expression reads, each once.
    std::vector<int> references() const;
    Result evaluate(const std::vector<Value>& values) const;

  private:
    friend class ExprParser;
    Result eval(int n, const std::vector<Value>& values) const;
    std::vector<Node> nodes_;
    int root_ = 0;
};

using ExprPtr = std::shared_ptr<const Expr>;

// A function of the language: its name, how many arguments it takes, the operation it becomes.
struct ExpressionFunction {
    static constexpr int kMany = 1 << 16;
    std::string_view name;
    int fewest, most;
    Expr::Op op;
};
std::span<const ExpressionFunction> expressionFunctions();

// A number expression (want Vector false) or a vector expression; the unit suffix may end it.
// On error, the message says what could not be read.
std::variant<ExprPtr, std::string> parseExpression(std::string_view text, const Scope& scope,
                                                   bool wantVector);

}  // namespace figure::lang
