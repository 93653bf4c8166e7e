// A modal dialog run for real: its controls are filled from the members,
// the dialog-open flag is raised while it is up, and OK reads them back.
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "dialogs/win/style_save_dialog.h"
#include "kit.h"
#include "resource.h"

namespace {

// "#32770" is the window class of the system's dialogs. The wait is for a visible window, because
// a dialog exists before its controls are filled.
HWND WaitForDialog(const char* caption) {
    HWND dialog = nullptr;
    kit::WaitFor(std::string("the dialog ") + caption, [&] {
        dialog = ::FindWindowA("#32770", caption);
        return dialog && ::IsWindowVisible(dialog);
    });
    // The wait can end without success, so the state is checked again and callers get null for a
    // dialog that did not appear.
    return dialog && ::IsWindowVisible(dialog) ? dialog : nullptr;
}

std::string Text(HWND hwnd) {
    char buffer[256] = {};
    ::GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

TEST(StyleSaveDialog, OffersThePlaceholderAndReturnsNameAndFlag) {
    CStyleSaveDialog dialog;
    CDialogOpenFlag flag;
    std::string initialText;
    std::atomic<bool> flagWasSet{false};

    // DoModal does not return until the dialog closes, so a second thread has to play the user.
    std::thread user([&] {
        HWND box = WaitForDialog("スタイルの保存");
        if (!box) return;
        // A plain string is enough here, because the main thread reads it only after join.
        initialText = Text(::GetDlgItem(box, IDC_STYLE_NAME));
        flagWasSet = flag.IsSet();
        // 24 bytes typed: the edit takes 20, ten double-byte characters.
        HWND edit = ::GetDlgItem(box, IDC_STYLE_NAME);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        // Characters are typed one by one because the edit's limit holds for typing, not for text
        // set by a program.
        for (wchar_t c : std::wstring(L"あいうえおかきくけこさし")) ::SendMessageW(edit, WM_CHAR, c, 1);
        ::SendMessageA(::GetDlgItem(box, IDC_STYLE_USE_FOR_NEW), BM_CLICK, 0, 0);
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR result = dialog.DoModal(::GetModuleHandleA(nullptr), nullptr, &flag);
    user.join();

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(initialText, "<< スタイル名 >>");
    EXPECT_TRUE(flagWasSet);
    EXPECT_FALSE(flag.IsSet());
    EXPECT_EQ(dialog.name, "あいうえおかきくけこ");
    EXPECT_EQ(dialog.useForNew, 1);
}

// A name already past 20 bytes is refused when the dialog is confirmed,
// with the limit in the message; the dialog stays open.
TEST(StyleSaveDialog, RefusesANameLongerThanTwentyBytes) {
    // WM_SETTEXT passes by the edit's limit, so eleven double-byte characters, 22 bytes, reach the
    // check made on OK.
    CStyleSaveDialog dialog;
    std::string message;
    std::atomic<bool> stayedOpen{false};
    std::thread user([&] {
        HWND box = WaitForDialog("スタイルの保存");
        if (!box) return;
        ::SendMessageA(::GetDlgItem(box, IDC_STYLE_NAME), WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>("あいうえおかきくけこさ"));
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // OK was posted, not sent. Sending it would hold this thread until the refusal box closed,
        // and that box waits for this same thread to answer it.
        HWND refusal = WaitForDialog("Tacknote");
        if (refusal) {
            // 0xFFFF is the ID of the text control in a system message box.
            message = Text(::GetDlgItem(refusal, 0xFFFF));
            ::PostMessageA(refusal, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            // The refusal must be gone before the dialog is looked at, so that stayedOpen tells
            // what came after it.
            kit::WaitForGone(refusal);
        }
        stayedOpen = ::IsWindowVisible(box) != FALSE;
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    // No flag is passed here: the third argument is optional.
    INT_PTR result = dialog.DoModal(::GetModuleHandleA(nullptr), nullptr);
    user.join();
    EXPECT_EQ(message, "20 文字以内で入力してください。");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, IDCANCEL);
}

TEST(StyleSaveDialog, CancelLeavesTheMembers) {
    CStyleSaveDialog dialog;
    // A name set beforehand shows that Cancel neither clears it nor replaces it with the edit's
    // text.
    dialog.name = "before";
    std::thread user([&] {
        HWND box = WaitForDialog("スタイルの保存");
        if (box) ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    INT_PTR result = dialog.DoModal(::GetModuleHandleA(nullptr), nullptr);
    user.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.name, "before");
    EXPECT_EQ(dialog.useForNew, 0);
}

}  // namespace
