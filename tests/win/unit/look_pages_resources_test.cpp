// The colour, font and frame pages' resources as the program loads them:
// the swatches of the colour page's template at the places of their
// palette entries, and the strings of the system colour and style lists
// (with their trail bytes 0x5C).
#include <windows.h>

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/color_choice.h"
#include "framework/strings.h"
#include "resource.h"

namespace {

INT_PTR CALLBACK NoHandler(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// A page's template made into a window, as the sheet makes it: a child of
// a window of the test's own.
class CPageWindow {
public:
    explicit CPageWindow(int templateId)
        : parent_(::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 500, nullptr, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr)),
          page_(::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), parent_, &NoHandler,
                                     0)) {}
    ~CPageWindow() {
        if (page_) ::DestroyWindow(page_);
        if (parent_) ::DestroyWindow(parent_);
    }
    CPageWindow(const CPageWindow&) = delete;
    CPageWindow& operator=(const CPageWindow&) = delete;
    HWND Get() const { return page_; }

private:
    HWND parent_;
    HWND page_;
};

TEST(LookPagesResources, EachSwatchSitsAtTheGridPlaceOfItsColour) {
    const CPageWindow window(IDD_PRP_COLOR);
    HWND page = window.Get();
    ASSERT_NE(page, nullptr);
    std::map<int, int> rowTop, columnLeft;
    for (int i = 0; i < color_page::kSwatchCount; ++i) {
        HWND swatch = ::GetDlgItem(page, IDC_COLOR_SWATCH_FIRST + i);
        ASSERT_NE(swatch, nullptr) << i;
        EXPECT_EQ(::GetWindowLongPtrA(swatch, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << i;
        RECT r{};
        ::GetWindowRect(swatch, &r);
        const color_page::CPureColor& pure = color_page::PureColor(i);
        // One top per row and one left per column, in the grid's order.
        auto row = rowTop.emplace(pure.row, r.top).first;
        auto column = columnLeft.emplace(pure.column, r.left).first;
        EXPECT_EQ(row->second, r.top) << i;
        EXPECT_EQ(column->second, r.left) << i;
    }
    ASSERT_EQ(rowTop.size(), 4u);
    ASSERT_EQ(columnLeft.size(), 4u);
    for (int k = 2; k <= 4; ++k) {
        EXPECT_LT(rowTop[k - 1], rowTop[k]);
        EXPECT_LT(columnLeft[k - 1], columnLeft[k]);
    }
    // Tab goes through them row by row, left to right.
    HWND at = ::GetDlgItem(page, IDC_COLOR_SWATCH_FIRST);
    for (int step = 1; step < color_page::kSwatchCount; ++step) {
        HWND next = ::GetNextDlgTabItem(page, at, FALSE);
        ASSERT_NE(next, nullptr);
        RECT a{}, b{};
        ::GetWindowRect(at, &a);
        ::GetWindowRect(next, &b);
        EXPECT_TRUE(b.top > a.top || (b.top == a.top && b.left > a.left)) << step;
        at = next;
    }
}

TEST(LookPagesResources, TheListStrings) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    const std::map<int, std::string> texts = {
        {IDS_SYSCOLOR_DESKTOP, "ﾃﾞｽｸﾄｯﾌﾟ"},         {IDS_SYSCOLOR_INACTIVE_CAPTION_TEXT, "非ｱｸﾃｨﾌﾞ ﾀｲﾄﾙ ﾊﾞｰの文字"},
        {IDS_SYSCOLOR_GRAY_TEXT, "淡色表示の文字"}, {IDS_SYSCOLOR_HIGHLIGHT_TEXT, "反転表示の文字"},
        {IDS_FONT_STYLE_REGULAR, "標準"},           {IDS_FONT_STYLE_BOLD_ITALIC, "太字斜体"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(LoadStr(instance, static_cast<UINT>(id)), text) << id;
    // Every entry of the system colour table has its string.
    for (const color_page::CSystemColorEntry* e = color_page::SystemColorEntries(); e->stringId; ++e)
        EXPECT_FALSE(LoadStr(instance, static_cast<UINT>(e->stringId)).empty()) << e->stringId;
}

TEST(LookPagesResources, TheFramePageHasNoControls) {
    const CPageWindow window(IDD_PRP_EDGE);
    HWND page = window.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(::GetWindow(page, GW_CHILD), nullptr);
    char caption[64] = {};
    ::GetWindowTextA(page, caption, sizeof caption);
    EXPECT_STREQ(caption, "装飾枠");
}

}  // namespace
