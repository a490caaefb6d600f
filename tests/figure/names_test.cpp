// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run-together names are split against the names in scope: longest match first, with
// backtracking, and an ambiguity or an unknown piece is an error.

#include "figure/lang/names.h"

#include <gtest/gtest.h>

#include <map>

namespace figure::lang {
namespace {

class MapScope : public Scope {
  public:
    MapScope(std::initializer_list<std::pair<const std::string, Type>> names) {
        int i = 0;
        for (const auto& [name, type] : names) names_[name] = {i++, type};
    }
    std::optional<Found> find(std::string_view name) const override {
        const auto it = names_.find(std::string(name));
        if (it == names_.end()) return std::nullopt;
        return it->second;
    }
    int index(const std::string& name) const { return names_.at(name).index; }

  private:
    std::map<std::string, Found> names_;
};

const MapScope kScope{
    {"M", Type::Point},   {"I", Type::Point},   {"N0", Type::Point}, {"N'1", Type::Point},
    {"a06", Type::Point}, {"a03", Type::Point}, {"M1", Type::Point}, {"B", Type::Point},
    {"K'1", Type::Point}, {"A", Type::Point},   {"AB", Type::Point}, {"C", Type::Point},
    {"d", Type::Line},    {"B1", Type::Point},  {"A1", Type::Point}, {"a11", Type::Point}};

std::vector<int> ids(std::initializer_list<const char*> names) {
    std::vector<int> out;
    for (const char* n : names) out.push_back(kScope.index(n));
    return out;
}

TEST(SplitNames, ReadsRunTogetherPointsOfTheFigure) {
    const std::vector<Type> two{Type::Point, Type::Point};
    EXPECT_EQ(splitExactly("MI", kScope, two).indices, ids({"M", "I"}));
    EXPECT_EQ(splitExactly("N0N'1", kScope, two).indices, ids({"N0", "N'1"}));
    EXPECT_EQ(splitExactly("a06a03", kScope, two).indices, ids({"a06", "a03"}));
    // "M1B" could start with M, but only M1 + B reads the whole token.
    EXPECT_EQ(splitExactly("M1B", kScope, two).indices, ids({"M1", "B"}));
    EXPECT_EQ(splitExactly("K'1M", kScope, two).indices, ids({"K'1", "M"}));
    EXPECT_EQ(splitExactly("B1A1a11", kScope, {Type::Point, Type::Point, Type::Point}).indices,
              ids({"B1", "A1", "a11"}));
}

TEST(SplitNames, TheCountOfNamesSettlesWhatLongestMatchAloneWouldNot) {
    // "ABC" as three points is A, B, C; as two it is AB, C.
    EXPECT_EQ(splitExactly("ABC", kScope, {Type::Point, Type::Point, Type::Point}).indices,
              ids({"A", "B", "C"}));
    EXPECT_EQ(splitExactly("ABC", kScope, {Type::Point, Type::Point}).indices, ids({"AB", "C"}));
}

TEST(SplitNames, AmbiguousUnknownAndWrongKindsAreErrors) {
    const std::vector<Type> two{Type::Point, Type::Point};
    // "ABAB" reads as AB + AB only; "ABB" as A + BB? no: AB + B only.
    EXPECT_EQ(splitExactly("ABB", kScope, two).indices, ids({"AB", "B"}));
    const auto amb = splitPoints("ABAB", kScope, 2);
    EXPECT_EQ(amb.size(), 2u);  // AB+AB, A+B+AB, ...
    EXPECT_NE(splitExactly("MQ", kScope, two).error, "");
    EXPECT_NE(splitExactly("Md", kScope, two).error, "");  // d is a line
    const auto e = splitExactly("d", kScope, {Type::Point});
    EXPECT_EQ(e.error, "«\u00a0d\u00a0» est une droite\u00a0; un point est attendu ici");
    EXPECT_EQ(splitExactly("M-I", kScope, two).error,
              "«\u00a0M-I\u00a0» n'est pas fait de noms de la figure");
}

TEST(SplitNames, ACountOfNamesIsSpeltUpToFourThenWrittenInDigits) {
    const std::string start = "\u00ab\u00a0QQQQQ\u00a0\u00bb ne se lit pas comme ";
    const auto points = [](size_t n) { return std::vector<Type>(n, Type::Point); };
    EXPECT_EQ(splitExactly("QQQQQ", kScope, points(2)).error, start + "deux noms de la figure");
    EXPECT_EQ(splitExactly("QQQQQ", kScope, points(3)).error, start + "trois noms de la figure");
    EXPECT_EQ(splitExactly("QQQQQ", kScope, points(4)).error, start + "quatre noms de la figure");
    EXPECT_EQ(splitExactly("QQQQQ", kScope, points(5)).error, start + "5 noms de la figure");
    EXPECT_EQ(splitExactly("MIMIM", kScope, points(5)).indices, ids({"M", "I", "M", "I", "M"}));
}

TEST(SplitNames, OfTwoNamesTheUnknownOneIsNamed) {
    const std::vector<Type> two{Type::Point, Type::Point};
    // The known one first, the other the rest of the token, as long as the rest is a name.
    EXPECT_EQ(splitExactly("MQ", kScope, two).error,
              "\u00ab\u00a0MQ\u00a0\u00bb ne se lit pas comme deux noms de la figure\u00a0: le nom "
              "\u00ab\u00a0Q\u00a0\u00bb n'est pas d\u00e9fini");
    EXPECT_EQ(
        splitExactly("Mq1", kScope, two).error,
        "\u00ab\u00a0Mq1\u00a0\u00bb ne se lit pas comme deux noms de la figure\u00a0: le nom "
        "\u00ab\u00a0q1\u00a0\u00bb n'est pas d\u00e9fini");
    // A line first is no point: nothing more is said.
    EXPECT_EQ(splitExactly("dQ", kScope, two).error,
              "\u00ab\u00a0dQ\u00a0\u00bb ne se lit pas comme deux noms de la figure");
    // Nor when the rest is no name, nor for other counts than two.
    EXPECT_EQ(splitExactly("M9x", kScope, two).error,
              "\u00ab\u00a0M9x\u00a0\u00bb ne se lit pas comme deux noms de la figure");
    EXPECT_EQ(splitExactly("MQ", kScope, {Type::Point, Type::Point, Type::Point}).error,
              "\u00ab\u00a0MQ\u00a0\u00bb ne se lit pas comme trois noms de la figure");
    EXPECT_EQ(splitExactly("", kScope, two).error, "il manque un nom");
    EXPECT_EQ(splitExactly("Q", kScope, {Type::Point}).error,
              "le nom \u00ab\u00a0Q\u00a0\u00bb n'est pas d\u00e9fini");
}

TEST(SplitNames, TokensOfUpTo256CharactersAreSplit) {
    const MapScope scope{{"A", Type::Point}, {"B", Type::Point}};
    std::string token;
    for (int i = 0; i < 128; ++i) token += "AB";
    ASSERT_EQ(token.size(), 256u);
    ASSERT_EQ(splitPoints(token, scope, 2).size(), 1u);
    EXPECT_EQ(splitPoints(token, scope, 2)[0].size(), 256u);
    EXPECT_TRUE(splitPoints(token + "A", scope, 2).empty());
    EXPECT_TRUE(splitNames(token + "A", scope, std::vector<Type>(257, Type::Point)).empty());
    EXPECT_EQ(splitNames(token, scope, std::vector<Type>(256, Type::Point)).size(), 1u);
}

TEST(SplitNames, AtMostTheLimitOfReadingsAndAtLeastTheMinimumOfPoints) {
    // "ABAB" is AB AB, A B AB, AB A B and A B A B.
    EXPECT_EQ(splitPoints("ABAB", kScope, 2, 10).size(), 4u);
    EXPECT_EQ(splitPoints("ABAB", kScope, 2, 3).size(), 3u);
    EXPECT_EQ(splitPoints("ABAB", kScope, 3, 10).size(), 3u);
    EXPECT_EQ(splitPoints("ABAB", kScope, 4, 10).size(), 1u);
    EXPECT_TRUE(splitPoints("ABAB", kScope, 5, 10).empty());
    EXPECT_EQ(splitPoints("M", kScope, 1).size(), 1u);
}

TEST(SplitNames, TheKindExpectedAgreesWithItsGender) {
    const std::string c = "\u00ab\u00a0c\u00a0\u00bb est un cercle\u00a0; ";
    EXPECT_EQ(wrongType("c", Type::Circle, Type::Line), c + "une droite est attendue ici");
    EXPECT_EQ(wrongType("c", Type::Circle, Type::Ray), c + "une demi-droite est attendue ici");
    EXPECT_EQ(wrongType("c", Type::Circle, Type::Macro),
              c + "une application de macro est attendue ici");
    EXPECT_EQ(wrongType("c", Type::Circle, Type::Segment), c + "un segment est attendu ici");
    EXPECT_EQ(wrongType("c", Type::Circle, Type::Point), c + "un point est attendu ici");
}

TEST(SplitNames, LongTokensWithoutAReadingEndQuickly) {
    // Many prefixes match at every position; the failed positions are remembered, so this
    // finishes at once instead of trying every combination.
    const MapScope scope{{"A", Type::Point}, {"AA", Type::Point}, {"AAA", Type::Point}};
    const std::string token = std::string(200, 'A') + "Q";
    EXPECT_TRUE(splitPoints(token, scope, 3).empty());
}

}  // namespace
}  // namespace figure::lang
