/*
 * Checks the pieces behind merging and duplicating memos. MergePreview shortens a text and
 * MergeQuestion puts it into the question to the user; MergeTargets picks the memos that a dragged
 * one may be merged with, as positions in the given list; DuplicateRecord builds the record for a
 * copy.
 */
#include "memowindow/memo_merge.h"

#include <gtest/gtest.h>

#include "memowindow/memo_duplicate.h"

namespace {

// The first field says that the text is empty, the opposite of hasText.
CMergeCandidate Memo(bool hasText, bool visible, CRect rect) {
    return CMergeCandidate{!hasText, visible, rect};
}

TEST(MergePreview, FiveLinesThenOmitted) {
    // Every line gets a "\r" in front, the first one too. Exactly five lines appear without a
    // note, and from six lines on a single note replaces the rest.
    EXPECT_EQ(MergePreview("a\r\nb"), "\ra\rb");
    EXPECT_EQ(MergePreview("1\r\n2\r\n3\r\n4\r\n5"), "\r1\r2\r3\r4\r5");
    EXPECT_EQ(MergePreview("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7"), "\r1\r2\r3\r4\r5\r（省略）");
    EXPECT_EQ(MergePreview(""), "");
}

TEST(MergePreview, QuestionInsertsThePreviewAsItIs) {
    EXPECT_EQ(MergeQuestion("買い物"), "このメモに合成しますか？\n\n\r買い物");
    // Percent signs in a memo must come through unchanged, so the text may not be used as a format
    // string.
    EXPECT_EQ(MergeQuestion("100%1 %s"), "このメモに合成しますか？\n\n\r100%1 %s");
}

TEST(MergeTargets, OverlappingVisibleMemosWithTextInListOrder) {
    const CRect dragged{100, 100, 200, 200};
    const std::vector<CMergeCandidate> memos = {
        Memo(true, true, CRect{150, 150, 250, 250}),   // B
        Memo(true, false, CRect{100, 100, 200, 200}),  // hidden
        Memo(true, true, dragged),                     // the dragged memo
        Memo(false, true, CRect{120, 120, 130, 130}),  // no text
        Memo(true, true, CRect{200, 100, 300, 200}),   // only touches
        Memo(true, true, CRect{0, 0, 101, 101}),       // C
    };
    // Right and bottom edges do not belong to a rectangle. A memo starting at x = 200 therefore
    // shares nothing with the dragged one ending there, while C, which ends at 101, shares the
    // single point (100, 100).
    EXPECT_EQ(MergeTargets(memos, 2), (std::vector<size_t>{0, 5}));
    // Position 9 is beyond the six memos and gives an empty list.
    EXPECT_EQ(MergeTargets(memos, 9), std::vector<size_t>{});
    std::vector<CMergeCandidate> emptyDragged = memos;
    emptyDragged[2].textEmpty = true;
    EXPECT_EQ(MergeTargets(emptyDragged, 2), std::vector<size_t>{});
}

TEST(Duplicate, CopyIsUnpinnedInTheDisplayGroupAndSizedLikeTheWindow) {
    CMemoData source;
    source.text = "元";
    source.imageFile = "D:\\pics\\a.bmp";
    source.textColor = 0x123456;
    source.pinned = 1;
    source.group = 1;
    source.placement = 1;
    source.updatedAt = CDateTime::FromParts(2020, 1, 1);
    const CDateTime now = CDateTime::FromParts(2024, 5, 6, 9, 7);
    CMemoData copy = DuplicateRecord(source, 3, now, 120, 40);
    EXPECT_EQ(copy.text, "元");
    EXPECT_EQ(copy.imageFile, "D:\\pics\\a.bmp");  // outside the picture folder: the same file
    EXPECT_EQ(copy.textColor, 0x123456u);
    EXPECT_EQ(copy.placement, 1);
    EXPECT_EQ(copy.pinned, 0);
    EXPECT_EQ(copy.group, 3);
    EXPECT_EQ(copy.updatedAt, now);
    EXPECT_EQ(copy.requestedWidth, 120);
    EXPECT_EQ(copy.requestedHeight, 40);
    EXPECT_EQ(DuplicateRecord(source, 0, now, 1, 1).group, 0);
    // A group number outside the valid range falls back to 0, not to the group of the source,
    // which is 1.
    EXPECT_EQ(DuplicateRecord(source, 8, now, 1, 1).group, 0);
}

}  // namespace
