// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/expr.h"

#include <algorithm>
#include <cmath>

#include "figure/geom/geometry.h"
#include "figure/lang/messages.h"
#include "figure/lang/text.h"

namespace figure::lang {

// Turns expression text into a tree of nodes ready to evaluate. parseExpression() strips the unit,
// lex() cuts the text into tokens, and ExprParser descends through one method per level of
// precedence, from "ou" down to single factors. Nodes go into one flat list, children before their
// parent, and refer to each other by index; names become object indices through the scope. Whether
// a node is a number or a vector is decided while parsing, and evaluation relies on it. The first
// error stops the descent. Results are built through the two factories here, which turn infinities
// and NaN into undefined.
Result Result::number(double v) {
    if (!std::isfinite(v)) return {};
    return {Number, v, 0};
}

// One component that is not finite makes the whole vector undefined.
Result Result::vector(Vec v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    return {Vector, v.x, v.y};
}

namespace {

// The text is a view into the expression being read, so tokens must not outlive it. End and Mu
// tokens carry no text, and value has a meaning for Number only.
struct Token {
    enum Kind : unsigned char {
        Number,
        Ident,
        Mu,
        Open,
        Close,
        Comma,
        Plus,
        Minus,
        Star,
        Slash,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Equal,
        NotEqual,
        End,
        Bad
    } kind = End;
    std::string_view text;
    double value = 0;
};

// The operator or punctuation at s[i], `i` moved past it; Bad for any other character.
Token::Kind symbolAt(std::string_view s, size_t& i) {
    const char c = s[i++];
    // Moves past the next character only if it matches, so "<" followed by anything but "=" or ">"
    // leaves that character for the next token.
    const auto followedBy = [&](char next) {
        if (i >= s.size() || s[i] != next) return false;
        ++i;
        return true;
    };
    switch (c) {
        case '(':
            return Token::Open;
        case ')':
            return Token::Close;
        case ',':
            return Token::Comma;
        case '+':
            return Token::Plus;
        case '-':
            return Token::Minus;
        case '*':
            return Token::Star;
        case '/':
            return Token::Slash;
        case '=':
            return Token::Equal;
        case '<':
            if (followedBy('=')) return Token::LessEqual;
            if (followedBy('>')) return Token::NotEqual;
            return Token::Less;
        case '>':
            return followedBy('=') ? Token::GreaterEqual : Token::Greater;
        default:
            return Token::Bad;
    }
}

// Success gives a list that ends with End; failure gives an empty list and a message in `error`,
// which the caller must check before using the tokens.
std::vector<Token> lex(std::string_view s, std::string& error) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        Token t;
        const size_t start = i;
        if ((c >= '0' && c <= '9') ||
            (c == '.' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9')) {
            while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) ++i;
            // The run takes every digit and point, so "1.2.3" reaches parseNumber as one text and
            // not as 1.2 and .3. Signs and exponents are not part of it: "2e3" is the number 2
            // followed by a name.
            t.kind = Token::Number;
            t.text = s.substr(start, i - start);
            const auto v = parseNumber(t.text);
            if (!v) {
                error = quote(t.text) + " n'est pas un nombre bien écrit";
                return {};
            }
            t.value = *v;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            while (i < s.size() && isNameChar(s[i])) ++i;
            t.kind = Token::Ident;
            t.text = s.substr(start, i - start);
        } else if (s.substr(i).starts_with("\xC2\xB5") || s.substr(i).starts_with("\xCE\xBC")) {
            // Both accepted encodings of µ are two bytes long.
            i += 2;
            t.kind = Token::Mu;
        } else {
            t.kind = symbolAt(s, i);
            if (t.kind == Token::Bad) {
                // The whole character, not its first byte: the message stays UTF-8.
                const auto lead = static_cast<unsigned char>(c);
                // The lead byte of a UTF-8 sequence tells its length: "é" begins with 0xC3, below
                // 0xE0, so two bytes are quoted. The cut is made from `start` because symbolAt has
                // already moved i.
                const size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                error = "le caractère " + quote(s.substr(start, n)) + " n'a pas sa place dans " +
                        quote(s);
                return {};
            }
            t.text = s.substr(start, i - start);
        }
        out.push_back(t);
    }
    // The parser counts on this sentinel: peek() has a token to return at the end of the text, and
    // looking one token past a name stays within the list.
    out.push_back(Token{Token::End, {}, 0});
    return out;
}

// "et" and "ou" are lexed as ordinary names and recognised only here, as whole tokens in lower
// case.
bool isWord(const Token& t, std::string_view w) {
    return t.kind == Token::Ident && t.text == w;
}

// vec and dist take points (vec also one vector's name); the others numbers.
constexpr ExpressionFunction kFunctions[] = {
    {"vec", 1, 2, Expr::Op::VectorAB},
    {"dist", 2, 2, Expr::Op::Distance},
    {"int", 1, 1, Expr::Op::Int},
    {"min", 1, ExpressionFunction::kMany, Expr::Op::Min},
    {"max", 1, ExpressionFunction::kMany, Expr::Op::Max},
    {"abs", 1, 1, Expr::Op::Abs},
    {"sqrt", 1, 1, Expr::Op::Sqrt},
};

}  // namespace

// The span covers a static table, so it stays valid for the whole run of the program.
std::span<const ExpressionFunction> expressionFunctions() {
    return kFunctions;
}

// Serves for one run() only, which moves the nodes out. The scope and the whole text are borrowed
// and must outlive the parser. Methods that return an int give a node index, except pointArg(),
// which gives an object index; after a failure the index means nothing.
class ExprParser {
  public:
    ExprParser(std::vector<Token> tokens, const Scope& scope, std::string_view whole)
        : toks_(std::move(tokens)), scope_(scope), whole_(whole) {}

    std::variant<ExprPtr, std::string> run(bool wantVector) {
        const int root = parseOr();
        // Checked before anything else, because after a failure `root` may name no node and the
        // position may be anywhere.
        if (!error_.empty()) return error_;
        // The descent stops at the first token it cannot use: in "2)" it reads 2 and leaves the
        // parenthesis to be reported here.
        if (peek().kind != Token::End)
            return describe(peek()) + " est de trop dans " + quote(whole_);
        auto e = std::make_shared<Expr>();
        e->nodes_ = std::move(nodes_);
        e->root_ = root;
        // isVector() reads the root node, so the nodes and the root must be in place by now.
        if (wantVector && !e->isVector())
            return quote(whole_) + " est un nombre" + std::string(kNbsp) +
                   "; un vecteur est attendu ici";
        if (!wantVector && e->isVector())
            return quote(whole_) + " est un vecteur" + std::string(kNbsp) +
                   "; un nombre est attendu ici";
        return ExprPtr(std::move(e));
    }

  private:
    // Bounds the recursion of the parser. A pair of parentheses costs two levels, one in
    // parsePrimary and one in parseOr, so a number can stand inside 49 pairs: 2 + 2 × 49 = 100.
    static constexpr int kDeepest = 100;

    const Token& peek() const { return toks_[pos_]; }
    // The reference stays valid after the move, since the token list does not change during
    // parsing. End is never passed, so repeated calls at the end are harmless.
    const Token& next() {
        const Token& t = toks_[pos_];
        if (t.kind != Token::End) ++pos_;
        return t;
    }
    static std::string describe(const Token& t) {
        if (t.kind == Token::End) return "la fin de l'expression";
        if (t.kind == Token::Mu) return quote("µ");
        return quote(t.text);
    }
    // Keeps the first message, as later ones may only follow from it. The 0 returned is a
    // placeholder, not a node: callers check failed() before they look it up.
    int fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return 0;
    }
    bool failed() const { return !error_.empty(); }
    int add(Expr::Node n) {
        nodes_.push_back(std::move(n));
        return static_cast<int>(nodes_.size()) - 1;
    }
    // Only for a real node index: after a failure the list may be empty.
    bool vec(int n) const { return nodes_[static_cast<size_t>(n)].vector; }
    int binary(Expr::Op op, int a, int b, bool isVector) {
        Expr::Node n{op};
        n.a = a;
        n.b = b;
        n.vector = isVector;
        return add(std::move(n));
    }
    // Moves on only when the token matches. The end of the text is tested first to get its own
    // message, as in "dist(A,B", where the closing parenthesis is missing.
    bool expect(Token::Kind k, std::string_view what, std::string_view after = {}) {
        if (peek().kind == Token::End) {
            fail("il manque " + quote(what) + std::string(after) + " à la fin de " + quote(whole_));
            return false;
        }
        if (peek().kind != k) {
            fail(quote(what) + std::string(after) + " est attendu à la place de " +
                 describe(peek()) + " dans " + quote(whole_));
            return false;
        }
        next();
        return true;
    }
    // Gives the index back unchanged so that it can wrap a parse call; the node is looked up only
    // if nothing has failed.
    int needNumber(int n, const char* where) {
        if (!failed() && vec(n))
            fail(std::string("un vecteur ne peut pas servir ") + where + " dans " + quote(whole_));
        return n;
    }

    // Lowest precedence, and the entry for whatever stands in parentheses, which is why depth is
    // counted here. "a ou b et c" groups as a ou (b et c). An early return on failure leaves
    // depth_ raised, which does not matter since parsing ends there.
    int parseOr() {
        if (++depth_ > kDeepest) return fail("l'expression a trop de niveaux imbriqués");
        int a = parseAnd();
        while (!failed() && isWord(peek(), "ou")) {
            next();
            const int b = parseAnd();
            needNumber(a, "de condition");
            needNumber(b, "de condition");
            // After a failure b may be the placeholder; it is merely stored, and run() discards
            // the nodes.
            a = binary(Expr::Op::Or, a, b, false);
        }
        --depth_;
        return a;
    }
    int parseAnd() {
        int a = parseComparison();
        while (!failed() && isWord(peek(), "et")) {
            next();
            const int b = parseComparison();
            needNumber(a, "de condition");
            needNumber(b, "de condition");
            a = binary(Expr::Op::And, a, b, false);
        }
        return a;
    }
    // Takes one comparison at most: in "1<x<3" the second "<" is left over, and run() rejects it.
    int parseComparison() {
        const int a = parseSum();
        if (failed()) return a;
        Expr::Op op;
        switch (peek().kind) {
            case Token::Less:
                op = Expr::Op::Less;
                break;
            case Token::LessEqual:
                op = Expr::Op::LessEqual;
                break;
            case Token::Greater:
                op = Expr::Op::Greater;
                break;
            case Token::GreaterEqual:
                op = Expr::Op::GreaterEqual;
                break;
            case Token::Equal:
                op = Expr::Op::Equal;
                break;
            case Token::NotEqual:
                op = Expr::Op::NotEqual;
                break;
            default:
                return a;
        }
        next();
        const int b = parseSum();
        needNumber(a, "dans une comparaison");
        needNumber(b, "dans une comparaison");
        return binary(op, a, b, false);
    }
    // Groups from the left: "5-2-1" is (5-2)-1 = 2.
    int parseSum() {
        int a = parseProduct();
        while (!failed() && (peek().kind == Token::Plus || peek().kind == Token::Minus)) {
            const bool plus = next().kind == Token::Plus;
            const int b = parseProduct();
            // Leaves before vec(b), which must not see a placeholder index.
            if (failed()) break;
            // Keeps both operands of a sum or difference of the same kind, so that evaluation need
            // look only at the left one.
            if (vec(a) != vec(b))
                return fail("un nombre et un vecteur ne s'ajoutent pas dans " + quote(whole_));
            a = binary(plus ? Expr::Op::Add : Expr::Op::Subtract, a, b, vec(a));
        }
        return a;
    }
    // "et" and "ou" are excluded, or "a et b" would read as a product of three names. Signs are
    // excluded too, so "2-3" stays a difference.
    static bool startsFactor(const Token& t) {
        return t.kind == Token::Number || t.kind == Token::Mu || t.kind == Token::Open ||
               (t.kind == Token::Ident && t.text != "et" && t.text != "ou");
    }
    int multiply(int a, int b) {
        if (vec(a) && vec(b))
            return fail("deux vecteurs ne se multiplient pas dans " + quote(whole_));
        // At most one side is a vector here, and then the product is one.
        return binary(Expr::Op::Multiply, a, b, vec(a) || vec(b));
    }
    int parseProduct() {
        int a = parseUnary();
        while (!failed()) {
            if (peek().kind == Token::Star || peek().kind == Token::Slash) {
                const bool times = next().kind == Token::Star;
                const int b = parseUnary();
                if (failed()) break;
                if (times) {
                    a = multiply(a, b);
                } else {
                    if (vec(b))
                        return fail("on ne divise pas par un vecteur dans " + quote(whole_));
                    a = binary(Expr::Op::Divide, a, b, vec(a));
                }
            } else if (startsFactor(peek())) {
                // Juxtaposition: "2AT", "0.2vec(A,B)", "µ(a)µ(b)".
                const int b = parsePrimary();
                if (failed()) break;
                // Juxtaposition ranks with "*" and "/" and groups from the left like them:
                // "6/2(3)" is (6/2)*3 = 9.
                a = multiply(a, b);
            } else {
                break;
            }
        }
        return a;
    }
    // A sign binds tighter than a product, and may follow an operator, as in "2*-3".
    int parseUnary() {
        if (peek().kind == Token::Minus || peek().kind == Token::Plus) {
            // Each sign recurses, so a long run of them has to count towards the depth as well.
            if (++depth_ > kDeepest) return fail("l'expression a trop de niveaux imbriqués");
            const bool minus = next().kind == Token::Minus;
            const int a = parseUnary();
            --depth_;
            // A plus adds no node: the operand's own index goes up unchanged.
            if (failed() || !minus) return a;
            Expr::Node n{Expr::Op::Negate};
            n.a = a;
            n.vector = vec(a);
            return add(std::move(n));
        }
        return parsePrimary();
    }

    // Reads one name as a single point. The result is an object index, to be stored in a leaf node
    // and never passed to vec() or needNumber().
    int pointArg() {
        const Token& t = peek();
        if (t.kind != Token::Ident) {
            return fail("un nom de point est attendu dans " + quote(whole_) + ", à la place de " +
                        describe(t));
        }
        next();
        const auto s = splitExactly(t.text, scope_, {Type::Point});
        if (!s.error.empty()) return fail(s.error);
        return s.indices[0];
    }

    // The caller has checked that a known name and an opening parenthesis come next, so both are
    // skipped unseen.
    int parseFunction(const ExpressionFunction& f) {
        next();  // the name
        next();  // "("
        if (f.op == Expr::Op::VectorAB) {
            const Token first = peek();
            // A lone name in the parentheses means a named or unit vector; otherwise two points
            // are expected. The token after a name exists because End closes the list.
            if (first.kind == Token::Ident && toks_[pos_ + 1].kind == Token::Close) {
                next();
                next();
                const std::string full = "vec(" + std::string(first.text) + ")";
                // Named vectors are in scope under their full text, such as "vec(u)". Looking
                // there first lets an object named "vec(i)" take precedence over the unit vector.
                if (const auto named = scope_.find(full); named && named->type == Type::Vector) {
                    Expr::Node n{Expr::Op::VectorRef};
                    n.a = named->index;
                    n.vector = true;
                    return add(std::move(n));
                }
                if (first.text == "i" || first.text == "j") {
                    Expr::Node n{first.text == "i" ? Expr::Op::UnitI : Expr::Op::UnitJ};
                    n.vector = true;
                    return add(std::move(n));
                }
                return fail("le vecteur " + quote(full) + " n'est pas défini");
            }
            const int a = pointArg();
            if (failed() || !expect(Token::Comma, ",")) return 0;
            const int b = pointArg();
            if (failed() || !expect(Token::Close, ")")) return 0;
            Expr::Node n{Expr::Op::VectorAB};
            n.a = a;
            n.b = b;
            n.vector = true;
            return add(std::move(n));
        }
        if (f.op == Expr::Op::Distance) {
            const int a = pointArg();
            if (failed() || !expect(Token::Comma, ",")) return 0;
            const int b = pointArg();
            if (failed() || !expect(Token::Close, ")")) return 0;
            Expr::Node n{Expr::Op::Distance};
            n.a = a;
            n.b = b;
            // The vector flag keeps its default, false: a distance is a number. It is the same
            // node that name() builds for run-together points.
            return add(std::move(n));
        }
        std::vector<int> args;
        while (!failed()) {
            // Arguments are full expressions but must be numbers, since evaluation reads only
            // their x. With "min()", parseOr fails on the parenthesis, so args is never empty past
            // this loop.
            args.push_back(needNumber(parseOr(), "d'argument de fonction"));
            if (failed()) return 0;
            if (peek().kind == Token::Comma) {
                next();
                continue;
            }
            if (!expect(Token::Close, ")")) return 0;
            break;
        }
        if (failed()) return 0;
        if (f.most == 1 && args.size() != 1)
            return fail(quote(f.name) + " prend un seul argument dans " + quote(whole_));
        Expr::Node n{f.op};
        // For "min(4,2,7)", a is the node of 4 and more holds those of 2 and 7; with a single
        // argument, more stays empty.
        n.a = args[0];
        n.more.assign(args.begin() + 1, args.end());
        return add(std::move(n));
    }

    // Counts one level around primary(), whose many returns then need not restore the depth.
    int parsePrimary() {
        if (++depth_ > kDeepest) return fail("l'expression a trop de niveaux imbriqués");
        const int r = primary();
        --depth_;
        return r;
    }

    int primary() {
        const Token& t = peek();
        switch (t.kind) {
            case Token::Number: {
                next();
                Expr::Node n{Expr::Op::Constant};
                n.value = t.value;
                return add(std::move(n));
            }
            case Token::Open: {
                next();
                const int a = parseOr();
                if (failed() || !expect(Token::Close, ")")) return 0;
                // Parentheses leave no node of their own; the grouping is already in the tree.
                return a;
            }
            case Token::Mu: {
                next();
                if (!expect(Token::Open, "(", " après µ")) return 0;
                const int a = needNumber(parseOr(), "de condition");
                if (failed() || !expect(Token::Close, ")")) return 0;
                Expr::Node n{Expr::Op::Mu};
                n.a = a;
                return add(std::move(n));
            }
            case Token::Ident: {
                const bool call = toks_[pos_ + 1].kind == Token::Open;
                if (call)
                    for (const ExpressionFunction& f : kFunctions)
                        if (f.name == t.text) return parseFunction(f);
                // A name before "(" that is no function is read as a value, and parseProduct then
                // takes the parenthesis as a factor: "AT(2)" is AT times 2. A function's name
                // without "(" also ends up here.
                next();
                return name(t.text);
            }
            default:
                if (t.kind == Token::End)
                    return fail("l'expression " + quote(whole_) + " s'arrête trop tôt");
                return fail(describe(t) + " n'a pas sa place ici dans " + quote(whole_));
        }
    }

    // A number object by its whole name; otherwise two run-together points for their distance.
    int name(std::string_view text) {
        // The whole name comes first: a number object called "AB" hides the distance from A to B.
        if (const auto f = scope_.find(text)) {
            if (f->type == Type::Number) {
                Expr::Node n{Expr::Op::NumberRef};
                n.a = f->index;
                return add(std::move(n));
            }
            if (f->type != Type::Point)
                return fail(quote(text) + " est " + typeName(f->type) +
                            " et n'a pas de valeur ici");
        }
        // Also reached when the text is itself a point's name, since it may still split into two
        // others.
        const auto pairs = splitNames(text, scope_, {Type::Point, Type::Point});
        // Only a single way of splitting is accepted; with several, the text is refused and none
        // is picked.
        if (pairs.size() == 1) {
            Expr::Node n{Expr::Op::Distance};
            n.a = pairs[0][0];
            n.b = pairs[0][1];
            return add(std::move(n));
        }
        if (pairs.size() > 1)
            return fail(quote(text) + " se lit de plusieurs façons comme deux points");
        // Objects that are not points have returned above, so a name found here is a lone point
        // and gets a more precise message than an unknown name.
        if (scope_.find(text)) return fail("le point " + quote(text) + " seul n'est pas un nombre");
        return fail(unknownName(text, scope_, " (ni un nombre, ni deux points)"));
    }

    std::vector<Token> toks_;
    const Scope& scope_;
    std::string_view whole_;
    size_t pos_ = 0;
    int depth_ = 0;
    // Empty means that nothing has failed, so a message given to fail() must not be empty.
    std::string error_;
    std::vector<Expr::Node> nodes_;
};

// Tokens and parser only borrow the text during the call; the Expr returned holds numbers and
// indices, no view of it.
std::variant<ExprPtr, std::string> parseExpression(std::string_view text, const Scope& scope,
                                                   bool wantVector) {
    // Stripped before lexing, so that the messages quote the expression without its unit.
    text = stripUnit(text);
    if (text.empty()) return std::string("il manque une expression");
    std::string error;
    auto tokens = lex(text, error);
    // Must precede the parser: after a lexing error the token list is empty, without the End that
    // peek() relies on.
    if (!error.empty()) return error;
    return ExprParser(std::move(tokens), scope, text).run(wantVector);
}

}  // namespace figure::lang
