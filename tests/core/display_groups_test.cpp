/*
 * Checks which memos a display group shows, what the group, pin and hidden-memo menu commands work
 * out, and how a menu choice finds its memo again. The functions take a list of CMemoSummary and
 * return decisions, as flags per memo or as indexes into that list. The list passed in must
 * therefore be the one the result is applied to.
 */
#include "store/display_groups.h"

#include <gtest/gtest.h>

namespace {

CMemoSummary Memo(bool visible, int32_t group, uint64_t key = 0) {
    CMemoSummary memo;
    memo.visible = visible;
    memo.group = group;
    memo.key = key;
    return memo;
}

// Rows: display group 0..4; columns: memo group 0..4.
const char* const kShown[] = {"10111", "11000", "10100", "10010", "10001"};

// Memo group 0 is shown under every display group and memo group 1 only under display group 1.
// Display group 0 shows all the others.
TEST(DisplayGroups, ShownByTheRule) {
    for (int d = 0; d < 5; ++d)
        for (int g = 0; g < 5; ++g) EXPECT_EQ(IsShownInDisplayGroup(g, d), kShown[d][g] == '1') << d << " " << g;
}

TEST(DisplayGroups, GroupChangeFromTheMemoMenuHidesWhatTheRuleHides) {
    for (int d = 0; d < 5; ++d)
        for (int g = 0; g < 5; ++g) EXPECT_EQ(HidesAfterGroupChange(g, d), kShown[d][g] == '0') << d << " " << g;
}

// Values outside 0 to 4 fall back to group 0.
TEST(DisplayGroups, IndexOfAStoredValue) {
    EXPECT_EQ(DisplayGroupIndex(3), 3);
    EXPECT_EQ(DisplayGroupIndex(4), 4);
    EXPECT_EQ(DisplayGroupIndex(5), 0);
    EXPECT_EQ(DisplayGroupIndex(-1), 0);
}

TEST(DisplayGroups, SwitchingDecidesEveryMemo) {
    const std::vector<CMemoSummary> memos = {Memo(true, 0), Memo(true, 1), Memo(false, 2), Memo(true, 3)};
    // The ids count up from 32878 for group 0, so 32880 selects group 2.
    CDisplayGroupChange toGroup1 = SetDisplayGroup(32880, 0, memos);
    ASSERT_TRUE(toGroup1.valid);
    EXPECT_EQ(toGroup1.displayGroup, 2);
    EXPECT_TRUE(toGroup1.changed);
    // Present visibility plays no part: the hidden group 2 memo is shown and the visible ones of
    // groups 1 and 3 are hidden.
    EXPECT_EQ(toGroup1.show, (std::vector<bool>{true, false, true, false}));
    // A group 2 memo comes back under all groups and under group 2.
    EXPECT_TRUE(SetDisplayGroup(32878, 2, memos).show[3]);
    EXPECT_TRUE(SetDisplayGroup(32881, 2, memos).show[3]);
}

// Choosing the current group leaves changed false, yet show is still filled in for each memo, so
// memos hidden by hand come back.
TEST(DisplayGroups, SameGroupAgainShowsItsMemosWithoutStoring) {
    const std::vector<CMemoSummary> memos = {Memo(false, 0), Memo(false, 4), Memo(true, 2)};
    CDisplayGroupChange again = SetDisplayGroup(32882, 4, memos);
    ASSERT_TRUE(again.valid);
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(again.show, (std::vector<bool>{true, true, false}));
}

// These are the ids just below and just above the five group commands.
TEST(DisplayGroups, OtherIdsDoNothing) {
    EXPECT_FALSE(SetDisplayGroup(32877, 0, {Memo(true, 0)}).valid);
    EXPECT_FALSE(SetDisplayGroup(32883, 0, {Memo(true, 0)}).valid);
    EXPECT_TRUE(SetDisplayGroup(32883, 0, {Memo(true, 0)}).show.empty());
}

// 32789 pins and 32790 unpins. The result lists indexes of visible memos only, so the hidden one
// at 1 is skipped.
TEST(PinAll, OnlyVisibleMemos) {
    const std::vector<CMemoSummary> memos = {Memo(true, 0), Memo(false, 0), Memo(true, 1)};
    CPinAll pin = PinAll(32789, memos);
    ASSERT_TRUE(pin.valid);
    EXPECT_EQ(pin.pinned, 1);
    EXPECT_EQ(pin.memos, (std::vector<size_t>{0, 2}));
    CPinAll unpin = PinAll(32790, memos);
    ASSERT_TRUE(unpin.valid);
    EXPECT_EQ(unpin.pinned, 0);
    EXPECT_EQ(unpin.memos, (std::vector<size_t>{0, 2}));
    CPinAll none = PinAll(32789, {Memo(false, 0)});
    EXPECT_TRUE(none.valid);  // still saves
    EXPECT_TRUE(none.memos.empty());
    EXPECT_FALSE(PinAll(32788, memos).valid);
}

TEST(HiddenMemos, AtMostFiveHundredInListOrder) {
    std::vector<CMemoSummary> memos = {Memo(true, 0), Memo(false, 0), Memo(true, 0), Memo(false, 1)};
    EXPECT_EQ(HiddenMemos(memos), (std::vector<size_t>{1, 3}));
    // With 600 hidden memos the first 500 are listed, so the last index is 499.
    memos.assign(600, Memo(false, 0));
    std::vector<size_t> hidden = HiddenMemos(memos);
    ASSERT_EQ(hidden.size(), 500u);
    EXPECT_EQ(hidden.back(), 499u);
}

// A menu id leads to a key, and the key to the memo's present index. This keeps a choice right
// when the list changes after the menu was filled.
TEST(HiddenMemos, ChoiceShowsTheMemoItWasMadeFor) {
    // Three hidden memos A, B, C: the second item stands for B.
    std::vector<CMemoSummary> memos = {Memo(false, 0, 'A'), Memo(true, 0, 'V'), Memo(false, 0, 'B'),
                                       Memo(false, 0, 'C')};
    const std::vector<CHiddenMemoRef> refs = {{35000, 'A'}, {35001, 'B'}, {35002, 'C'}};
    EXPECT_EQ(HiddenMemoToShow(35001, refs, memos), 2u);
    EXPECT_EQ(HiddenMemoToShow(35003, refs, memos), kNoMemo);

    // A memo added in front since the menu was filled does not shift it.
    memos.insert(memos.begin(), Memo(false, 0, 'N'));
    EXPECT_EQ(HiddenMemoToShow(35001, refs, memos), 3u);

    // Shown meanwhile, or gone: nothing happens.
    memos[3].visible = true;
    // The memo is found by its key but is visible now, which gives kNoMemo just as a missing key
    // does.
    EXPECT_EQ(HiddenMemoToShow(35001, refs, memos), kNoMemo);
    memos.erase(memos.begin() + 4);
    EXPECT_EQ(HiddenMemoToShow(35002, refs, memos), kNoMemo);
}

}  // namespace
