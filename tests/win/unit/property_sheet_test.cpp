// The property sheet run for real in this process: the style entry point on
// a style of the list (its pages, what OK copies back, the sample template,
// a stored name past the byte limit) and the sheet's help command.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "dialogs/win/property_entry.h"
#include "file_dialog.h"
#include "kit.h"
#include "shell/win/memo_preview_canvas.h"
#include "records/style_list.h"
#include "resource.h"
#include "tests/support/fake_clock.h"

namespace {

const char kStyleCaption[] = "スタイルのプロパティ";

// Polls find until it yields a visible window. The result is tested again after the wait, so a
// window that never came, or one that stayed hidden, is returned as null and callers have one
// thing to check.
HWND WaitForWindow(const std::function<HWND()>& find) {
    HWND hwnd = nullptr;
    kit::WaitFor("the window", [&] {
        hwnd = find();
        return hwnd && ::IsWindowVisible(hwnd);
    });
    return hwnd && ::IsWindowVisible(hwnd) ? hwnd : nullptr;
}

// Property sheets, message boxes and other system dialogs share the class "#32770", so the caption
// is what tells them apart here.
HWND WaitForTopLevel(const char* caption) {
    return WaitForWindow([caption] { return ::FindWindowA("#32770", caption); });
}

// Reads at most 511 bytes and the terminator; longer text comes back cut.
std::string Text(HWND hwnd) {
    char buffer[512] = {};
    ::SendMessageA(hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// Null while the sheet has no current page, which lets Run poll this as its search for the page.
HWND Page(HWND sheet) {
    return reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

int TabCount(HWND sheet) {
    HWND tab = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    return static_cast<int>(::SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0));
}

// The tests work on the style at index 1, so the one at index 0 can show that a neighbour is left
// alone. The second style has its own colours, frame kind and margin, so a page that overwrote
// them would show. The context holds pointers to the fixture's clock and counter, which live as
// long as it does.
class StylePropertiesTest : public ::testing::Test {
protected:
    StylePropertiesTest() : clock_(CDateTime::FromParts(2026, 12, 18, 12, 0, 0)) {
        CStyle first;
        first.name = "最初";
        CStyle second;
        second.name = "二番目";
        second.templateText = "@";
        second.backColor = 0x00C0FFFF;
        second.textColor = 0x00400000;
        second.frameKind = 5;
        second.marginX = 3;
        styles_ = CStyleList({first, second});
        context_.instance = ::GetModuleHandleA(nullptr);
        context_.canvas = &MemoPreviewCanvas();
        context_.clock = &clock_;
        context_.dataFolder = "C:\\";
        context_.defaultSample = "AaBbCcDdEeFfGg";
        context_.showHelp = [this] { ++helpShown_; };
    }

    // Runs the sheet on the list's second style while user works it.
    bool Run(const std::function<void(HWND sheet)>& user) {
        // The sheet is modal and keeps the test's thread in its loop, so the user's part needs a
        // second thread. That thread waits for the sheet first and then for its page, and skips
        // user if either fails to appear.
        std::thread thread([&] {
            HWND sheet = WaitForTopLevel(kStyleCaption);
            if (sheet && WaitForWindow([&] { return Page(sheet); })) user(sheet);
        });
        // Blocks until the sheet is closed. The style is edited in place in the list, which is
        // where the tests look afterwards.
        const bool ok = RunStyleProperties(context_, styles_.At(1));
        // After the join, what user wrote into the test's local variables can be read without a
        // lock.
        thread.join();
        return ok;
    }

    CFakeClock clock_;
    CStyleList styles_;
    CPropertyContext context_;
    std::atomic<int> helpShown_{0};
};

// A sent message returns only when the sheet's thread has handled it, so the steps inside take
// effect in the order written. The closing OK is posted instead, so the user thread does not wait
// on a sheet that is going away.
TEST_F(StylePropertiesTest, OpensOnTheStylePageAndOkCopiesItBack) {
    int pages = 0;
    std::string name, templateText;
    // A copy, because the style in the list is the one the sheet changes.
    const CStyle before = styles_.At(1);
    const bool ok = Run([&](HWND sheet) {
        pages = TabCount(sheet);
        HWND page = Page(sheet);
        name = Text(::GetDlgItem(page, IDC_PRP_STYLE_NAME));
        templateText = Text(::GetDlgItem(page, IDC_PRP_STYLE_TEMPLATE));
        // A new name typed, then the sample template: the name stays.
        ::SendMessageA(::GetDlgItem(page, IDC_PRP_STYLE_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("新しい名前"));
        ::SendMessageA(::GetDlgItem(page, IDC_PRP_STYLE_SAMPLE), BM_CLICK, 0, 0);
        ::SendMessageA(::GetDlgItem(page, IDC_PRP_STYLE_IMAGE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("back.bmp"));
        ::SendMessageA(sheet, WM_COMMAND, ID_HELP, 0);
        // F1 on the page: the page hands it up to the sheet.
        HELPINFO help{};
        // The structure sits on this thread's stack. That is enough, since the send does not
        // return before the page has handled it and both threads share one address space.
        help.cbSize = sizeof help;
        help.iContextType = HELPINFO_WINDOW;
        help.hItemHandle = ::GetDlgItem(page, IDC_PRP_STYLE_NAME);
        ::SendMessageA(page, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(pages, 5);
    EXPECT_EQ(name, "二番目");
    EXPECT_EQ(templateText, "@");
    // One call from the ID_HELP command and one from WM_HELP.
    EXPECT_EQ(helpShown_, 2);
    const CStyle& after = styles_.At(1);
    EXPECT_EQ(after.name, "新しい名前");
    // The sample replaces the old "@" entirely, and its date pattern is stored as a pattern, not
    // filled in with the clock's time.
    EXPECT_EQ(after.templateText, "表題：@\r\n内容：\r\n\r\n------------------------\r\n作成：{{%y/%m/%d %v %H:%M}}");
    EXPECT_EQ(after.imageFile, "back.bmp");
    // The look as it was: no page changed it.
    EXPECT_EQ(after.backColor, before.backColor);
    EXPECT_EQ(after.textColor, before.textColor);
    EXPECT_EQ(after.frameKind, before.frameKind);
    EXPECT_EQ(after.marginX, before.marginX);
    EXPECT_EQ(after.font, before.font);
    EXPECT_EQ(styles_.At(0).name, "最初");
}

// The edits do reach the page's controls before Cancel, so an equal style afterwards shows that
// the controls are not written through to the list as they change.
TEST_F(StylePropertiesTest, CancelLeavesTheStyleAsItWas) {
    const CStyle before = styles_.At(1);
    const bool ok = Run([&](HWND sheet) {
        HWND page = Page(sheet);
        ::SendMessageA(::GetDlgItem(page, IDC_PRP_STYLE_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("捨てる"));
        ::SendMessageA(::GetDlgItem(page, IDC_PRP_STYLE_SAMPLE), BM_CLICK, 0, 0);
        ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(styles_.At(1), before);
}

// Covers both ways a name can be too long: one already stored, which the limit on typing cannot
// catch and OK must refuse, and one being typed, which the edit cuts off.
TEST_F(StylePropertiesTest, TheNameTakesTwentyBytesAndALongerStoredOneIsRefused) {
    styles_.At(1).name = "あいうえおかきくけこさ";  // 22 bytes from an old file
    std::string typed, message;
    bool stayed = false;
    const bool ok = Run([&](HWND sheet) {
        HWND page = Page(sheet);
        HWND edit = ::GetDlgItem(page, IDC_PRP_STYLE_NAME);
        ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // OK was posted because a send would not return while the message box is open, and it is
        // this thread that has to answer the box.
        HWND box = WaitForTopLevel("Tacknote");
        if (!box) return;
        // 0xFFFF is the control id under which a message box keeps its text.
        message = Text(::GetDlgItem(box, 0xFFFF));
        ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // Once the box is gone the sheet puts the focus back on the name,
        // its text selected: typing before that would be typed over.
        if (!kit::WaitForGone(box)) return;
        ::SendMessageA(sheet, WM_NULL, 0, 0);
        // The WM_NULL before this does nothing itself, but it returns only once the sheet's thread
        // is handling messages again.
        stayed = ::IsWindowVisible(sheet) != FALSE;
        // Typed anew: the edit stops at 20 bytes, a double-byte character
        // counting two.
        ::SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        // Eleven characters of two bytes each are sent: ten fill the 20 bytes and the eleventh is
        // dropped. The one-byte x after them finds no room either. The wide call delivers a
        // character in one message, not as two separate bytes.
        for (wchar_t c : std::wstring(L"かきくけこさしすせそた")) ::SendMessageW(edit, WM_CHAR, c, 1);
        ::SendMessageW(edit, WM_CHAR, L'x', 1);
        typed = Text(edit);
        ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(message, "20 文字以内で入力してください。");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(typed, "かきくけこさしすせそ");
    ASSERT_TRUE(ok);
    EXPECT_EQ(styles_.At(1).name, "かきくけこさしすせそ");
}

// "参照" starts in the picture's folder with its name filled in (both
// trimmed), and the file chosen becomes the picture.
TEST_F(StylePropertiesTest, BrowseStartsAtThePictureAndTakesTheChosenFile) {
    const std::string folder = kit::FreshTestFolder();
    const std::string chosen = folder + "chosen.bmp";
    ASSERT_TRUE(kit::WriteFileBytes(chosen, "BM"));
    // One space before and one after the path, to be trimmed. Only chosen.bmp is written by this
    // test, so the name offered has to come from this text.
    styles_.At(1).imageFile = " " + folder + "old.bmp ";
    std::string offeredName, pictureAfter;
    const bool ok = Run([&](HWND sheet) {
        HWND page = Page(sheet);
        ::PostMessageA(::GetDlgItem(page, IDC_PRP_STYLE_BROWSE), BM_CLICK, 0, 0);
        // The file dialog has the same window class as the sheet, so it is recognised by having
        // the sheet as its owner, whatever its caption. The click on the button was posted, since
        // the dialog runs its own modal loop.
        HWND dialog = WaitForWindow([&]() -> HWND {
            HWND found = nullptr;
            // Passing the previous window as the starting point walks on through the top-level
            // dialogs until one fits or none is left.
            for (HWND w = ::FindWindowExA(nullptr, nullptr, "#32770", nullptr); w && !found;
                 w = ::FindWindowExA(nullptr, w, "#32770", nullptr))
                if (w != sheet && ::GetWindow(w, GW_OWNER) == sheet && ::IsWindowVisible(w)) found = w;
            return found;
        });
        if (!dialog) return;
        // The name field may have either of two ids, so the second is tried when the first is not
        // there.
        HWND name = ::GetDlgItem(dialog, 0x47C);
        if (!name) name = ::GetDlgItem(dialog, 0x480);
        offeredName = Text(name);
        kit::ChooseFile(dialog, chosen);
        // A wait turned round: the search yields the page, which is visible already, only once the
        // dialog no longer exists. Reading the picture field earlier could still give the old
        // path.
        WaitForWindow([&]() -> HWND { return ::IsWindow(dialog) ? nullptr : page; });
        pictureAfter = Text(::GetDlgItem(page, IDC_PRP_STYLE_IMAGE));
        ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(offeredName, "old.bmp");
    // Compared without regard to case, since the dialog may return the path in a different case
    // from the one typed.
    EXPECT_EQ(::lstrcmpiA(pictureAfter.c_str(), chosen.c_str()), 0) << pictureAfter;
    // The style must hold exactly what the field showed, so this comparison is strict.
    EXPECT_EQ(styles_.At(1).imageFile, pictureAfter);
}

}  // namespace
