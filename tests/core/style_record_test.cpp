/*
 * Covers the stored form of a memo style, the list that holds styles and the copying of looks
 * between styles and memos. Hand-built bytes are loaded through ReadRecordList and written back
 * with EncodeRecordList, which ties the reader and the writer to the same layout. Older schemas
 * load with defaults for the fields they lack and are saved as schema 3. The transfer tests start
 * from one memo with unusual values and check which fields each route carries over and which it
 * leaves out.
 */
#include "records/style_record.h"

#include <gtest/gtest.h>

#include "records/memory_stream.h"
#include "records/record_list.h"
#include "records/style_list.h"
#include "records/style_transfer.h"
#include "tests/support/archive_failure.h"
#include "tests/support/byte_builder.h"

namespace {

// The order of these calls is the file layout, so it must match the reader field by field. Each
// later schema only appends: 2 adds the image path and 3 the line spacing, which makes the bytes
// of schema 1 a prefix of the others.
std::string StyleFields(int schema) {
    CBytes b;
    b.U32(0x00112233).U32(0x00C0FFEE);  // textColor, backColor
    b.I32(2).I32(6);                    // margins block
    b.I32(7).I32(1);                    // frameKind, textEffect
    b.Str("ﾃﾞﾌｫﾙﾄ").Str("{{%H:%M}}@");
    b.Font(-12, 400, 128, "メイリオ");
    if (schema >= 2) b.Str("%EXEDIR%PICT\\ms000002.bmp");
    if (schema >= 3) b.I32(4);
    return b;
}

std::vector<CStyle> Load(const std::string& bytes) {
    CMemoryStream in(bytes);
    return ReadRecordList<CStyle>(in);
}

std::string Save(const std::vector<CStyle>& styles) {
    return EncodeRecordList(styles);
}

TEST(StyleRecord, EachSchemaLoadsAndSavesAsSchema3) {
    for (int schema : {1, 2, 3}) {
        // A record list starts with a 16-bit count, then the class header with schema and name,
        // then the fields of the record.
        std::string file = CBytes().U16(1).NewClass(schema, "CStyle").Raw(StyleFields(schema));
        std::vector<CStyle> styles = Load(file);
        ASSERT_EQ(styles.size(), 1u);
        const CStyle& s = styles[0];
        EXPECT_EQ(s.textColor, 0x00112233u);
        EXPECT_EQ(s.backColor, 0x00C0FFEEu);
        EXPECT_EQ(s.marginX, 2);
        EXPECT_EQ(s.marginY, 6);
        EXPECT_EQ(s.frameKind, 7);
        EXPECT_EQ(s.textEffect, 1);
        EXPECT_EQ(s.name, "ﾃﾞﾌｫﾙﾄ");
        EXPECT_EQ(s.templateText, "{{%H:%M}}@");
        EXPECT_EQ(s.font.height, -12);
        EXPECT_STREQ(s.font.faceName, "メイリオ");
        EXPECT_EQ(s.imageFile, schema >= 2 ? "%EXEDIR%PICT\\ms000002.bmp" : "") << schema;
        EXPECT_EQ(s.lineSpacing, schema >= 3 ? 4 : 0) << schema;

        std::string saved = Save(styles);
        // Only schema 3 can come back byte for byte; files of schema 1 and 2 grow by the fields
        // they lacked.
        if (schema == 3) {
            EXPECT_EQ(Hex(saved), Hex(file));
        }
        // Low byte first: a count of 1, the FF FF mark that announces a new class, and schema 3
        // whatever schema was loaded.
        EXPECT_EQ(Hex(saved.substr(0, 6)), "01 00 FF FF 03 00");
        EXPECT_EQ(Load(saved)[0], s);
    }
}

TEST(StyleRecord, UnknownSchemaAndForeignClassFail) {
    // The class name outranks the schema: the last case has a foreign class and the unsupported
    // number 4 as well, yet badClass is reported. Both ends of the schema range are tried, 0 just
    // below and 4 just above. The fields after the header are well formed for schema 3, so only
    // the number can cause the failure.
    struct Case {
        std::string file;
        EArchiveError cause;
    } cases[] = {
        {CBytes().U16(1).NewClass(4, "CStyle").Raw(StyleFields(3)), EArchiveError::unsupportedSchema},
        {CBytes().U16(1).NewClass(0, "CStyle").Raw(StyleFields(3)), EArchiveError::unsupportedSchema},
        {CBytes().U16(1).NewClass(4, "CMemoWnd").Raw(std::string(300, '\0')), EArchiveError::badClass},
    };
    for (const Case& c : cases) EXPECT_EQ(ArchiveFailureOf([&] { Load(c.file); }), c.cause);
}

TEST(StyleList, DefaultStandsInForAnEmptyList) {
    CStyleList list;
    // Head gives a usable style even when nothing is stored, so a caller need not check for an
    // empty list first.
    CStyle head = list.Head();
    EXPECT_EQ(head.name, "ﾃﾞﾌｫﾙﾄ");
    EXPECT_EQ(head.textColor, 0x000000u);
    EXPECT_EQ(head.backColor, 0x808080u);
    EXPECT_EQ(head.frameKind, 1);
    EXPECT_EQ(head.marginX, 1);
    EXPECT_EQ(head.marginY, 1);
    EXPECT_EQ(head.font.height, -15);
    EXPECT_EQ(head.font.charSet, 128);
    EXPECT_STREQ(head.font.faceName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(head.font.weight, 0);
    EXPECT_TRUE(list.IsEmpty());  // never added to the list
}

TEST(StyleList, AddRemoveAndMove) {
    CStyleList list;
    CStyle a, b, c;
    a.name = "a", b.name = "b", c.name = "c";
    list.Add(a, false);
    list.Add(b, false);
    // The flag true puts the style at the front, which also makes it the head; false appends. That
    // turns a, b, c into "cab".
    list.Add(c, true);
    auto names = [&] {
        std::string s;
        for (const CStyle& st : list.Styles()) s += st.name;
        return s;
    };
    EXPECT_EQ(names(), "cab");
    EXPECT_EQ(list.Head().name, "c");
    EXPECT_TRUE(list.MoveDown(0));
    EXPECT_EQ(names(), "acb");
    // Moving past either end returns false and leaves the order as it was, as the "abc" after the
    // next successful move shows.
    EXPECT_FALSE(list.MoveDown(2));
    EXPECT_FALSE(list.MoveUp(0));
    EXPECT_TRUE(list.MoveUp(2));
    EXPECT_EQ(names(), "abc");
    list.Remove(1);
    // Two styles are left by now, so index 7 is out of range and the call must change nothing.
    list.Remove(7);
    EXPECT_EQ(names(), "ac");
}

// The numbers differ from the defaults and from each other, so a field that is skipped or copied
// into the wrong place shows up in the comparisons.
CMemoData LookedMemo() {
    CMemoData memo;
    memo.textColor = 0x123456;
    memo.backColor = 0x654321;
    memo.font.height = -20;
    memo.font.SetFaceName("ＭＳ 明朝");
    memo.marginX = 3;
    memo.marginY = 4;
    memo.frameKind = 9;
    memo.textEffect = 2;
    memo.imageFile = "C:\\pic.bmp";
    memo.lineSpacing = 5;
    memo.text = "memo text";
    return memo;
}

TEST(StyleTransfer, SaveAsStyleKeepsLineSpacingAndPath) {
    CStyle style = StyleFromMemo(LookedMemo(), "青");
    EXPECT_EQ(style.name, "青");
    // The memo's text is not taken as the template; a style made from a memo starts with none.
    EXPECT_EQ(style.templateText, "");
    EXPECT_EQ(style.lineSpacing, 5);
    EXPECT_EQ(style.imageFile, "C:\\pic.bmp");
    EXPECT_EQ(style.frameKind, 9);
    EXPECT_STREQ(style.font.faceName, "ＭＳ 明朝");
}

TEST(StyleTransfer, CopyAndPasteLeaveLineSpacingAlone) {
    CStyleClipboard clipboard;
    EXPECT_FALSE(clipboard.HasStyle());
    clipboard.Set(CopiedStyle(LookedMemo()));
    EXPECT_TRUE(clipboard.HasStyle());
    // The memo has a line spacing of 5, but the copy route drops it, unlike saving as a style
    // above.
    EXPECT_EQ(clipboard.Style().lineSpacing, 0);
    EXPECT_EQ(clipboard.Style().name, "");

    CMemoData target;
    target.text = "keep";
    // The image path comes from the argument, not from the clipboard's style, so the target ends
    // up with copy.bmp while the copied memo had pic.bmp.
    ApplyPastedStyle(clipboard.Style(), "C:\\copy.bmp", target);
    EXPECT_EQ(target.lineSpacing, 0);
    EXPECT_EQ(target.text, "keep");
    EXPECT_EQ(target.textColor, 0x123456u);
    EXPECT_EQ(target.backColor, 0x654321u);
    EXPECT_EQ(target.marginX, 3);
    EXPECT_EQ(target.marginY, 4);
    EXPECT_EQ(target.frameKind, 9);
    EXPECT_EQ(target.textEffect, 2);
    EXPECT_EQ(target.font, LookedMemo().font);
    EXPECT_EQ(target.imageFile, "C:\\copy.bmp");
}

}  // namespace
