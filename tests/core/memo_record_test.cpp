/*
 * Checks how memo records are read from bytes and written back. The tests build files by hand with
 * CBytes, using MemoFields for the part of a record that depends on the schema, then load them and
 * compare fields, the error or the bytes saved again. Schemas 1 to 4 can be read, and saving gives
 * schema 4 whichever of them was loaded. One bad record fails the whole load.
 */
#include "records/memo_record.h"

#include <gtest/gtest.h>

#include "records/memory_stream.h"
#include "records/record_list.h"
#include "tests/support/archive_failure.h"
#include "tests/support/byte_builder.h"

namespace {

// Stored with status 0, this value reads back as a date for which IsNoAlarm() is true.
const double kNoAlarm = -657434.0;

// The fields of a memo record up to the font, as a given schema lays them
// out; `secret` is written only by schemas 1 and 2.
std::string MemoFields(int schema, const std::string& text, int32_t secretOrGroup, int32_t pinned = 1) {
    CBytes b;
    b.I32(10).I32(20).I32(210).I32(120);  // windowRect
    b.U32(0x000000FF).U32(0x0080FFFF);    // textColor, backColor
    b.Str("%EXEDIR%PICT\\ms000001.bmp");
    if (schema >= 2) b.Str("C:\\v.wav").Str("C:\\表\\link.txt");
    b.Str(text);
    if (schema >= 4) b.Str("12").I32(3);  // checkMarks, lineSpacing
    b.Font(-15, 700, 128, "ＭＳ Ｐゴシック");
    b.I32(pinned);
    if (schema <= 2) b.I32(secretOrGroup);  // secret flag
    b.I32(0).I32(1);                        // transparent, showComment
    b.I32(4).I32(5);                        // margins block
    b.I32(11);                              // frameKind
    // Runs exactly when the secret flag above was not written, so secretOrGroup goes out once per
    // record: right after pinned in schemas 1 and 2, after frameKind in schemas 3 and 4.
    if (schema >= 3) b.I32(secretOrGroup);  // group
    b.I32(1).I32(2).I32(2);                 // sizeMode, placement, textEffect
    // Each date is a status followed by a value, in the order alarmTime, alarmCheckedAt,
    // updatedAt. Status 2 loads as a null date.
    b.Date(0, 37615.75).Date(0, kNoAlarm).Date(2, 0.0);
    return b;
}

std::vector<CMemoData> Load(const std::string& bytes) {
    CMemoryStream in(bytes);
    return ReadRecordList<CMemoData>(in);
}

std::string Save(const std::vector<CMemoData>& memos) {
    return EncodeRecordList(memos);
}

// The load is passed as a callable so that ArchiveFailureOf can run it and return the error it
// ends with.
EArchiveError LoadFailure(const std::string& bytes) {
    return ArchiveFailureOf([&] { Load(bytes); });
}

// The count comes first, then a class header with schema and name before the first memo. The tag
// 0x8001 refers back to that class: the high bit marks a reference and 1 is the index. The second
// memo therefore has no schema or name of its own.
std::string TwoMemoFile() {
    return CBytes()
        .U16(2)
        .NewClass(4, "CMemoWnd")
        .Raw(MemoFields(4, "こんにちは\r\n表示", 3))
        .U16(0x8001)
        .Raw(MemoFields(4, "", 0));
}

TEST(MemoRecord, TwoMemoSchema4FileLoadsAndSavesByteForByte) {
    const std::string file = TwoMemoFile();
    std::vector<CMemoData> memos = Load(file);
    // Stops the test on a wrong count, since the indexing below would run past the end of the
    // vector.
    ASSERT_EQ(memos.size(), 2u);
    const CMemoData& m = memos[0];
    EXPECT_EQ(m.windowRect, (CRect{10, 20, 210, 120}));
    EXPECT_EQ(m.textColor, 0x000000FFu);
    EXPECT_EQ(m.backColor, 0x0080FFFFu);
    EXPECT_EQ(m.imageFile, "%EXEDIR%PICT\\ms000001.bmp");
    EXPECT_EQ(m.voiceFile, "C:\\v.wav");
    EXPECT_EQ(m.linkFile, "C:\\表\\link.txt");
    EXPECT_EQ(m.text, "こんにちは\r\n表示");
    EXPECT_EQ(m.checkMarks, "12");
    EXPECT_EQ(m.lineSpacing, 3);
    EXPECT_EQ(m.font.height, -15);
    EXPECT_EQ(m.font.weight, 700);
    EXPECT_EQ(m.font.charSet, 128);
    EXPECT_STREQ(m.font.faceName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(m.pinned, 1);
    EXPECT_EQ(m.transparent, 0);
    EXPECT_EQ(m.showComment, 1);
    EXPECT_EQ(m.marginX, 4);
    EXPECT_EQ(m.marginY, 5);
    EXPECT_EQ(m.frameKind, 11);
    EXPECT_EQ(m.group, 3);
    EXPECT_EQ(m.sizeMode, 1);
    EXPECT_EQ(m.placement, 2);
    EXPECT_EQ(m.textEffect, 2);
    EXPECT_EQ(m.alarmTime, CDateTime(37615.75));
    EXPECT_TRUE(m.alarmCheckedAt.IsNoAlarm());
    EXPECT_EQ(m.updatedAt, CDateTime(0.0, CDateTime::EStatus::null));
    EXPECT_EQ(memos[1].text, "");
    EXPECT_EQ(memos[1].group, 0);

    // Equal bytes alone would not reveal two fields swapped in both reading and writing, which is
    // why each field is checked first.
    EXPECT_EQ(Hex(Save(memos)), Hex(file));
}

// Schemas 1 and 2 hold a secret flag where later ones have a group: 0 loads as group 2 and a
// nonzero flag, here 5, as group 1. Schema 3 already stores the group, so 4 stays 4. Schema 1 has
// no voice or link file, and both load empty.
TEST(MemoRecord, OlderSchemasLoadAndSaveAsSchema4) {
    struct Case {
        int schema;
        int32_t flagOrGroup;
        int32_t group;
        bool hasFiles;
    } cases[] = {
        {3, 4, 4, true}, {2, 0, 2, true}, {2, 5, 1, true}, {1, 0, 2, false}, {1, 5, 1, false},
    };
    for (const Case& c : cases) {
        std::string file =
            CBytes().U16(1).NewClass(c.schema, "CMemoWnd").Raw(MemoFields(c.schema, "abc", c.flagOrGroup));
        std::vector<CMemoData> memos = Load(file);
        ASSERT_EQ(memos.size(), 1u) << c.schema;
        const CMemoData& m = memos[0];
        EXPECT_EQ(m.group, c.group) << c.schema;
        EXPECT_EQ(m.checkMarks, "") << c.schema;
        EXPECT_EQ(m.lineSpacing, 0) << c.schema;
        EXPECT_EQ(m.voiceFile, c.hasFiles ? "C:\\v.wav" : "") << c.schema;
        EXPECT_EQ(m.linkFile, c.hasFiles ? "C:\\表\\link.txt" : "") << c.schema;
        EXPECT_EQ(m.text, "abc");
        EXPECT_EQ(m.frameKind, 11);
        EXPECT_EQ(m.textEffect, 2);
        EXPECT_EQ(m.alarmTime, CDateTime(37615.75));

        // Saved back as schema 4 with empty check marks and spacing 0.
        CMemoData expected = m;
        std::string saved = Save({m});
        // The count 1, the new class tag FFFF and the schema 4, each as two bytes with the low
        // byte first.
        EXPECT_EQ(Hex(saved.substr(0, 6)), "01 00 FF FF 04 00");
        std::vector<CMemoData> again = Load(saved);
        EXPECT_EQ(again[0].group, c.group);
        // A second round trip must change nothing, which shows that the old flag is converted once
        // and not again.
        EXPECT_EQ(Save(again), saved);
    }
}

// The values 0 and 5 lie just outside the known range, and 0xFFFF is the largest the two-byte
// field can hold. The fields that follow are valid for schema 4, so the number alone causes the
// failure.
TEST(MemoRecord, UnknownSchemasFailTheWholeFile) {
    for (int schema : {0, 5, 0xFFFF}) {
        std::string file = CBytes().U16(1).NewClass(schema, "CMemoWnd").Raw(MemoFields(4, "a", 0));
        EXPECT_EQ(LoadFailure(file), EArchiveError::unsupportedSchema) << schema;
    }
    // A good record first does not save the file.
    std::string file = CBytes()
                           .U16(2)
                           .NewClass(4, "CMemoWnd")
                           .Raw(MemoFields(4, "a", 0))
                           .NewClass(5, "CMemoWnd")
                           .Raw(MemoFields(4, "b", 0));
    EXPECT_EQ(LoadFailure(file), EArchiveError::unsupportedSchema);
}

TEST(MemoRecord, AStyleInTheMemoFileIsABadClass) {
    // Schema 3 is one that memos accept, so it is the name that gets refused. The 200 zero bytes
    // keep the input from running out first.
    EXPECT_EQ(LoadFailure(CBytes().U16(1).NewClass(3, "CStyle").Raw(std::string(200, '\0'))), EArchiveError::badClass);
}

TEST(MemoRecord, CutAtEveryOffsetFails) {
    const std::string file = TwoMemoFile();
    // Bytes 8 to 15 hold the class name; a name cut short is a bad class.
    for (size_t cut = 0; cut < file.size(); ++cut) {
        // Count, tag, schema and name length take 2 bytes each, so the eight letters of CMemoWnd
        // begin at offset 8. The cuts also run through the second memo, where a complete first
        // record must not hide the error.
        EArchiveError expected = cut >= 8 && cut < 16 ? EArchiveError::badClass : EArchiveError::endOfFile;
        EXPECT_EQ(LoadFailure(file.substr(0, cut)), expected) << "cut at " << cut;
    }
}

// The last argument is pinned: a stored 5 must load as 1, so code that compares the field with 1
// still works.
TEST(MemoRecord, BooleansReadAsZeroOrOne) {
    std::vector<CMemoData> memos = Load(CBytes().U16(1).NewClass(4, "CMemoWnd").Raw(MemoFields(4, "", 0, 5)));
    EXPECT_EQ(memos[0].pinned, 1);
    memos = Load(CBytes().U16(1).NewClass(4, "CMemoWnd").Raw(MemoFields(4, "", 0, 0)));
    EXPECT_EQ(memos[0].pinned, 0);
}

TEST(MemoRecord, FaceNameWithoutNulEndsAtByte31) {
    CMemoData memo;
    std::string file = Save({memo});
    // Offset 77 is the sum of count, tag and schema (6), the class name with its length (10), the
    // rectangle (16), two colours (8), five empty strings of one length byte each (5), the line
    // spacing (4) and the font's numbers before the face name (28).
    size_t faceAt = 6 + 10 + 16 + 8 + 5 + 4 + 28;
    // Overwrites all 32 bytes including the ending NUL, so a reader that looked for it would run
    // on past the field.
    for (size_t i = 0; i < 32; ++i) file[faceAt + i] = 'F';
    std::vector<CMemoData> memos = Load(file);
    EXPECT_EQ(std::string(memos[0].font.faceName), std::string(31, 'F'));
    // Written back with its NUL.
    EXPECT_EQ(Save(memos)[faceAt + 31], '\0');
}

}  // namespace
