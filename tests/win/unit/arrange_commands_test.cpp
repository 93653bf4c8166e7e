// Arranging real memo windows in a column, by position and by content in
// the Japanese collation, and the arrow keys' neighbour focus.
#include "memo_window_test.h"
#include "resource.h"
#include "store/win/arrange_commands.h"
#include "store/win/japanese_collation.h"

namespace {

using kit::PlainMemo;

// Pairs tried in both directions show that the order is strict, and equal texts give false. "10"
// comes before "2" because digits compare as characters, not as numbers.
TEST(JapaneseCollationTest, OrdersByTheLocaleNotByTheBytes) {
    struct {
        const char* a;
        const char* b;
        bool less;
    } const cases[] = {
        {"a", "A", true},  {"A", "a", false},  {"A", "b", true},    {"b", "A", false},
        {"B", "b", false}, {"a", "a", false},  {"", "a", true},     {"a", "", false},
        {"10", "2", true}, {"あ", "い", true}, {"い", "あ", false}, {"ア", "イ", true},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(JapaneseTextLess(cases[i].a, cases[i].b), cases[i].less) << "case " << i;
    // Kana type and width count: neither form equals the other.
    for (const auto& pair : {std::make_pair("あ", "ア"), std::make_pair("A", "Ａ"), std::make_pair("ｱ", "ア")})
        EXPECT_NE(JapaneseTextLess(pair.first, pair.second), JapaneseTextLess(pair.second, pair.first));
    // Bytes would put every upper-case letter first.
    EXPECT_LT(std::string("B"), std::string("a"));
    EXPECT_TRUE(JapaneseTextLess("a", "B"));
}

// The tests place memos at known rectangles, run one command and compare the corners. The expected
// numbers follow from the sizes and a gap of 4 pixels between memos.
class ArrangeTest : public CMemoWindowTest {
protected:
    // Takes a size where CRect wants edges: Memo(300, 300, 100, 50) covers 300 to 400 across and
    // 300 to 350 down. Tests hold the reference while adding more memos, so later additions must
    // leave it valid.
    CMemoWnd& Memo(int left, int top, int width, int height, const std::string& text = "memo") {
        return AddMemo(PlainMemo(CRect{left, top, left + width, top + height}, text));
    }
    CPoint TopLeft(const CMemoWnd& memo) {
        const CRect r = memo.WindowRect();
        return CPoint{r.left, r.top};
    }
};

// The memos are created out of their vertical order, so the result shows a sort by top edge. The
// topmost, b, stays and gives the column its left edge, 200.
TEST_F(ArrangeTest, ByPositionLeftAlignedWithGaps) {
    Settings().sortGap = 4;
    Settings().sortGrid = 0;
    CMemoWnd& a = Memo(300, 300, 100, 50);
    CMemoWnd& b = Memo(200, 100, 120, 40);
    CMemoWnd& c = Memo(500, 200, 80, 30);
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_POS_LEFT);
    EXPECT_EQ(TopLeft(b), (CPoint{200, 100}));
    // b ends at 140, and the gap of 4 makes 144; c ends at 174, which puts a at 178.
    EXPECT_EQ(TopLeft(c), (CPoint{200, 144}));
    EXPECT_EQ(TopLeft(a), (CPoint{200, 178}));
    EXPECT_EQ(a.WindowRect().Width(), 100) << "sizes are kept";

    // The file keeps the order of creation, not that of the column: entry 0 is a, entry 2 is c.
    const std::vector<CMemoData> saved = SavedMemos();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].windowRect, (CRect{200, 178, 300, 228}));
    EXPECT_EQ(saved[2].windowRect, (CRect{200, 144, 280, 174}));
}

// The topmost memo stays at 100, which is no multiple of 6. c comes to 144, which is one (24 x 6);
// a would come to 178 and goes on to 180, the next one.
TEST_F(ArrangeTest, ByPositionOnTheGrid) {
    Settings().sortGrid = 1;
    Settings().gridSize = 6;
    CMemoWnd& a = Memo(300, 300, 100, 50);
    CMemoWnd& b = Memo(200, 100, 120, 40);
    CMemoWnd& c = Memo(500, 200, 80, 30);
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_POS_LEFT);
    EXPECT_EQ(TopLeft(b).y, 100);
    EXPECT_EQ(TopLeft(c).y, 144);
    EXPECT_EQ(TopLeft(a).y, 180);
}

// The reference's right edge is 500 + 200 = 700, so the memo 120 wide starts at 580.
TEST_F(ArrangeTest, RightAlignedUnderTheRightEdgeOfTheTopmostMemo) {
    CMemoWnd& reference = Memo(500, 100, 200, 40);
    CMemoWnd& narrow = Memo(100, 300, 120, 40);
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_POS_RIGHT);
    EXPECT_EQ(TopLeft(reference), (CPoint{500, 100}));
    EXPECT_EQ(TopLeft(narrow), (CPoint{580, 144}));
    // The column already stands, so right-aligning it again changes nothing, while left-aligning
    // would move narrow to 500.
    ArrangeMemos(Host(), Settings(), 12345);
    EXPECT_EQ(TopLeft(narrow), (CPoint{580, 144})) << "an unknown mode arranges right-aligned by position";
}

// The column starts at the corner of the topmost memo, b, though b itself sorts last: the place
// comes from position, the order from content. Each step down is 30 + 4.
TEST_F(ArrangeTest, ByContentInTheJapaneseOrder) {
    CMemoWnd& b = Memo(100, 100, 60, 30, "b");
    CMemoWnd& upper = Memo(300, 200, 60, 30, "A");
    CMemoWnd& lower = Memo(500, 300, 60, 30, "a");
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_TEXT_LEFT);
    EXPECT_EQ(TopLeft(lower), (CPoint{100, 100}));
    EXPECT_EQ(TopLeft(upper), (CPoint{100, 134}));
    EXPECT_EQ(TopLeft(b), (CPoint{100, 168}));
}

// The expected order is the reverse of the starting one, so a run that moved nothing would fail.
TEST_F(ArrangeTest, ContentOrderUsesTheDisplayTextComputedNow) {
    // The comment cut and the macros decide, not the stored text.
    CMemoWnd& later = Memo(100, 100, 60, 30, "b \\\\\\a");  // "\\\\\\" starts the comment
    CMemoWnd& macro = Memo(100, 200, 60, 30, "{{%Y}}");
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_TEXT_LEFT);
    EXPECT_EQ(TopLeft(macro), (CPoint{100, 100})) << "a year's digits sort before letters";
    EXPECT_EQ(TopLeft(later), (CPoint{100, 134}));
    EXPECT_EQ(later.DisplayText(), "b");
}

// Both the pinned and the hidden memo start above top, at 50 and 20. Had either counted as the
// topmost, the column would stand at 400 instead of 100.
TEST_F(ArrangeTest, PinnedAndHiddenMemosKeepTheirPlaces) {
    CMemoWnd& top = Memo(100, 100, 60, 30);
    CMemoWnd& pinned = Memo(400, 50, 60, 30);
    pinned.Data().pinned = 1;
    CMemoWnd& hidden = Memo(400, 20, 60, 30);
    hidden.Show(false);
    CMemoWnd& other = Memo(700, 300, 60, 30);
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_POS_LEFT);
    EXPECT_EQ(TopLeft(top), (CPoint{100, 100}));
    EXPECT_EQ(TopLeft(other), (CPoint{100, 134}));
    EXPECT_EQ(TopLeft(pinned), (CPoint{400, 50}));
    EXPECT_EQ(TopLeft(hidden), (CPoint{400, 20}));
}

// Two memos exist, but one is pinned. Had the pinned one counted, alone would have moved under it,
// to (100, 134).
TEST_F(ArrangeTest, WithOneMemoTakingPartNothingMovesAndNothingIsSaved) {
    CMemoWnd& alone = Memo(300, 300, 60, 30);
    CMemoWnd& pinned = Memo(100, 100, 60, 30);
    pinned.Data().pinned = 1;
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_POS_LEFT);
    EXPECT_EQ(TopLeft(alone), (CPoint{300, 300}));
    // An arrangement that moves memos writes the file, as the first test's SavedMemos shows, so
    // its absence means that no save took place.
    EXPECT_FALSE(MemoFileExists());
}

// sortAuto holds the same command ids that ArrangeMemos takes as its mode. The layout is that of
// the right-aligned test, so 700 - 120 = 580 again.
TEST_F(ArrangeTest, AutoArrangeTakesTheModeFromTheSetting) {
    Settings().sortAuto = ID_ARRANGE_POS_RIGHT;
    CMemoWnd& reference = Memo(500, 100, 200, 40);
    CMemoWnd& narrow = Memo(100, 300, 120, 40);
    AutoArrange(Host(), Settings());
    EXPECT_EQ(TopLeft(reference), (CPoint{500, 100}));
    EXPECT_EQ(TopLeft(narrow), (CPoint{580, 144}));
}

TEST_F(ArrangeTest, AColumnLeavingTheDesktopIsShiftedBackWhenAsked) {
    Settings().insideDTP = 1;
    // Read at run time, so that the positions fit whatever display the test runs on.
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    CMemoWnd& reference = Memo(100, work.bottom - 100, 60, 60);
    CMemoWnd& next = Memo(300, work.bottom - 90, 60, 60);
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_POS_LEFT);
    EXPECT_EQ(TopLeft(reference), (CPoint{100, work.bottom - 100}));
    // The reference ends 40 above the work area's bottom, so next would start 36 above it and end
    // 24 below. It is moved up by those 24 and then overlaps the reference, which stays.
    EXPECT_EQ(next.WindowRect().bottom, work.bottom) << "the memo that left the desktop is back inside";
}

// Focus is set back to from before the left, down and right moves, so each starts at (500, 300).
// The last, up, follows a move that found nothing and left the focus there.
TEST_F(ArrangeTest, ArrowKeysFocusTheNearestMemoInTheirCone) {
    CMemoWnd& from = Memo(500, 300, 60, 30);
    Memo(300, 380, 60, 30);  // in the cone, farther along the other axis
    // As far to the left as the memo above, 200, but 10 off the axis instead of 80, so the
    // sideways distance decides.
    CMemoWnd& closest = Memo(300, 310, 60, 30);
    // 50 to the left but 100 down, so it counts as below. It is nearer in a straight line than
    // closest, which shows that the cone is applied before the distance.
    CMemoWnd& nearBelow = Memo(450, 400, 60, 30);  // outside the cone to the left
    Memo(520, 600, 60, 30);
    ::SetFocus(from.Handle());
    FocusNeighbour(Host(), from, VK_LEFT);
    EXPECT_EQ(::GetFocus(), closest.Handle());
    EXPECT_EQ(::GetForegroundWindow(), closest.Handle()) << "and activates it";

    ::SetFocus(from.Handle());
    FocusNeighbour(Host(), from, VK_DOWN);
    EXPECT_EQ(::GetFocus(), nearBelow.Handle()) << "the nearest one down, before (520, 600)";

    ::SetFocus(from.Handle());
    // The memo at (520, 600) starts 20 farther right but 300 lower, which puts it outside this
    // cone.
    FocusNeighbour(Host(), from, VK_RIGHT);
    EXPECT_EQ(::GetFocus(), from.Handle()) << "nothing to the right";
    FocusNeighbour(Host(), from, VK_UP);
    EXPECT_EQ(::GetFocus(), from.Handle()) << "nothing above";
}

}  // namespace
