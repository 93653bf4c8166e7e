// Memo windows at another display scale inside the test process: a
// WM_DPICHANGED such as Windows sends when a memo goes to a monitor of
// another density, and the memo file that the scaled memos save.
#include <fstream>
#include <iterator>

#include "kit.h"
#include "memo_window_test.h"
#include "memowindow/check_rows.h"
#include "memowindow/snap.h"

namespace {

using kit::PlainMemo;

LOGFONTA FontOf(const CMemoWnd& memo) {
    LOGFONTA lf{};
    ::GetObjectA(memo.Font(), sizeof lf, &lf);
    return lf;
}

// As Windows sends it: the new density twice and the rectangle it
// proposes, which moves the window by the ratio of the densities.
void ChangeDpi(const CMemoWnd& memo, int dpi) {
    const CRect now = memo.WindowRect();
    RECT proposed{now.left, now.top, now.right, now.bottom};
    proposed.left = proposed.left * dpi / kBaseDpi;
    proposed.top = proposed.top * dpi / kBaseDpi;
    ::SendMessageA(memo.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&proposed));
}

int MinTrackSize(const CMemoWnd& memo) {
    MINMAXINFO info{};
    ::SendMessageA(memo.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info.ptMinTrackSize.x;
}

class MemoScaleTest : public CMemoWindowTest {
protected:
    std::string MemoFileBytes() const {
        std::ifstream in(DataPath("Tacknote.tnd"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(MemoScaleTest, APostedDpiChangeResizesTheMemoAroundItsPlaceAndSavesNothing) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 120, 300, 220}, "scale"));
    Pump();
    ASSERT_FALSE(MemoFileExists());
    RECT proposed{150, 180, 450, 330};
    ASSERT_TRUE(
        ::PostMessageA(memo.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&proposed)));
    Pump();
    EXPECT_EQ(memo.WindowRect(), (CRect{100, 120, 400, 270}));
    EXPECT_EQ(FontOf(memo).lfHeight, -23);  // -15 at 150 %, halves away from zero
    EXPECT_EQ(memo.Data().windowRect, (CRect{100, 120, 300, 220}));
    EXPECT_FALSE(MemoFileExists());

    ::PostMessageA(memo.Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&proposed));
    Pump();
    EXPECT_EQ(memo.WindowRect(), (CRect{100, 120, 300, 220}));
    EXPECT_EQ(FontOf(memo).lfHeight, -15);
    EXPECT_FALSE(MemoFileExists());
}

TEST_F(MemoScaleTest, SizesFontsAndTheGridScaleExactlyAndTheFileStaysTheSame) {
    Settings().gridSize = 8;
    const struct {
        CRect rect;
        int32_t fontHeight;
    } memos[] = {
        {{40, 40, 240, 140}, -12},
        {{300, 60, 420, 96}, -16},
        {{60, 300, 62, 302}, -20},  // below the minimum size
        {{500, 40, 700, 340}, 24},  // a cell height
    };
    std::vector<CMemoWnd*> windows;
    for (const auto& m : memos) {
        CMemoData record = PlainMemo(m.rect, "scaled");
        record.font.height = m.fontHeight;
        record.marginX = 4;
        record.frameKind = 0;
        windows.push_back(&AddMemo(record));
    }
    // One that fits its text, which is not exactly as wide at every scale:
    // the file keeps the size it fits at 100 %.
    CMemoData fit = PlainMemo(CRect{40, 500, 41, 501}, "文字に合わせた大きさ\r\n二行目");
    fit.sizeMode = size_mode::kFitText;
    fit.frameKind = 3;
    fit.marginX = 5;
    fit.font.height = -16;
    CMemoWnd& fitted = AddMemo(fit);
    Pump();
    ASSERT_TRUE(Host().SaveMemos());
    const std::string at96 = MemoFileBytes();
    ASSERT_FALSE(at96.empty());
    const std::vector<CRect> shown96 = [&] {
        std::vector<CRect> r;
        for (CMemoWnd* w : windows) r.push_back(w->WindowRect());
        return r;
    }();

    const struct {
        int dpi, times, per;  // the scale as times / per
    } scales[] = {{144, 3, 2}, {192, 2, 1}};
    for (const auto& s : scales) {
        SCOPED_TRACE(s.dpi);
        for (CMemoWnd* w : windows) ChangeDpi(*w, s.dpi);
        ChangeDpi(fitted, s.dpi);
        Pump();
        EXPECT_EQ(FontOf(fitted).lfHeight, -16 * s.times / s.per);
        for (size_t i = 0; i < windows.size(); ++i) {
            const CMemoWnd& w = *windows[i];
            const CRect r = w.WindowRect();
            EXPECT_EQ(r.left, shown96[i].left);
            EXPECT_EQ(r.top, shown96[i].top);
            EXPECT_EQ(r.Width(), shown96[i].Width() * s.times / s.per);
            EXPECT_EQ(r.Height(), shown96[i].Height() * s.times / s.per);
            EXPECT_EQ(FontOf(w).lfHeight, memos[i].fontHeight * s.times / s.per);
            EXPECT_EQ(w.GridOnDisplay(), 8 * s.times / s.per);
            EXPECT_EQ(MinTrackSize(w), memo::kMinWindowSize * s.times / s.per);
        }
        // Moved away and back, as the user would: each memo records its
        // place again from its window.
        for (CMemoWnd* w : windows) {
            const CRect r = w->WindowRect();
            w->MoveTo(CPoint{r.left + 37, r.top + 21});
            w->MoveTo(CPoint{r.left, r.top});
        }
        Pump();
        ASSERT_TRUE(Host().SaveMemos());
        EXPECT_TRUE(MemoFileBytes() == at96) << "the memo file saved at " << s.dpi << " DPI differs";
    }
    for (CMemoWnd* w : windows) ChangeDpi(*w, kBaseDpi);
    ChangeDpi(fitted, kBaseDpi);
    Pump();
    for (size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->WindowRect(), shown96[i]);
}

TEST_F(MemoScaleTest, TheCheckBoxesOfAScaledMemoTakeClicksWhereTheyAreDrawn) {
    CMemoData record = PlainMemo(CRect{100, 100, 300, 200}, "one\r\ntwo");
    record.checkMarks = "12";
    CMemoWnd& memo = AddMemo(record);
    ChangeDpi(memo, 192);
    Repaint(memo);
    Pump();
    EXPECT_EQ(memo.CheckColumn().boxSize, 2 * memo::kCheckBoxSize);
    EXPECT_EQ(memo.CheckColumn().rows, 2);
    // A click on the second box, in its middle, checks it.
    const CPoint box{memo.CheckColumn().origin.x + memo::kCheckBoxSize,
                     memo.CheckColumn().origin.y + memo.CheckColumn().rowHeight + memo::kCheckBoxSize};
    const CRect r = memo.WindowRect();
    ::SendMessageA(memo.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.x, box.y));
    ::SendMessageA(memo.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
    Pump();
    EXPECT_EQ(memo.Data().checkMarks, "11") << "at " << box.x << "," << box.y << " in " << r.Width();
}

}  // namespace
