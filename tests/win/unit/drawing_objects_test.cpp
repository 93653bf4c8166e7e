// The brushes and fonts the memo windows share: one for each look in use,
// gone with its last user.
#include "memo_window_test.h"
#include "memowindow/win/drawing_objects.h"

namespace {

using kit::PlainMemo;

// The braces zero the fields that are not set here, so two calls with the same height and face
// describe the same font byte for byte.
LOGFONTA Font(LONG height, const char* face) {
    LOGFONTA f{};
    f.lfHeight = height;
    f.lfCharSet = SHIFTJIS_CHARSET;
    // At most 31 bytes are copied into the 32-byte field; the last one stays zero from the
    // initialisation and ends a name that is too long.
    std::strncpy(f.lfFaceName, face, sizeof f.lfFaceName - 1);
    return f;
}

TEST(DrawingObjects, OneObjectForEachLookDeletedWithItsLastUser) {
    CDrawingObjects objects;
    CDrawingObjects::CBrushRef red = objects.Brush(RGB(255, 0, 0));
    CDrawingObjects::CBrushRef red2 = objects.Brush(RGB(255, 0, 0));
    const CDrawingObjects::CBrushRef blue = objects.Brush(RGB(0, 0, 255));
    ASSERT_NE(red.Get(), nullptr);
    EXPECT_EQ(red.Get(), red2.Get());
    EXPECT_NE(red.Get(), blue.Get());
    EXPECT_EQ(objects.BrushCount(), 2u);
    // The bare handle is kept because both references are emptied below, and the system must still
    // be asked about the brush afterwards.
    const HBRUSH redHandle = red.Get();
    // Assigning an empty reference gives up one use; the brush must live on because red2 still
    // holds it.
    red = CDrawingObjects::CBrushRef();
    EXPECT_EQ(::GetObjectType(redHandle), static_cast<DWORD>(OBJ_BRUSH)) << "one user is left";
    red2 = CDrawingObjects::CBrushRef();
    EXPECT_EQ(::GetObjectType(redHandle), 0u) << "deleted with the last user";
    EXPECT_EQ(objects.BrushCount(), 1u);

    LOGFONTA face = Font(-15, "ＭＳ Ｐゴシック");
    const CDrawingObjects::CFontRef a = objects.Font(face);
    // What follows the end of the face name is not part of the font.
    face.lfFaceName[sizeof face.lfFaceName - 1] = 'x';
    // The name is shorter than the field, so the 'x' set above stands behind its terminator. A
    // lookup that compared the whole array would make a second font here.
    const CDrawingObjects::CFontRef same = objects.Font(face);
    const CDrawingObjects::CFontRef taller = objects.Font(Font(-16, "ＭＳ Ｐゴシック"));
    const CDrawingObjects::CFontRef other = objects.Font(Font(-15, "ＭＳ 明朝"));
    ASSERT_NE(a.Get(), nullptr);
    EXPECT_EQ(a.Get(), same.Get());
    EXPECT_NE(a.Get(), taller.Get());
    EXPECT_NE(a.Get(), other.Get());
    // Four requests leave three fonts: a and same share one, and the other height and the other
    // face have their own.
    EXPECT_EQ(objects.FontCount(), 3u);
}

TEST(DrawingObjects, LooksThatComeAndGoLeaveOnlyTheOnesInUse) {
    CDrawingObjects objects;
    const CDrawingObjects::CBrushRef kept = objects.Brush(RGB(1, 2, 3));
    // Each returned reference is a temporary that dies at the end of its statement, so no brush
    // outlives its pass. The two parts of i keep the 500 colours distinct: 300 gives RGB(44, 1,
    // 9).
    for (int i = 0; i < 500; ++i) objects.Brush(RGB(i % 256, i / 256, 9));
    EXPECT_EQ(objects.BrushCount(), 1u);
    EXPECT_EQ(objects.Brush(RGB(1, 2, 3)).Get(), kept.Get());
}

class DrawingObjectsTest : public CMemoWindowTest {};

TEST_F(DrawingObjectsTest, MemosOfOneLookShareTheirBrushAndFontUntilOneChanges) {
    CMemoData look = PlainMemo(CRect{100, 100, 200, 150}, "one");
    look.backColor = RGB(0xF0, 0xE0, 0x80);
    CMemoWnd& first = AddMemo(look);
    CMemoWnd& second = AddMemo(look);
    CMemoData other = look;
    other.backColor = RGB(0x80, 0xE0, 0xF0);
    other.font.height = -20;
    AddMemo(other);
    EXPECT_EQ(first.Font(), second.Font());
    // Three memos with two fill colours and two font heights make two brushes and two fonts.
    EXPECT_EQ(Host().DrawingObjects().BrushCount(), 2u);
    EXPECT_EQ(Host().DrawingObjects().FontCount(), 2u);
    // A new look for one memo leaves the other's as it was.
    const HFONT shared = first.Font();
    second.Data().font.height = -30;
    // The record alone was changed above; this call is what exchanges the drawing objects for ones
    // that fit it.
    second.RebuildBrushAndFont();
    EXPECT_NE(second.Font(), shared);
    EXPECT_EQ(first.Font(), shared);
    EXPECT_EQ(::GetObjectType(shared), static_cast<DWORD>(OBJ_FONT));
    // The first memo's font, the new one of height -30 and the third memo's of height -20.
    EXPECT_EQ(Host().DrawingObjects().FontCount(), 3u);
    // The memos paint with their own colours.
    Repaint(first);
    EXPECT_EQ(Capture(first).At(50, 40), look.backColor);
    // The second memo moved to another font above, so the first is by now the last user of the
    // shared one.
    first.Destroy();
    EXPECT_EQ(::GetObjectType(shared), 0u) << "gone with its last memo";
}

}  // namespace
