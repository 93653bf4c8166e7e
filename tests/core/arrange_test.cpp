/*
 * Runs PlanArrange, CollateLess and FocusNeighbour on small hand-made boards and compares the
 * results with positions worked out by hand. PlanArrange takes memo rectangles, a mode, settings
 * and a text order, and gives back moves in stacking order that name memos by their index in the
 * input. Memo builds that input, and Moves flattens the output so that a whole plan can be
 * compared at once. FocusNeighbour also answers with an index, or with -1 when there is nowhere to
 * go.
 */
#include "store/arrange.h"

#include <gtest/gtest.h>

#include "store/collation.h"

namespace {

// Takes a size, while CRect holds edges, so right and bottom are derived: left 40 and width 100
// give right 140.
CArrangeMemo Memo(int32_t left, int32_t top, int32_t width, int32_t height, std::string text = "") {
    CArrangeMemo m;
    m.rect = CRect{left, top, left + width, top + height};
    m.displayText = std::move(text);
    return m;
}

std::vector<std::pair<size_t, CPoint>> Moves(const std::vector<CArrangeMove>& moves) {
    std::vector<std::pair<size_t, CPoint>> out;
    for (const CArrangeMove& m : moves) out.emplace_back(m.memo, m.topLeft);
    return out;
}

using MoveList = std::vector<std::pair<size_t, CPoint>>;

TEST(Arrange, ByPositionWithGapOrGrid) {
    // tops 300, 100, 200 with heights 50, 40, 30
    const std::vector<CArrangeMemo> memos = {Memo(40, 300, 100, 50), Memo(20, 100, 80, 40), Memo(60, 200, 90, 30)};
    // The topmost memo, index 1, stays at (20, 100) and lends its left edge to the others. Without
    // the grid, the next top is the bottom above plus the gap: 100 + 40 + 4 = 144, then 144 + 30 +
    // 4 = 178.
    EXPECT_EQ(Moves(PlanArrange(memos, kArrangeByPositionLeft, CArrangeSettings{false, 4, 6}, CollateLess)),
              (MoveList{{1, {20, 100}}, {2, {20, 144}}, {0, {20, 178}}}));
    // With the grid on, the gap is not added. Bottom 140 goes to the next multiple of 6, which is
    // 144; bottom 174 is itself a multiple, so the next top is 180.
    EXPECT_EQ(Moves(PlanArrange(memos, kArrangeByPositionLeft, CArrangeSettings{true, 4, 6}, CollateLess)),
              (MoveList{{1, {20, 100}}, {2, {20, 144}}, {0, {20, 180}}}));
}

TEST(Arrange, RightAlignment) {
    const std::vector<CArrangeMemo> memos = {Memo(500, 100, 200, 40), Memo(10, 300, 120, 30)};
    // The values 0 and 99999 align right as well. The shared edge is 500 + 200 = 700, so a memo
    // 120 wide lands at 580. All texts are empty, so sorting by content or by top gives the same
    // order here.
    for (int32_t mode : {kArrangeByPositionRight, kArrangeByContentRight, 0, 99999})
        EXPECT_EQ(Moves(PlanArrange(memos, mode, CArrangeSettings{}, CollateLess)),
                  (MoveList{{0, {500, 100}}, {1, {580, 144}}}))
            << mode;
}

TEST(Arrange, SelectionWithSwapsIsNotStable) {
    // keys 10, 10, 5 at list positions 0, 1, 2
    const std::vector<CArrangeMemo> byTop = {Memo(0, 10, 10, 10), Memo(0, 10, 10, 10), Memo(0, 5, 10, 10)};
    std::vector<size_t> order;
    for (const CArrangeMove& m : PlanArrange(byTop, kArrangeByPositionLeft, CArrangeSettings{}, CollateLess))
        order.push_back(m.memo);
    // Selecting the smallest key swaps index 2 with index 0, which gives 2, 1, 0. A stable sort
    // would keep the equal memos in list order and give 2, 0, 1.
    EXPECT_EQ(order, (std::vector<size_t>{2, 1, 0}));

    // A numeric order shows that the comparison passed in is the one used, since by bytes "10"
    // comes before "5". std::stoi throws on text that is not a number, so these texts must be
    // digits.
    auto numeric = [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); };
    const std::vector<CArrangeMemo> byText = {Memo(0, 0, 10, 10, "10"), Memo(0, 20, 10, 10, "10"),
                                              Memo(0, 40, 10, 10, "5")};
    order.clear();
    for (const CArrangeMove& m : PlanArrange(byText, kArrangeByContentLeft, CArrangeSettings{}, numeric))
        order.push_back(m.memo);
    EXPECT_EQ(order, (std::vector<size_t>{2, 1, 0}));
}

TEST(Arrange, ContentOrderFollowsTheCollationNotTheBytes) {
    // By bytes the order would be A, a, b, or 1, 2, 0, and by top it would be 0, 1, 2, so neither
    // can pass for the collation.
    const std::vector<CArrangeMemo> memos = {Memo(0, 0, 10, 10, "b"), Memo(0, 20, 10, 10, "A"),
                                             Memo(0, 40, 10, 10, "a")};
    std::vector<size_t> order;
    for (const CArrangeMove& m : PlanArrange(memos, kArrangeByContentLeft, CArrangeSettings{}, CollateLess))
        order.push_back(m.memo);
    EXPECT_EQ(order, (std::vector<size_t>{2, 1, 0}));  // a, A, b
}

TEST(Arrange, PinnedAndHiddenMemosStayAndOneMemoIsNoArrangement) {
    std::vector<CArrangeMemo> memos = {Memo(0, 50, 10, 10), Memo(0, 0, 10, 10), Memo(0, 90, 10, 10)};
    memos[1].pinned = true;
    memos[2].visible = false;
    // One memo is left to arrange, and that gives an empty plan, not a move to its own place.
    EXPECT_TRUE(PlanArrange(memos, kArrangeByPositionLeft, CArrangeSettings{}, CollateLess).empty());
    memos[2].visible = true;
    // The pinned memo has the highest top, 0, but does not serve as the reference. Memo 0 stays at
    // 50 and memo 2 goes to 50 + 10 + 4 = 64.
    EXPECT_EQ(Moves(PlanArrange(memos, kArrangeByPositionLeft, CArrangeSettings{}, CollateLess)),
              (MoveList{{0, {0, 50}}, {2, {0, 64}}}));
    EXPECT_TRUE(PlanArrange({}, kArrangeByPositionLeft, CArrangeSettings{}, CollateLess).empty());
}

TEST(Arrange, TheReferenceIsTheFirstOfEqualTops) {
    const std::vector<CArrangeMemo> memos = {Memo(70, 10, 50, 20), Memo(30, 10, 60, 20)};
    const std::vector<CArrangeMove> moves = PlanArrange(memos, kArrangeByPositionLeft, CArrangeSettings{}, CollateLess);
    ASSERT_EQ(moves.size(), 2u);
    // Both tops are 10, so the earlier index supplies the left edge 70, although the other memo
    // lies further left at 30.
    EXPECT_EQ(moves[1].topLeft, (CPoint{70, 34}));
}

TEST(Arrange, GridLinesStrictlyBelowAlsoAboveTheScreen) {
    struct {
        int32_t top, height, grid;
        int32_t second;
    } cases[] = {
        {100, 44, 6, 150},  // 144 is on a line: the next one
        {-50, 30, 6, -18},  // -20 lies between -24 and -18
        {-50, 26, 6, -18},  // -24 is on a line: the next one down
        {0, 5, 0, 6},       // a grid below 1 counts as 1
    };
    for (const auto& c : cases) {
        const std::vector<CArrangeMemo> memos = {Memo(0, c.top, 10, c.height), Memo(0, c.top + 500, 10, 10)};
        const std::vector<CArrangeMove> moves =
            PlanArrange(memos, kArrangeByPositionLeft, CArrangeSettings{true, 4, c.grid}, CollateLess);
        ASSERT_EQ(moves.size(), 2u);
        // The line number has to round down: -20 lies in step -4 of 6, and the next line is -3 * 6
        // = -18. C++ integer division cuts toward zero, which would give -3 and then -12.
        EXPECT_EQ(moves[1].topLeft.y, c.second) << c.top << " + " << c.height;
    }
}

TEST(Collation, AsciiLettersFollowTheJapaneseLocale) {
    struct {
        const char *a, *b;
        bool less;
    } cases[] = {
        {"a", "A", true},          {"A", "a", false},    {"A", "b", true},   {"a", "b", true},    {"B", "a", false},
        {"a", "a", false},         {"abc", "ABD", true}, {"aB", "Ab", true}, {"Ab", "aB", false}, {"a", "ab", true},
        {"Zebra", "apple", false}, {"", "a", true},      {"a", "", false},
    };
    // Case counts only between otherwise equal letters: "abc" comes before "ABD" because c is
    // before d, while "aB" and "Ab" are settled by the first difference in case, lower case first.
    for (const auto& c : cases) EXPECT_EQ(CollateLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(FocusNeighbour, LeftConeAndTieBreaks) {
    // Seen from index 0, index 1 is 200 to the left and 80 down, and index 2 is 50 to the left but
    // 100 down.
    std::vector<CNeighbourMemo> memos = {{{500, 300}}, {{300, 380}}, {{450, 400}}};
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyLeft), 1);  // (450, 400) is outside the cone
    memos.push_back({{300, 310}});
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyLeft), 3);  // same distance, closer across
    memos.push_back({{400, 350}});
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyLeft), 4);  // nearer along the axis wins
    memos[4].visible = false;
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyLeft), 3);
}

TEST(FocusNeighbour, AllFourDirections) {
    // a memo at (500, 500) and one in each direction, plus decoys just outside the cones
    const std::vector<CNeighbourMemo> memos = {
        {{500, 500}}, {{400, 450}}, {{600, 560}},
        {{450, 400}}, {{560, 600}}, {{499, 600}},  // outside the Left cone: 1 to the left, 100 down
        {{500, 500}},                              // the same place is in no cone
    };
    // The cone is applied before the distance. By distance to the left alone, index 5 at 1 or
    // index 3 at 50 would beat index 1 at 100.
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyLeft), 1);
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyRight), 2);
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyUp), 3);
    EXPECT_EQ(FocusNeighbour(memos, 0, kKeyDown), 5);  // 499 is one off the axis, 600 down: nearest down
    // A key that is no arrow, an index past the 7 memos and a memo on its own all give -1.
    EXPECT_EQ(FocusNeighbour(memos, 0, 0x41), -1);
    EXPECT_EQ(FocusNeighbour(memos, 9, kKeyLeft), -1);
    EXPECT_EQ(FocusNeighbour({{{0, 0}}}, 0, kKeyDown), -1);
}

}  // namespace
