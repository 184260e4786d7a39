#pragma once

#include <vector>

namespace tesmo {

// Splitting a line's texts over the sides of a polygonal outline: the upper
// text takes the first sides clockwise, the lower text the others from the
// last side backwards, and each text is cut at word boundaries so that every
// side carries whole words and the text is as evenly dense as it can be.
// Everything here works on plain numbers; the layout measures the characters
// and the sides, and draws the pieces.

// A run of characters as the split sees it: which are spaces, and how wide
// each one is along the path (mm, with the line's width percentage).
struct SplitRun {
    std::vector<bool> isSpace;
    std::vector<double> widths;

    bool empty() const { return widths.empty(); }
    double length() const; // the widths added from the first character on
};

// Consecutive characters that stay on one side: first..last, counted from 0.
// A group is empty when last < first; its width is then 0.
struct WordGroup {
    int first = 0;
    int last = -1;
    double width = 0.0;
};

// Cuts a run into word groups. A group ends in the middle of the spaces after
// its word: of s spaces between two words, s / 2 (rounded down) stay with the
// word before, one belongs to no group, and the rest go with the word after.
// Leading spaces give an empty first group.
std::vector<WordGroup> wordGroups(const SplitRun& run);

// An assignment of groups to sides: side r (from 0, in the order of laying)
// carries the groups cuts[r - 1] .. cuts[r] - 1 (cuts[-1] taken as 0). It
// uses every group; its number of sides is cuts.size().
struct SideCuts {
    std::vector<int> cuts;
    double score = 0.0;
};

// How unevenly an assignment fills its sides: the sum over its sides of
// |(all group widths / the used sides' lengths) - (side's groups / side's length)|,
// added from the first side to the last. A side of length 0 counts as
// infinitely bad. groupWidths and sideLengths are in the order of laying.
double assignmentScore(const std::vector<double>& groupWidths, const std::vector<double>& sideLengths,
                       const std::vector<int>& cuts);

// The best assignment of the groups to the sides. With at least as many groups
// as sides, every side gets at least one group and the least score wins; among
// equal scores the one with the smaller cuts, compared from the first side.
// With fewer groups than sides each group goes alone on the first sides.
// No side (or no group) gives no assignment: empty cuts.
// The choice is exactly that of trying every assignment in order, rounding
// included, in time proportional to sides × (groups - sides + 1)² (times 64
// steps of a search over doubles).
SideCuts bestcut(const std::vector<double>& groupWidths, const std::vector<double>& sideLengths);

// The number k of sides, from the start of the outline, that carry the upper
// text: the share at which both texts are about equally dense. The lower
// text gets the sides after k (all of them when there is no upper text).
int upperSideCount(const std::vector<double>& sideLengths, double upperLength, double lowerLength,
                   bool hasUpper, bool hasLower);

// One piece of a run laid on one side: side counts from 1 like the outline's
// segments; the characters first..last count from 0 (none when last < first).
struct SidePiece {
    int side = 0;
    int first = 0;
    int last = -1;
};

// The pieces of one run laid over the given sides, in the order of laying.
std::vector<SidePiece> putOnSides(const SplitRun& run, const std::vector<int>& sides,
                                  const std::vector<double>& sideLengths);

// Both texts of a line split over the sides of the outline (sideLengths[i] is
// the length of side i + 1 at the line's inset). Lower pieces run from the
// last side backwards; the layout draws them against each side's direction.
struct SideSplit {
    std::vector<SidePiece> upper;
    std::vector<SidePiece> lower;
};
SideSplit splitBySides(const std::vector<double>& sideLengths, const SplitRun& upper, const SplitRun& lower);

} // namespace tesmo
