/*
 * Checks the rules for noticing that another program or PC has changed a data file, and for what
 * to do then. A stamp holds the size, time and content hash of a file as last seen; MayDiffer is
 * the cheap look that decides whether a read is worth it, and CompareStamps classifies what the
 * read found. StepToFollow and MustMergeOrKeep turn that class into an action, and
 * ConflictCopyName names the file in which a losing version is kept.
 */
#include "store/sync_rules.h"

#include <gtest/gtest.h>

namespace {

CFileStamp Stamp(const std::string& content, uint64_t time) {
    return StampOf(content, time);
}

TEST(FileStamps, TheContentDecidesAndTheTimeTellsARewrite) {
    // A default stamp means that there is no file.
    const CFileStamp none;
    // The time 0 means that no reliable time is known. It does not match 100, so equal content
    // gives touched, while different content gives changed even when size and time agree.
    const CFileStamp known = Stamp("memos of this PC", 100);
    const struct {
        const char* what;
        CFileStamp now;
        EFileChange change;
    } cases[] = {
        {"as it was", known, EFileChange::same},
        {"the same bytes written again", Stamp("memos of this PC", 200), EFileChange::touched},
        {"same size and time, other content", Stamp("memos of that PC", 100), EFileChange::changed},
        {"other size", Stamp("memos of this PC and more", 100), EFileChange::changed},
        {"deleted", none, EFileChange::gone},
        {"read while it was written (no sure time)", Stamp("memos of this PC", 0), EFileChange::touched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CompareStamps(known, c.now), c.change);
    }
    // Two absent files count as the same; a file that appears where none was known counts as
    // changed, not as touched.
    EXPECT_EQ(CompareStamps(none, none), EFileChange::same);
    EXPECT_EQ(CompareStamps(none, known), EFileChange::changed);
    EXPECT_NE(ContentHash("memos of this PC"), ContentHash("memos of that PC"));
    EXPECT_EQ(ContentHash(""), 0x2D06800538D394C2ull);  // XXH3's own value for no bytes
}

TEST(FileStamps, TheLookWithoutReadingSeesSizeTimeAndExistence) {
    const CFileStamp known = Stamp("12345", 100);
    EXPECT_FALSE(MayDiffer(known, true, CFileInfo{5, 100}));  // same size and time: only a read tells
    EXPECT_TRUE(MayDiffer(known, true, CFileInfo{6, 100}));
    EXPECT_TRUE(MayDiffer(known, true, CFileInfo{5, 101}));
    EXPECT_TRUE(MayDiffer(known, false, CFileInfo{}));
    EXPECT_TRUE(MayDiffer(CFileStamp(), true, CFileInfo{5, 100}));
    EXPECT_FALSE(MayDiffer(CFileStamp(), false, CFileInfo{}));
    // Both times are 0 and the size is equal, but an unsure time proves nothing, so the file has
    // to be read.
    EXPECT_TRUE(MayDiffer(Stamp("12345", 0), true, CFileInfo{5, 0}));
}

// The two answers serve different moments. With a change of ours pending, an outside change is not
// reloaded, because that would drop our change, but mergeOrKeep is still true, so the coming save
// must not simply overwrite the file. A file that is gone calls for neither.
TEST(SyncRules, AnOutsideChangeIsReloadedOnlyWhileNoChangeOfOursWaits) {
    const struct {
        EFileChange change;
        bool pending;
        EFollowStep step;
        bool mergeOrKeep;
    } cases[] = {
        {EFileChange::same, false, EFollowStep::nothing, false},
        {EFileChange::same, true, EFollowStep::nothing, false},
        {EFileChange::touched, false, EFollowStep::remember, false},
        {EFileChange::touched, true, EFollowStep::remember, false},
        {EFileChange::changed, false, EFollowStep::reload, true},
        {EFileChange::changed, true, EFollowStep::nothing, true},
        {EFileChange::gone, false, EFollowStep::nothing, false},
        {EFileChange::gone, true, EFollowStep::nothing, false},
    };
    for (const auto& c : cases) {
        // Doubling the change and adding the flag gives each pair its own number in the trace.
        SCOPED_TRACE(static_cast<int>(c.change) * 2 + c.pending);
        EXPECT_EQ(StepToFollow(c.change, c.pending), c.step);
        EXPECT_EQ(MustMergeOrKeep(c.change), c.mergeOrKeep);
    }
}

TEST(SyncRules, ConflictCopiesAreNamedByTheMomentBesideTheFile) {
    const CDateTime now = CDateTime::FromParts(2027, 3, 9, 7, 5, 4);
    // The number counts attempts within the same second: 1 adds nothing to the name, and from 2 on
    // it is appended, so a second copy does not replace the first. The extension stays at the end.
    EXPECT_EQ(ConflictCopyName("C:\\Tacknote\\Tacknote.tnd", now, 1),
              "C:\\Tacknote\\Tacknote.conflict-20270309-070504.tnd");
    EXPECT_EQ(ConflictCopyName("C:\\Tacknote\\Tacknote.stl", now, 2),
              "C:\\Tacknote\\Tacknote.conflict-20270309-070504-2.stl");
    // A folder whose name ends in the trail byte 0x5C (表) stays whole.
    EXPECT_EQ(ConflictCopyName("D:\\\x95\x5C\\Tacknote.tnd", now, 1),
              "D:\\\x95\x5C\\Tacknote.conflict-20270309-070504.tnd");
    EXPECT_EQ(ConflictCopyName("/sync/Tacknote.tnd", CDateTime::FromParts(2026, 12, 31, 23, 59, 59), 12),
              "/sync/Tacknote.conflict-20261231-235959-12.tnd");
}

}  // namespace
