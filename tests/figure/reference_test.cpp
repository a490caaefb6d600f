// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language reference names every word the engine reads: each construction kind, directive,
// look word, macro parameter and expression function of the engine's tables has its place in
// docs/figure-language.md, so that a row added to a table without its documentation fails here.

#include <gtest/gtest.h>

#include <sstream>

#include "figure/lang/expr.h"
#include "figure/lang/pattern.h"
#include "figure/model/free.h"
#include "figure/model/handlers.h"
#include "figure/model/kinds.h"
#include "figure/model/looks.h"
#include "helpers.h"
#include "support/SourceFile.h"

namespace figure {
namespace {

std::string reference() {
    return testfiles::sourceFile("docs/figure-language.md").value_or("");
}

// Every `code` span of the reference.
std::vector<std::string> codeSpans(const std::string& doc) {
    std::vector<std::string> out;
    for (size_t a = doc.find('`'); a != std::string::npos;) {
        const size_t b = doc.find('`', a + 1);
        if (b == std::string::npos) break;
        out.push_back(doc.substr(a + 1, b - a - 1));
        a = doc.find('`', b + 1);
    }
    return out;
}

// Whether an example such as `I milieu du segment [AB]` reads as the pattern after its name.
bool exemplifies(const std::string& span, const std::vector<lang::PatternPiece>& pieces) {
    const size_t blank = span.find(' ');
    if (blank == std::string::npos) return false;
    const auto accept = [](size_t, char, std::string_view t) {
        return t.empty() ? std::string("empty") : std::string();
    };
    return lang::matchPattern(pieces, std::string_view(span).substr(blank + 1), accept).matched;
}

TEST(Reference, ShowsAnExampleOfEveryConstructionKind) {
    const auto spans = codeSpans(reference());
    ASSERT_FALSE(spans.empty());
    for (const model::Kind& k : model::kinds()) {
        bool found = false;
        for (const auto& s : spans) found = found || exemplifies(s, k.pieces);
        EXPECT_TRUE(found) << "no example of \"" << k.pattern << "\"";
    }
}

TEST(Reference, NamesEveryDirectiveLookWordMacroParameterAndFunction) {
    const std::string doc = reference();
    for (const model::Directive& d : model::directives())
        EXPECT_NE(doc.find(std::string(d.words)), std::string::npos) << d.words;
    for (const model::Colour& c : model::colours())
        EXPECT_NE(doc.find("`" + std::string(c.word) + "`"), std::string::npos) << c.word;
    for (const model::LookWord& w : model::lookWords())
        EXPECT_NE(doc.find("`" + std::string(w.word) + "`"), std::string::npos) << w.word;
    EXPECT_NE(doc.find("`" + std::string(model::kRgbWord)), std::string::npos);
    for (const model::MacroParameter& p : model::macroParameters())
        EXPECT_NE(doc.find(" " + std::string(p.words) + "`"), std::string::npos) << p.words;
    for (const lang::ExpressionFunction& f : lang::expressionFunctions()) {
        const std::string word = "`" + std::string(f.name);
        EXPECT_TRUE(doc.find(word + "`") != std::string::npos ||
                    doc.find(word + "(") != std::string::npos)
            << f.name;
    }
}

// Each free kind's description sits at its own kind's place, and its sentence is a kind of the
// registry, so that a free kind is one entry.
TEST(Reference, EveryFreeKindIsOneDescriptionInTheRegistry) {
    const auto& all = model::freeDescriptions();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(all[i].kind), i);
        if (all[i].kind == model::FreeKind::None) continue;
        int rows = 0;
        for (const model::Kind& k : model::kinds())
            rows += k.free == all[i].kind && k.pattern == all[i].pattern;
        EXPECT_EQ(rows, 1) << all[i].pattern;
        EXPECT_LE(all[i].low, all[i].defaults[0]) << all[i].pattern;
        EXPECT_GE(all[i].high, all[i].defaults[0]) << all[i].pattern;
    }
}

// The messages the reference quotes are the engine's, word for word: each line of its table is
// applied to a small figure (a macro block left open is read as a whole text).
TEST(Reference, TheMessagesItQuotesAreTheEnginesOwn) {
    const std::string doc = reference();
    const size_t section = doc.find("\n## Messages\n");
    ASSERT_NE(section, std::string::npos);
    const size_t end = doc.find("\n## ", section + 1);
    const std::string figure =
        "A point libre\nB point libre\nM point libre\nI milieu du segment [AB]\n"
        "c cercle de centre A passant par B\nd médiatrice du segment [AB]\n"
        "M1 projeté orthogonal de M sur d\n";
    int rows = 0;
    std::istringstream lines(doc.substr(section, end - section));
    for (std::string row; std::getline(lines, row);) {
        if (!row.starts_with("| `")) continue;
        const auto spans = codeSpans(row);
        ASSERT_GE(spans.size(), 2u) << row;
        const std::string& line = spans.front();
        const std::string want = testing::fr(spans.back());
        ++rows;
        if (line.starts_with("Début de [")) {
            EXPECT_EQ(testing::readError(line + "\nA point donné\n"), "1: " + want);
            continue;
        }
        Figure f = testing::load(figure);
        const auto e = f.apply(line);
        ASSERT_TRUE(e) << line;
        EXPECT_EQ(e->message, want) << line;
    }
    EXPECT_GT(rows, 0) << "no table of messages under ## Messages";
}

}  // namespace
}  // namespace figure
