/*
 * Checks the three-way merge of memo and style lists: a common base, our list and their list go
 * in, one list and four counts come out. The base is passed as merge keys, the two lists as
 * records. Small builders make the records, and the results are flattened into strings that the
 * tables can compare. The last test starts one step earlier: it feeds a history with read and
 * saved versions, and checks which of them is picked as the base for a given list.
 */
#include <gtest/gtest.h>

#include "records/record_list.h"
#include "store/memo_list_merge.h"
#include "store/merge_base.h"
#include "store/style_list_merge.h"

namespace {

constexpr ColorRef kRed = 0x0000FF;

// The size is fixed at 100 x 50, so left and top alone decide whether two memos overlap.
CMemoData Memo(const char* text, int32_t left, int32_t top, ColorRef back = 0) {
    CMemoData m;
    m.text = text;
    m.windowRect = CRect{left, top, left + 100, top + 50};
    m.backColor = back;
    return m;
}

// "text@left,top" per memo, with "/red" for a red one, in list order.
std::string Described(const std::vector<CMemoData>& memos) {
    std::string s;
    for (const CMemoData& m : memos) {
        if (!s.empty()) s += " ";
        s += m.text + "@" + std::to_string(m.windowRect.left) + "," + std::to_string(m.windowRect.top);
        // Other colours leave no trace in the text, so a case that has to show a recolouring must
        // use kRed.
        if (m.backColor == kRed) s += "/red";
    }
    return s;
}

// The counts tell what theirs brought into our list. Our own additions, edits and deletions leave
// them at zero, and a conflict is counted after the "!" without also counting as added, changed or
// deleted.
std::string Counted(const CMergeCounts& c) {
    return "+" + std::to_string(c.added) + " ~" + std::to_string(c.changed) + " -" + std::to_string(c.deleted) + " !" +
           std::to_string(c.conflicts);
}

const CMemoData kA = Memo("A", 10, 10);
const CMemoData kB = Memo("B", 200, 10);
const CMemoData kC = Memo("C", 400, 10);
// Put twice into one list, it gives records with equal contents, which only their place or origin
// can tell apart.
const CMemoData kTwin = Memo("T", 10, 300);

// origins runs parallel to ours: the index of the base memo that one of ours came from, or
// kNoRecord for a new one. With base A, B and origins {1}, our single memo is B, so A was deleted
// here.
struct CMergeCase {
    const char* what;
    std::vector<CMemoData> base, ours;
    std::vector<size_t> origins;  // empty: ours matched by its records
    std::vector<CMemoData> theirs;
    const char* merged;
    const char* counts;
};

// A move on one side and a recolouring or edit on the other combine in one memo, while two
// different texts give two memos. If both sides moved the memo, our place wins and no conflict is
// counted. An edit outlives a deletion, whichever side made it.
TEST(MemoListMerge, EachRuleOverBaseOursAndTheirs) {
    const CMergeCase cases[] = {
        {"nothing changed", {kA, kB}, {kA, kB}, {0, 1}, {kA, kB}, "A@10,10 B@200,10", "+0 ~0 -0 !0"},
        {"different memos changed on both sides",
         {kA, kB},
         {Memo("A here", 10, 10), kB},
         {0, 1},
         {kA, Memo("B", 200, 10, kRed)},
         "A here@10,10 B@200,10/red",
         "+0 ~1 -0 !0"},
        {"the same memo changed on both sides: two memos, theirs beside ours",
         {kA, kB},
         {Memo("A here", 10, 10), kB},
         {0, 1},
         {Memo("A there", 10, 10), kB},
         "A here@10,10 A there@34,34 B@200,10",
         "+0 ~0 -0 !1"},
        {"the same change on both sides",
         {kA},
         {Memo("A2", 10, 10)},
         {0},
         {Memo("A2", 10, 10)},
         "A2@10,10",
         "+0 ~0 -0 !0"},
        {"changed here, deleted there: kept",
         {kA, kB},
         {Memo("A here", 10, 10), kB},
         {0, 1},
         {kB},
         "A here@10,10 B@200,10",
         "+0 ~0 -0 !1"},
        {"changed there, deleted here: kept",
         {kA, kB},
         {kB},
         {1},
         {Memo("A there", 10, 10), kB},
         "A there@10,10 B@200,10",
         "+0 ~0 -0 !1"},
        {"deleted on both sides", {kA, kB, kC}, {kA, kC}, {0, 2}, {kA, kC}, "A@10,10 C@400,10", "+0 ~0 -0 !0"},
        {"deleted there, untouched here",
         {kA, kB, kC},
         {kA, kB, kC},
         {0, 1, 2},
         {kA, kC},
         "A@10,10 C@400,10",
         "+0 ~0 -1 !0"},
        {"deleted here, untouched there", {kA, kB}, {kA}, {0}, {kA, kB}, "A@10,10", "+0 ~0 -0 !0"},
        {"added on both sides: theirs in their order, ours after",
         {kA},
         {kA, Memo("N", 50, 50)},
         {0, kNoRecord},
         {kA, Memo("M1", 60, 60), Memo("M2", 70, 70)},
         "A@10,10 M1@60,60 M2@70,70 N@50,50",
         "+2 ~0 -0 !0"},
        {"moved here, recoloured there: one memo with both",
         {kA, kB},
         {Memo("A", 300, 200), kB},
         {0, 1},
         {Memo("A", 10, 10, kRed), kB},
         "A@300,200/red B@200,10",
         "+0 ~1 -0 !0"},
        {"recoloured here, moved there: one memo with both",
         {kA, kB},
         {Memo("A", 10, 10, kRed), kB},
         {0, 1},
         {Memo("A", 300, 200), kB},
         "A@300,200/red B@200,10",
         "+0 ~1 -0 !0"},
        {"moved on both sides: where it stands here",
         {kA},
         {Memo("A", 300, 200)},
         {0},
         {Memo("A", 500, 200)},
         "A@300,200",
         "+0 ~0 -0 !0"},
        {"edited here and moved there, known without the window's word",
         {kA, kB},
         {Memo("A2", 10, 10), kB},
         {},
         {Memo("A", 300, 200), kB},
         "A2@300,200 B@200,10",
         "+0 ~1 -0 !0"},
        {"twins kept on both sides",
         {kTwin, kTwin},
         {kTwin, kTwin},
         {0, 1},
         {kTwin, kTwin},
         "T@10,300 T@10,300",
         "+0 ~0 -0 !0"},
        {"one twin deleted there", {kTwin, kTwin}, {kTwin, kTwin}, {0, 1}, {kTwin}, "T@10,300", "+0 ~0 -1 !0"},
        {"a twin deleted on each side: the same one", {kTwin, kTwin}, {kTwin}, {1}, {kTwin}, "T@10,300", "+0 ~0 -0 !0"},
        {"a twin added on both sides: all kept",
         {kTwin},
         {kTwin, kTwin},
         {0, kNoRecord},
         {kTwin, kTwin},
         "T@10,300 T@10,300 T@10,300",
         "+1 ~0 -0 !0"},
        {"the second twin moved here and recoloured there",
         {kTwin, kTwin},
         {kTwin, Memo("T", 600, 300)},
         {0, 1},
         {kTwin, Memo("T", 10, 300, kRed)},
         "T@10,300 T@600,300/red",
         "+0 ~1 -0 !0"},
    };
    for (const CMergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // With empty origins the merge has to pair the memos by itself. In the case with A2, that
        // memo is still paired with A although its text differs, and so takes over their move to
        // 300,200.
        const CMemoListMerge merged = MergeMemoLists(MemoMergeKeys(c.base), PointersTo(c.ours), c.origins, c.theirs);
        EXPECT_EQ(Described(merged.memos), c.merged);
        EXPECT_EQ(Counted(merged.counts), c.counts);
    }
}

TEST(MemoListMerge, TheirsVersionOfAConflictStandsBesideOursOnlyWhenItWouldCoverIt) {
    const std::vector<CMemoData> base = {kA};
    const std::vector<CMemoData> theirs = {Memo("there", 10, 10)};
    const std::vector<CMemoData> movedHere = {Memo("here", 400, 300)};
    // Ours spans 400 to 500 across and theirs 10 to 110, so theirs can keep its own place.
    EXPECT_EQ(Described(MergeMemoLists(MemoMergeKeys(base), PointersTo(movedHere), {0}, theirs).memos),
              "here@400,300 there@10,10");
    const std::vector<CMemoData> nudgedHere = {Memo("here", 20, 5)};
    // Ours at 20,5 overlaps theirs at 10,10. The shift of 24 is counted from our corner, not from
    // theirs: 20 + 24 = 44 and 5 + 24 = 29.
    EXPECT_EQ(Described(MergeMemoLists(MemoMergeKeys(base), PointersTo(nudgedHere), {0}, theirs).memos),
              "here@20,5 there@44,29");
}

// The margin serves as a second field that one side can change while the other changes the colour.
CStyle Style(const char* name, ColorRef back = 0, int32_t margin = 0) {
    CStyle s;
    s.name = name;
    s.backColor = back;
    s.marginX = margin;
    return s;
}

std::string Described(const std::vector<CStyle>& styles) {
    std::string s;
    for (const CStyle& style : styles) {
        if (!s.empty()) s += " ";
        s += style.name + (style.backColor == kRed ? "/red" : "") + (style.marginX ? "/m" : "");
    }
    return s;
}

// Styles are paired without origins. A colour changed here and a margin changed there do not
// combine into one style: theirs follows directly after ours under a numbered name. Our order
// holds for the styles both sides have, and one added there keeps its place among its neighbours,
// as 緑 does at the head.
TEST(StyleListMerge, StylesMergeByStyle) {
    const std::vector<CStyle> base = {Style("黄"), Style("青")};
    const struct {
        const char* what;
        std::vector<CStyle> ours, theirs;
        const char* merged;
        const char* counts;
    } cases[] = {
        {"changed on both sides: the second under a numbered name",
         {Style("黄", kRed), Style("青")},
         {Style("黄", 0, 4), Style("青")},
         "黄/red 黄 (2)/m 青",
         "+0 ~0 -0 !1"},
        {"different styles changed",
         {Style("黄", kRed), Style("青")},
         {Style("黄"), Style("青", 0, 4)},
         "黄/red 青/m",
         "+0 ~1 -0 !0"},
        {"added on both sides",
         {Style("黄"), Style("青"), Style("赤")},
         {Style("緑"), Style("黄"), Style("青")},
         "緑 黄 青 赤",
         "+1 ~0 -0 !0"},
        {"moved to the head here, changed there: the order of here",
         {Style("青"), Style("黄")},
         {Style("黄", kRed), Style("青")},
         "青 黄/red",
         "+0 ~1 -0 !0"},
        {"deleted there", {Style("黄"), Style("青")}, {Style("青")}, "青", "+0 ~0 -1 !0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CStyleListMerge merged = MergeStyleLists(StyleMergeKeys(base), c.ours, c.theirs);
        EXPECT_EQ(Described(merged.styles), c.merged);
        EXPECT_EQ(Counted(merged.counts), c.counts);
    }
    // A numbered name already taken is passed over.
    const CStyleListMerge twice =
        MergeStyleLists(StyleMergeKeys({Style("黄"), Style("黄 (2)")}), {Style("黄", kRed), Style("黄 (2)")},
                        {Style("黄", 0, 4), Style("黄 (2)")});
    // " (2)" belongs to another style, so theirs becomes " (3)" and still stands next to ours,
    // ahead of " (2)".
    EXPECT_EQ(Described(twice.styles), "黄/red 黄 (3)/m 黄 (2)");
}

// The base decides what a missing memo means. Take theirs as A, B, M: against the list read, N1
// and N2 are our additions and B is our deletion. Against thirdSave the same list would seem to
// have deleted N1 and N2 and added B.
TEST(MergeBase, TheirsIsMergedAgainstTheVersionItWasBuiltOn) {
    const std::vector<CMemoData> read = {kA, kB};
    const std::vector<CMemoData> firstSave = {kA, kB, Memo("N1", 50, 50)};
    const std::vector<CMemoData> secondSave = {kA, kB, Memo("N1", 50, 50), Memo("N2", 60, 60)};
    const std::vector<CMemoData> thirdSave = {kA, Memo("N1", 50, 50), Memo("N2", 60, 60)};  // B deleted
    CMergeBase history;
    // The read comes first and the saves follow in the order they were made, since Latest has to
    // give the last of them.
    history.Read(MemoMergeKeys(read));
    history.Saved(MemoMergeKeys(firstSave));
    history.Saved(MemoMergeKeys(secondSave));
    history.Saved(MemoMergeKeys(thirdSave));
    const struct {
        const char* what;
        std::vector<CMemoData> theirs;
        const std::vector<CMemoData>& base;
        const char* merged;
    } cases[] = {
        {"built on the list read: none of our saves reached it",
         {kA, kB, Memo("M", 70, 70)},
         read,
         "A@10,10 M@70,70 N1@50,50 N2@60,60"},
        {"built on the first save",
         {kA, kB, Memo("N1", 50, 50), Memo("M", 70, 70)},
         firstSave,
         "A@10,10 N1@50,50 M@70,70 N2@60,60"},
        {"built on the second save",
         {kA, kB, Memo("N1", 50, 50), Memo("N2", 60, 60), Memo("M", 70, 70)},
         secondSave,
         "A@10,10 N1@50,50 N2@60,60 M@70,70"},
        {"built on the save that only deleted",
         {kA, Memo("N1", 50, 50), Memo("N2", 60, 60), Memo("M", 70, 70)},
         thirdSave,
         "A@10,10 N1@50,50 N2@60,60 M@70,70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CMergeKeys>& base = history.For(MemoMergeKeys(c.theirs));
        // firstSave and thirdSave both hold three memos, so the size cannot tell these two apart;
        // the merged text below does.
        EXPECT_EQ(base.size(), c.base.size());
        EXPECT_EQ(Described(MergeMemoLists(base, PointersTo(thirdSave), {}, c.theirs).memos), c.merged);
    }
    EXPECT_EQ(history.Latest().size(), thirdSave.size());

    // A memo changed here: a file that still holds it as it was came before
    // the change; one that holds neither version deleted it after.
    CMergeBase changed;
    changed.Read(MemoMergeKeys(std::vector<CMemoData>{kA, kB}));
    changed.Saved(MemoMergeKeys(std::vector<CMemoData>{Memo("A", 10, 10, kRed), kB}));
    // Theirs holds A without the red, so the list read is the base and the red is our change,
    // which stays. Against the save, the plain A would look like their recolouring and undo ours.
    EXPECT_EQ(
        Described(MergeMemoLists(changed.For(MemoMergeKeys(std::vector<CMemoData>{kA, kB, kC})),
                                 PointersTo(std::vector<CMemoData>{Memo("A", 10, 10, kRed), kB}), {}, {kA, kB, kC})
                      .memos),
        "A@10,10/red B@200,10 C@400,10");
    // Here the save is the base: the red A is unchanged on our side and deleted on theirs, so it
    // goes. Against the list read it would count as changed here and be kept as a conflict.
    EXPECT_EQ(Described(MergeMemoLists(changed.For(MemoMergeKeys(std::vector<CMemoData>{kB})),
                                       PointersTo(std::vector<CMemoData>{Memo("A", 10, 10, kRed), kB}), {}, {kB})
                            .memos),
              "B@200,10");
    // A read starts the history anew.
    history.Read(MemoMergeKeys(read));
    // secondSave holds four memos, but its version is gone from the history, so the two memos of
    // the new read are the base.
    EXPECT_EQ(history.For(MemoMergeKeys(secondSave)).size(), read.size());
}

}  // namespace
