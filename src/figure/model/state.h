// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure as a graph: objects by name, their construction kind and inputs, their values,
// free parameters and looks, and the one topological order used to recompute them.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "figure/geom/values.h"
#include "figure/lang/expr.h"
#include "figure/lang/names.h"
#include "figure/model/figure.h"
#include "figure/model/free.h"

namespace figure::model {

using lang::Type;

// One input of a construction: an object, two points making a line, segment or ray ("(AB)",
// "[AB]", "[AB)"), an expression, or a small integer (which intersection).
struct Operand {
    enum Kind : std::uint8_t { Ref, Through, Expression, Integer } kind = Ref;
    int a = -1;
    int b = -1;
    Type as = Type::Line;  // what Through makes
    lang::ExprPtr expr;
    int integer = 0;
};

enum class Special : std::uint8_t { None, Builtin, Variable, NamedVector, MacroInstance };

struct Node {
    std::string name;
    int kind = -1;  // row of the kind registry, for Special::None
    Special special = Special::None;
    Type type = Type::Point;
    std::vector<Operand> ops;
    std::vector<int> deps;  // every object read, each once (with the macro instance, if any)
    FreeKind free = FreeKind::None;
    double param[2] = {0, 0};
    Style style;
    bool locked = false;
    bool macroHidden = false;  // hidden by its macro's own attribute line
    bool hasSubstitution = false;
    std::string substitution;
    int clip = -1;              // frame object
    int parent = -1;            // macro instance owning this object
    int macro = -1;             // for an instance: which macro
    std::vector<int> children;  // for an instance: its objects
    bool dead = false;          // replaced with its instance; kept so indices stay valid
};

struct MacroPiece {
    std::string literal;
    std::vector<int> params;  // a run of parameters written together ("(AB)"); empty: literal
};

struct Macro {
    std::string name;
    std::vector<std::pair<std::string, Type>> params;
    std::vector<std::string> body;    // construction and attribute lines
    std::vector<MacroPiece> pattern;  // the sentence after the instance's name
    std::string patternText;
};

struct Magnet {
    int point;
    int target;
};

struct Memo {
    std::string name;
    std::vector<int> objects;  // free objects, or the frame of coordinates
    std::vector<int> arities;  // how many parameters each took when they were given
    std::vector<double> params;
};

class UndoLog;

struct State {
    std::vector<Node> nodes;
    std::vector<Value> values;
    std::unordered_map<std::string, int> names;
    std::vector<Macro> macros;
    std::vector<Magnet> magnets;
    Memo memo;
    ViewWindow window;
    bool framingLocked = false;
    bool degrees = false;
    std::vector<int> forbiddenOptions;
    std::string text;
    int coords = -1;  // the frame of coordinates Roxy

    // Derived from the definitions; rebuilt after every change of structure.
    std::vector<int> order;
    std::vector<std::vector<int>> downstream;  // per object, lazily: what follows it, in order
    // A list is current while its version is the structure's.
    std::vector<std::uint32_t> downstreamVersion;
    std::uint32_t structureVersion = 1;
    std::vector<int> rank;  // each object's place in the order
    // Scratch of one settling: what must be recomputed, and what this settling touched.
    std::vector<char> pending;
    std::vector<std::uint32_t> stamp;
    std::uint32_t generation = 0;

    // While a run-time statement is applied: what it changes, to undo or settle. Null while a
    // whole text is read, which fails whole.
    UndoLog* undo = nullptr;
};

// A new figure with the frame of coordinates and its origin and axes.
State makeState();

// Recomputes the order; an error names a cycle. Clears the drag's ready lists.
Status rebuildOrder(State& s);
// After objects were defined anew: keeps the order when each still reads only objects before it,
// else rebuilds it.
Status reorder(State& s, const std::vector<int>& redefined);
// Appends a new object, which reads only older ones, at the end of the order.
void appendToOrder(State& s, int node);
// Every value from the free parameters, then the magnetism.
void evaluateAll(State& s);
// The given objects, the objects appended from `firstNew` on and everything that follows them,
// then the magnetism that they touch.
void evaluateChanged(State& s, const std::vector<int>& changed, size_t firstNew);
void evaluate(State& s, int node);
// What depends on the object, in order (not the object itself).
const std::vector<int>& downstreamOf(State& s, int node);
// Moves a free object's parameters to the allowed place nearest to `target`; false when its
// path is undefined.
bool placeAt(State& s, int node, Vec target);
DragResult drag(State& s, int node, Vec target);
bool dependsOn(const State& s, int node, int on);

}  // namespace figure::model
