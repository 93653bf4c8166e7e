// A picture that could not be read at the start: the memo shows the
// stand-in, and is saved as it was read until the user changes what the
// stand-in changed.
#include "memowindow/picture_hold.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

CMemoFields AsRead() {
    CMemoFields memo;
    memo.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    memo.text = "説明";
    memo.showComment = 0;
    memo.sizeMode = size_mode::kFitPicture;
    return memo;
}

// What the memo shows instead, the way a missing picture is shown.
CMemoFields StandIn() {
    CMemoFields memo = AsRead();
    memo.imageFile.clear();
    memo.showComment = 1;
    memo.sizeMode = size_mode::kFitText;
    return memo;
}

TEST(PictureHold, NothingIsHeldUnlessAsked) {
    CPictureHold hold;
    EXPECT_FALSE(hold.Holding());
    EXPECT_FALSE(hold.Applies(StandIn()));
}

TEST(PictureHold, TheRecordIsSavedAsReadWhileTheStandInIsUntouched) {
    CPictureHold hold;
    hold.Hold(AsRead(), StandIn());
    CMemoFields memo = StandIn();
    memo.pinned = 1;  // not one of the stand-in's fields
    memo.windowRect = CRect{1, 2, 3, 4};
    ASSERT_TRUE(hold.Applies(memo));
    hold.Restore(memo);
    EXPECT_EQ(memo.imageFile, AsRead().imageFile);
    EXPECT_EQ(memo.text, "説明");
    EXPECT_EQ(memo.showComment, 0);
    EXPECT_EQ(memo.sizeMode, size_mode::kFitPicture);
    EXPECT_EQ(memo.pinned, 1);
    EXPECT_EQ(memo.windowRect, (CRect{1, 2, 3, 4}));
}

TEST(PictureHold, WhatTheUserChangesIsSavedAsItIs) {
    const struct {
        const char* what;
        std::function<void(CMemoFields&)> change;
    } changes[] = {
        {"a new picture", [](CMemoFields& m) { m.imageFile = "C:\\other.bmp"; }},
        {"an edited text", [](CMemoFields& m) { m.text = "書き直し"; }},
        {"the comment hidden", [](CMemoFields& m) { m.showComment = 0; }},
        {"another size mode", [](CMemoFields& m) { m.sizeMode = size_mode::kManual; }},
    };
    CPictureHold hold;
    hold.Hold(AsRead(), StandIn());
    for (const auto& c : changes) {
        CMemoFields memo = StandIn();
        c.change(memo);
        EXPECT_FALSE(hold.Applies(memo)) << c.what;
    }
}

}  // namespace
