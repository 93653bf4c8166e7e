// The style-modify dialog's "プロパティ" run for real with a stand-in for
// the property sheet: the selected style goes in, the changed style comes
// back into the list, which is filled again with the same entry selected;
// a sheet left with Cancel changes nothing.
#include <windows.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "dialog_kit.h"
#include "dialogs/win/style_modify_dialog.h"
#include "kit.h"
#include "resource.h"

namespace {

CStyle Named(const char* name, ColorRef back) {
    CStyle style = DefaultStyle();
    style.name = name;
    style.backColor = back;
    return style;
}

struct CSheetCall {
    HWND owner = nullptr;
    std::string name;  // the name of the style it was given
    int calls = 0;
};

// Runs the dialog; user works it from another thread and closes it.
void RunDialog(CStyleList& styles, CStyleEditor editor, const std::function<void(HWND)>& user) {
    CStyleModifyDialog dialog(styles, std::move(editor));
    std::thread thread([&] {
        HWND box = kit::WaitForDialog(::GetCurrentProcessId(), "スタイルの修正");
        if (!box) return;
        user(box);
        kit::PressButton(box, IDCANCEL);
    });
    dialog.DoModal(::GetModuleHandleA(nullptr), nullptr);
    thread.join();
}

TEST(StyleModifyDialog, PropertiesGiveTheSelectedStyleAndTakeTheChangedOne) {
    CStyleList styles({Named("標準", 0xFFFFFF), Named("連絡", 0xF0D0A0), Named("至急", 0x0000FF)});
    CSheetCall call;
    std::atomic<HWND> dialogWindow{nullptr};
    std::string listed;
    int selected = -1;
    RunDialog(
        styles,
        [&](HWND owner, CStyle& style) {
            call.owner = owner;
            call.name = style.name;
            ++call.calls;
            style.name = "重要";
            style.backColor = 0x00FF00;
            return true;
        },
        [&](HWND box) {
            dialogWindow = box;
            kit::Choose(box, IDC_STYLE_LIST, 1);
            kit::Click(box, IDC_STYLE_PROPERTIES);
            listed = kit::EntryText(box, IDC_STYLE_LIST, 1);
            selected = kit::Selection(box, IDC_STYLE_LIST);
        });
    EXPECT_EQ(call.calls, 1);
    EXPECT_EQ(call.name, "連絡");
    EXPECT_EQ(call.owner, dialogWindow.load());
    EXPECT_EQ(listed, "重要");
    EXPECT_EQ(selected, 1);
    ASSERT_EQ(styles.Count(), 3u);
    EXPECT_EQ(styles.At(1).name, "重要");
    EXPECT_EQ(styles.At(1).backColor, 0x00FF00u);
    EXPECT_EQ(styles.At(0).name, "標準");
    EXPECT_EQ(styles.At(2).name, "至急");
}

TEST(StyleModifyDialog, ASheetLeftWithCancelChangesNothing) {
    const std::vector<CStyle> before = {Named("標準", 0xFFFFFF), Named("連絡", 0xF0D0A0)};
    CStyleList styles(before);
    int calls = 0;
    RunDialog(
        styles,
        [&](HWND, CStyle& style) {
            ++calls;
            style.name = "changed in the sheet, then cancelled";
            return false;
        },
        [&](HWND box) { kit::Click(box, IDC_STYLE_PROPERTIES); });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(styles.Styles(), before);
}

TEST(StyleModifyDialog, AnEmptyListNeverOpensTheSheet) {
    CStyleList styles;
    int calls = 0;
    bool enabled = true;
    RunDialog(
        styles,
        [&](HWND, CStyle&) {
            ++calls;
            return true;
        },
        [&](HWND box) {
            enabled = kit::IsItemEnabled(box, IDC_STYLE_PROPERTIES);
            // Even a click that reaches it does nothing.
            ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_STYLE_PROPERTIES, BN_CLICKED), 0);
        });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(calls, 0);
}

}  // namespace
