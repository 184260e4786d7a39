#include "text/side_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace tesmo;

namespace {

// A run of the characters of text; character i is 1 + i % 3 mm wide, so that
// group widths tell which characters were added.
SplitRun runOf(const std::string& text)
{
    SplitRun run;
    for (size_t i = 0; i < text.size(); ++i) {
        run.isSpace.push_back(text[i] == ' ');
        run.widths.push_back(1.0 + double(i % 3));
    }
    return run;
}

std::vector<std::string> groupTexts(const std::string& text)
{
    std::vector<std::string> texts;
    for (const WordGroup& group : wordGroups(runOf(text)))
        texts.push_back(group.last < group.first
                            ? std::string()
                            : text.substr(size_t(group.first), size_t(group.last - group.first + 1)));
    return texts;
}

// The exhaustive search the fast one must agree with, written out as the
// rules state it: every cut sequence in increasing order, depth by depth,
// scored by its own sum added from the first side, keeping the first of the
// best. A side of length 0 (a density that is not a number) is infinitely bad.
struct ExhaustiveSearch {
    const std::vector<double>& groupWidths;
    const std::vector<double>& sideLengths;
    std::vector<int> cut;
    double bestScore = -1;
    std::vector<int> bestCut;

    int groups() const { return int(groupWidths.size()); }
    int sides() const { return int(sideLengths.size()); }

    double score(int runs) const
    {
        double total = 0.0;
        for (double b : groupWidths)
            total += b;
        double used = 0.0;
        for (int r = 0; r < runs; ++r)
            used += sideLengths[size_t(r)];
        double sum = 0.0;
        for (int r = 0; r < runs; ++r) {
            double carried = 0.0;
            for (int g = r == 0 ? 0 : cut[size_t(r - 1)]; g < cut[size_t(r)]; ++g)
                carried += groupWidths[size_t(g)];
            const double term = std::abs(total / used - carried / sideLengths[size_t(r)]);
            sum += std::isnan(term) ? std::numeric_limits<double>::infinity() : term;
        }
        return sum;
    }

    void search(int depth, int previous)
    {
        if (depth - 1 > sides())
            return;
        if (previous == groups() && (depth - 1 == sides() || (depth - 1 == groups() && sides() > groups()))) {
            const double s = score(depth - 1);
            if (bestScore == -1 || s < bestScore) {
                bestScore = s;
                bestCut.assign(cut.begin(), cut.begin() + (depth - 1));
            }
        }
        for (int v = previous + 1; v <= groups(); ++v) {
            cut[size_t(depth - 1)] = v;
            search(depth + 1, v);
        }
    }
};

void expectTheExhaustiveChoice(const std::vector<double>& groupWidths, const std::vector<double>& sideLengths,
                               const std::string& what)
{
    ExhaustiveSearch reference{groupWidths, sideLengths, std::vector<int>(sideLengths.size() + 1), -1, {}};
    reference.search(1, 0);
    const SideCuts fast = bestcut(groupWidths, sideLengths);
    ASSERT_EQ(fast.cuts, reference.bestCut) << what;
    ASSERT_EQ(fast.score, reference.bestScore) << what;
}

std::vector<int> sidesFrom(int first, int last)
{
    std::vector<int> sides;
    for (int s = first; first <= last ? s <= last : s >= last; s += first <= last ? 1 : -1)
        sides.push_back(s);
    return sides;
}

void expectPieces(const std::vector<SidePiece>& pieces, const std::vector<SidePiece>& expected)
{
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].side, expected[i].side) << "piece " << i;
        EXPECT_EQ(pieces[i].first, expected[i].first) << "piece " << i;
        EXPECT_EQ(pieces[i].last, expected[i].last) << "piece " << i;
    }
}

} // namespace

TEST(WordGroups, SpacesBetweenWordsAreShared)
{
    const struct {
        std::string text;
        std::vector<std::string> groups;
    } cases[] = {
        {"stamp", {"stamp"}},
        {"ab cd", {"ab", "cd"}},     // a single space belongs to neither word
        {"ab  cd", {"ab ", "cd"}},   // one stays before, one is dropped
        {"ab   cd", {"ab ", " cd"}}, // and the rest goes with the next word
        {"ab     cd", {"ab  ", "  cd"}},
        {"a b c", {"a", "b", "c"}},
        {" ab", {"", "ab"}}, // a leading space gives an empty group
        {"   ab", {"", "  ab"}},
        {"ab  ", {"ab "}}, // trailing spaces: half stay
        {" ", {""}},
        {"x", {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupTexts(c.text), c.groups) << '"' << c.text << '"';
}

TEST(WordGroups, WidthsAddTheGroupsCharacters)
{
    // widths 1 2 3 1 2 3 1 over "ab   cd": groups "ab " and " cd"
    const std::vector<WordGroup> groups = wordGroups(runOf("ab   cd"));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_DOUBLE_EQ(groups[0].width, 1 + 2 + 3);
    EXPECT_DOUBLE_EQ(groups[1].width, 2 + 3 + 1);
    EXPECT_DOUBLE_EQ(wordGroups(runOf(" ab"))[0].width, 0.0);
    EXPECT_TRUE(wordGroups(SplitRun{}).empty());
}

TEST(Bestcut, AgreesWithTheExhaustiveSearch)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> groupCount(1, 9);
    std::uniform_int_distribution<int> sideCount(1, 6);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> small(0, 3);
    std::uniform_real_distribution<double> real(0.0, 20.0);
    for (int trial = 0; trial < 4000; ++trial) {
        // Small whole numbers make many exact ties, reals many near ties;
        // some sides are of length 0 and some groups empty.
        const bool whole = kind(random) < 2;
        auto value
            = [&] { return whole ? double(small(random)) : (small(random) == 0 ? 0.0 : real(random)); };
        std::vector<double> groupWidths(size_t(groupCount(random)));
        std::vector<double> sideLengths(size_t(sideCount(random)));
        for (double& w : groupWidths)
            w = value();
        for (double& a : sideLengths)
            a = whole ? double(1 + small(random)) : value();

        expectTheExhaustiveChoice(groupWidths, sideLengths, "trial " + std::to_string(trial));
    }
}

TEST(Bestcut, EqualWordsOnEqualSidesTieLikeTheExhaustiveSearch)
{
    // Equal words on equal sides make many assignments score the same up to
    // rounding, which the order of adding then decides.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> groupCount(2, 11);
    std::uniform_int_distribution<int> sideCount(1, 7);
    std::uniform_real_distribution<double> real(0.1, 30.0);
    for (int trial = 0; trial < 3000; ++trial) {
        const double word = trial % 2 == 0 ? real(random) : double(1 + trial % 7) * 1.1;
        const double side = trial % 3 == 0 ? real(random) : 19.0 - 2 * 0.7 * double(trial % 4);
        const std::vector<double> groupWidths(size_t(groupCount(random)), word);
        const std::vector<double> sideLengths(size_t(sideCount(random)), side);
        expectTheExhaustiveChoice(groupWidths, sideLengths, "trial " + std::to_string(trial));
    }
}

TEST(Bestcut, EvenWordsOnEqualSidesTakeTheEarliestBest)
{
    // Six equal words on three equal sides: two words a side is exact.
    const SideCuts best = bestcut({2, 2, 2, 2, 2, 2}, {10, 10, 10});
    EXPECT_EQ(best.cuts, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(best.score, 0.0);
    // Two equal words on three sides of which the first two are equal: the
    // words go alone on the first two sides.
    EXPECT_EQ(bestcut({3, 3}, {5, 5, 5}).cuts, (std::vector<int>{1, 2}));
    // Three words on two equal sides: splitting 1 | 2 and 2 | 1 score the same;
    // the smaller first cut wins.
    EXPECT_EQ(bestcut({1, 1, 1}, {4, 4}).cuts, (std::vector<int>{1, 3}));
}

TEST(Bestcut, NoSideOrNoGroupGivesNoAssignment)
{
    EXPECT_TRUE(bestcut({1, 2}, {}).cuts.empty());
    EXPECT_TRUE(bestcut({}, {5}).cuts.empty());
}

TEST(UpperSideCount, SharesTheSidesByDensity)
{
    const std::vector<double> square{10, 10, 10, 10};
    const struct {
        const char* what;
        std::vector<double> sides;
        double upper, lower;
        int k;
    } cases[] = {
        {"three times longer upper text", square, 30, 10, 3},
        {"equal texts", square, 10, 10, 2},
        {"upper only takes every side", square, 10, 0, 4},
        {"lower only: the least deviation", square, 0, 10, 1},
        {"one side for both", {10}, 10, 10, 0},
        {"one side for the upper text", {10}, 10, 0, 1},
        {"equal deviations: the first wins", {10, 0, 10}, 10, 10, 1},
        {"no side", {}, 10, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upperSideCount(c.sides, c.upper, c.lower, c.upper > 0, c.lower > 0), c.k) << c.what;
}

TEST(SplitBySides, PlacesWholeWordsOnTheSides)
{
    const std::vector<double> square{10, 10, 10, 10};
    // One word: one group, alone on the first side of the share.
    SideSplit split = splitBySides(square, runOf("stamp"), SplitRun{});
    expectPieces(split.upper, {{1, 0, 4}});
    EXPECT_TRUE(split.lower.empty());

    // Two words and one space, upper text only: a side each, the space dropped.
    split = splitBySides(square, runOf("ab cd"), SplitRun{});
    expectPieces(split.upper, {{1, 0, 1}, {2, 3, 4}});

    // Two spaces: the first word keeps one of them.
    split = splitBySides(square, runOf("ab  cd"), SplitRun{});
    expectPieces(split.upper, {{1, 0, 2}, {2, 4, 5}});

    // Lower text only: every side, from the last one backwards.
    split = splitBySides(square, SplitRun{}, runOf("ab cd"));
    EXPECT_TRUE(split.upper.empty());
    expectPieces(split.lower, {{4, 0, 1}, {3, 3, 4}});

    // One side and both texts: the lower text gets it.
    split = splitBySides({25}, runOf("ab"), runOf("cd ef"));
    EXPECT_TRUE(split.upper.empty());
    expectPieces(split.lower, {{1, 0, 4}});

    // No sides: nothing is laid.
    split = splitBySides({}, runOf("ab"), runOf("cd"));
    EXPECT_TRUE(split.upper.empty());
    EXPECT_TRUE(split.lower.empty());
}

TEST(SplitBySides, BothTextsShareTheSidesAndFillThemEvenly)
{
    // Six words of 3 mm (with the single spaces dropped) above, one below.
    const SplitRun upper = [] {
        SplitRun run = runOf("aaa bbb ccc ddd eee fff");
        std::fill(run.widths.begin(), run.widths.end(), 1.0);
        return run;
    }();
    SplitRun lower = runOf("ggg");
    std::fill(lower.widths.begin(), lower.widths.end(), 1.0);
    const SideSplit split = splitBySides({10, 10, 10, 10}, upper, lower);
    // Upper 23 mm against lower 3 mm: three sides above, two words on each.
    expectPieces(split.upper, {{1, 0, 6}, {2, 8, 14}, {3, 16, 22}});
    expectPieces(split.lower, {{4, 0, 2}});
}

TEST(PutOnSides, FollowsTheGivenSideOrderAndLengths)
{
    // Words of 8, 1 and 1 mm on a short and a long side: which length each
    // piece meets depends on the order of laying.
    SplitRun run = runOf("aaaaaaaa b c");
    std::fill(run.widths.begin(), run.widths.end(), 1.0);
    const std::vector<double> lengths{2, 20};
    expectPieces(putOnSides(run, sidesFrom(2, 1), lengths), {{2, 0, 9}, {1, 11, 11}});
    expectPieces(putOnSides(run, sidesFrom(1, 2), lengths), {{1, 0, 7}, {2, 9, 11}});
}
