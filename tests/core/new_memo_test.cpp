/*
 * Checks how a new memo's record is filled. PrepareNewMemo copies the style, sets the group, time
 * and text, and puts the wanted size into requestedWidth and requestedHeight; FinishNewMemo then
 * trims the texts and turns that size and the corner from NewMemoCorner into windowRect, so it has
 * to run second. UsableStylePicture works out beforehand whether the style's picture file is
 * there. Records with old contents are used to show what is reset and what is kept.
 */
#include "store/new_memo.h"

#include <gtest/gtest.h>

#include <limits>

#include "records/style_list.h"
#include "store/data_folder.h"
#include "store/posix/posix_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

// newX, newY and newHand keep the defaults of CNewMemoInput; tests that do not set them count on a
// fixed size of 200 by 50.
CNewMemoInput Input() {
    CNewMemoInput input;
    input.style = DefaultStyle();  // the style list is empty
    input.now = CDateTime::FromParts(2024, 5, 6, 9, 7);
    return input;
}

// A record left over from an earlier creation.
CMemoData UsedRecord() {
    // These values differ from those of a new memo, so a field that PrepareNewMemo does not reset
    // shows up.
    CMemoData record;
    record.voiceFile = "v.wav";
    record.linkFile = "l.exe";
    record.pinned = record.transparent = record.showComment = 1;
    record.placement = 2;
    record.alarmTime = CDateTime::FromParts(2030, 1, 1);
    record.alarmCheckedAt = CDateTime::FromParts(2029, 1, 1);
    record.checkMarks = "12";
    record.windowRect = CRect{1, 2, 3, 4};
    record.requestedWidth = 33;
    record.requestedHeight = 44;
    return record;
}

TEST(PrepareNewMemo, DefaultStyleFixedSizeTextMemo) {
    CNewMemoInput input = Input();
    input.displayGroup = 3;
    input.style.templateText = "{{%Y}} 予定";
    // The memo text comes from here and not from templateText, so the template must be expanded
    // before PrepareNewMemo is called.
    input.expandedTemplate = "2024 予定";
    CMemoData record = UsedRecord();
    PrepareNewMemo(record, input);
    FinishNewMemo(record, CNewMemoPlace{false, false, 768, 80, 80});

    EXPECT_EQ(record.textColor, 0x000000u);
    EXPECT_EQ(record.backColor, 0x808080u);
    EXPECT_EQ(record.frameKind, 1);
    EXPECT_EQ(record.marginX, 1);
    EXPECT_EQ(record.marginY, 1);
    EXPECT_EQ(record.font.height, -15);
    EXPECT_STREQ(record.font.faceName, "ＭＳ Ｐゴシック");
    // The corner (80, 80) comes from the place and the size from the record: 80 + 200 = 280 and 80
    // + 50 = 130.
    EXPECT_EQ(record.windowRect, (CRect{80, 80, 280, 130}));
    EXPECT_EQ(record.sizeMode, 0);
    EXPECT_EQ(record.group, 3);
    EXPECT_EQ(record.text, "2024 予定");
    EXPECT_EQ(record.updatedAt, input.now);
    EXPECT_TRUE(record.alarmTime.IsNoAlarm());
    EXPECT_TRUE(record.alarmCheckedAt.IsNoAlarm());
    EXPECT_EQ(record.voiceFile, "");
    EXPECT_EQ(record.linkFile, "");
    EXPECT_EQ(record.pinned + record.transparent + record.showComment + record.placement, 0);
    EXPECT_EQ(record.checkMarks, "12");  // never touched
}

TEST(PrepareNewMemo, StyleFieldsAreCopied) {
    CNewMemoInput input = Input();
    input.style.textColor = 0x0000FF;
    input.style.backColor = 0x00FFFF;
    // The two margins differ, so a mixed-up pair fails.
    input.style.marginX = 7;
    input.style.marginY = 9;
    input.style.frameKind = 17;
    input.style.textEffect = 2;
    input.style.lineSpacing = 5;
    CMemoData record;
    PrepareNewMemo(record, input);
    EXPECT_EQ(record.textColor, 0x0000FFu);
    EXPECT_EQ(record.backColor, 0x00FFFFu);
    EXPECT_EQ(record.marginX, 7);
    EXPECT_EQ(record.marginY, 9);
    EXPECT_EQ(record.frameKind, 17);
    EXPECT_EQ(record.textEffect, 2);
    EXPECT_EQ(record.lineSpacing, 5);
}

TEST(PrepareNewMemo, SizeRules) {
    struct Row {
        bool picture;
        int32_t newHand;
        int32_t sizeMode;
        int32_t width, height;
        const char* text;
    };
    // newHand 1 gives sizeMode 0 and the fixed size; 0 gives sizeMode 1 and leaves the 33 by 44 of
    // UsedRecord alone. A picture memo gets sizeMode 2, no text and its old requested size,
    // whatever newHand says.
    const Row rows[] = {
        {false, 1, 0, 200, 50, "tmpl"},
        {false, 0, 1, 33, 44, "tmpl"},
        {true, 1, 2, 33, 44, ""},
        {true, 0, 2, 33, 44, ""},
    };
    for (const Row& row : rows) {
        CNewMemoInput input = Input();
        input.expandedTemplate = "tmpl";
        input.picture = row.picture;
        input.newHand = row.newHand;
        CMemoData record = UsedRecord();
        PrepareNewMemo(record, input);
        EXPECT_EQ(record.sizeMode, row.sizeMode) << row.picture << row.newHand;
        EXPECT_EQ(record.requestedWidth, row.width) << row.picture << row.newHand;
        EXPECT_EQ(record.requestedHeight, row.height) << row.picture << row.newHand;
        EXPECT_EQ(record.text, row.text) << row.picture << row.newHand;
    }
}

TEST(PrepareNewMemo, FixedSizeIsNeverBelowTheSmallestMemo) {
    struct {
        // The limit of 12 applies to width and height separately: (11, 12) becomes 12 by 12, while
        // (13, 400) is kept. The lowest int32_t is written as a subtraction because 2147483648
        // does not fit in an int.
        int32_t newX, newY, width, height;
    } rows[] = {{0, -20, 12, 12}, {11, 12, 12, 12}, {13, 400, 13, 400}, {-2147483647 - 1, 5, 12, 12}};
    for (const auto& row : rows) {
        CNewMemoInput input = Input();
        input.newX = row.newX;
        input.newY = row.newY;
        CMemoData record;
        PrepareNewMemo(record, input);
        EXPECT_EQ(record.requestedWidth, row.width) << row.newX;
        EXPECT_EQ(record.requestedHeight, row.height) << row.newY;
    }
}

TEST(PrepareNewMemo, StylePictureOnlyWhenItExists) {
    CNewMemoInput input = Input();
    input.style.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    input.stylePicture = "C:\\Tacknote\\PICT\\ms000001.bmp";
    CMemoData record;
    record.imageFile = "old.bmp";
    input.stylePictureExists = false;
    // Without the file the old picture name is cleared, not kept. With it the record gets the full
    // path instead of the style's %EXEDIR% form.
    PrepareNewMemo(record, input);
    EXPECT_EQ(record.imageFile, "");
    input.stylePictureExists = true;
    PrepareNewMemo(record, input);
    EXPECT_EQ(record.imageFile, "C:\\Tacknote\\PICT\\ms000001.bmp");
}

TEST(PrepareNewMemo, GroupIsTheDisplayGroup) {
    // Values outside the groups, here 5 and -3, fall back to group 0.
    const int rows[][2] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 0}, {-3, 0}};
    for (const auto& row : rows) {
        CNewMemoInput input = Input();
        input.displayGroup = row[0];
        CMemoData record;
        PrepareNewMemo(record, input);
        EXPECT_EQ(record.group, row[1]) << row[0];
    }
}

TEST(CreateMemo, CornerForNewMemos) {
    struct Row {
        bool sortNew, anyFree;
        CPoint corner;
    };
    // Both flags must be true for the corner at x = 0 with the third value as y; otherwise the
    // given position (80, 90) is used.
    const Row rows[] = {
        {true, true, CPoint{0, 1080}},
        {true, false, CPoint{80, 90}},
        {false, true, CPoint{80, 90}},
        {false, false, CPoint{80, 90}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NewMemoCorner(CNewMemoPlace{row.sortNew, row.anyFree, 1080, 80, 90}), row.corner)
            << row.sortNew << row.anyFree;
}

TEST(CreateMemo, TrailingWhiteSpaceIsTrimmed) {
    CMemoData record;
    record.text = "abc\r\n\r\n   ";
    record.imageFile = "C:\\a.bmp \t";
    record.requestedWidth = 10;
    record.requestedHeight = 20;
    // Line ends, spaces and tabs are cut from the end. Both flags are true, so the corner is (0,
    // 600) and the position (80, 80) goes unused.
    FinishNewMemo(record, CNewMemoPlace{true, true, 600, 80, 80});
    EXPECT_EQ(record.text, "abc");
    EXPECT_EQ(record.imageFile, "C:\\a.bmp");
    EXPECT_EQ(record.windowRect, (CRect{0, 600, 10, 620}));
}

TEST(CreateMemo, HugePositionDoesNotOverflow) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    CMemoData record;
    record.requestedWidth = 200;
    record.requestedHeight = 50;
    FinishNewMemo(record, CNewMemoPlace{false, false, 0, max - 10, max});
    // The right edge would be max - 10 + 200, past the end of int32_t, and is held at max. The
    // corner stays where it is, so the memo ends up 10 wide and 0 high.
    EXPECT_EQ(record.windowRect, (CRect{max - 10, max, max, max}));
}

}  // namespace

TEST(UsableStylePicture, AStylePictureIsNamedWhereItIsOnlyWhenTheFileExists) {
    CTempDir dir;
    // Two bytes are no complete bitmap, but they are enough here because the file just has to
    // exist.
    WriteFileBytes(dir.File("there.bmp"), "BM");
    CPosixFileSystem files;
    const CDataFolder data(dir.Path());
    CStyle style;
    EXPECT_EQ(UsableStylePicture(files, data, style), "");
    style.imageFile = "%EXEDIR%there.bmp";
    // %EXEDIR% stands for the data folder including its separator, so the file name follows it
    // directly.
    EXPECT_EQ(UsableStylePicture(files, data, style), dir.File("there.bmp"));
    style.imageFile = dir.File("there.bmp");
    EXPECT_EQ(UsableStylePicture(files, data, style), dir.File("there.bmp"));
    style.imageFile = "%EXEDIR%gone.bmp";
    EXPECT_EQ(UsableStylePicture(files, data, style), "");
}
