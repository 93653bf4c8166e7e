// The framework layer: message dispatch, self-deleting windows, handle
// owners, string resources and the dialog-open count.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <thread>

#include "framework/child_dialog.h"
#include "framework/dialog_open.h"
#include "framework/handles.h"
#include "framework/strings.h"
#include "framework/window.h"
#include "resource.h"

namespace {

// Probe subclasses record what the framework calls on them, and the tests drive real windows with
// sent messages, so a handler has finished before the next line checks it. The fixture registers
// the window class before each test, since Create looks it up by name. The count of final calls
// lives in the test and not in the probe, so it can still be read once the probe is gone. The
// clipboard tests add a second thread, steered by events, so that the moment the clipboard becomes
// free is fixed and not left to timing.
const char kTestClass[] = "TacknoteFrameworkTest";

class CProbeWindow : public CWindow {
public:
    explicit CProbeWindow(int* finalCount) : finalCount_(finalCount) {}
    int commands = 0;
    int lastId = 0;
    int timers = 0;
    bool created = false;

protected:
    bool OnCreate(CREATESTRUCTA*) override {
        created = true;
        return true;
    }
    bool OnCommand(int id, int, HWND) override {
        ++commands;
        lastId = id;
        return true;
    }
    bool OnTimer(UINT_PTR) override {
        ++timers;
        return true;
    }
    void OnFinalDestroy() override { ++*finalCount_; }

private:
    int* finalCount_;
};

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            CWindow::RegisterWindowClass(::GetModuleHandleA(nullptr), kTestClass, 0, nullptr, nullptr, nullptr));
    }
};

TEST_F(FrameworkTest, MessagesReachTheirHandlers) {
    int finals = 0;
    CProbeWindow window(&finals);
    ASSERT_TRUE(window.Create(::GetModuleHandleA(nullptr), kTestClass, "probe", WS_POPUP, 0, 0, 0, 10, 10, nullptr));
    EXPECT_TRUE(window.created);
    EXPECT_EQ(CWindow::FromHandle(window.Handle()), &window);
    ::SendMessageA(window.Handle(), WM_COMMAND, MAKEWPARAM(32771, 0), 0);
    EXPECT_EQ(window.commands, 1);
    EXPECT_EQ(window.lastId, 32771);
    ::SendMessageA(window.Handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(window.timers, 1);
    // Copied first, because Destroy clears the object's own handle and IsWindow needs the old
    // value.
    HWND hwnd = window.Handle();
    window.Destroy();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(window.Handle(), nullptr);
    EXPECT_EQ(finals, 1);
}

TEST_F(FrameworkTest, ObjectDestroyedFirstTakesItsWindowWithoutCallingBack) {
    int finals = 0;
    HWND hwnd;
    {
        CProbeWindow window(&finals);
        ASSERT_TRUE(window.Create(::GetModuleHandleA(nullptr), kTestClass, "", WS_POPUP, 0, 0, 0, 1, 1, nullptr));
        hwnd = window.Handle();
    }
    EXPECT_FALSE(::IsWindow(hwnd));
    // The probe has no destructor of its own, so the window goes while a base class is being
    // destroyed. The override can't be reached by then, and the count stays at 0.
    EXPECT_EQ(finals, 0);
}

// A child dialog answering colour requests with its brush, as the
// dialog manager expects the answer.
class CProbeChild : public CChildDialog {
public:
    CProbeChild() : CChildDialog(IDD_INPUT_ASSIST) {}
    bool initialised = false;
    HBRUSH brush = nullptr;

protected:
    bool OnInitDialog() override {
        initialised = true;
        return false;
    }
    bool OnMessage(UINT msg, WPARAM, LPARAM, INT_PTR& result) override {
        if (msg != WM_CTLCOLORSTATIC) return false;
        // The return value only says that the message was handled; the answer travels in result.
        // Colour requests are among the few messages whose answer a dialog procedure returns
        // directly, which is why SendMessage yields the brush itself further down.
        result = reinterpret_cast<INT_PTR>(brush);
        return true;
    }
};

TEST_F(FrameworkTest, ChildDialogsLiveInTheirParent) {
    int finals = 0;
    CProbeWindow parent(&finals);
    ASSERT_TRUE(parent.Create(::GetModuleHandleA(nullptr), kTestClass, "", WS_POPUP, 0, 0, 0, 200, 200, nullptr));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&controls);  // the template holds a spin
    // Declared before the child, so it is destroyed after it: the child keeps only the raw handle
    // and must not outlive the brush.
    CBrushHandle brush(::CreateSolidBrush(RGB(1, 2, 3)));
    CProbeChild child;
    child.brush = brush.Get();
    ASSERT_TRUE(child.Create(::GetModuleHandleA(nullptr), parent.Handle()));
    EXPECT_TRUE(child.initialised);
    EXPECT_EQ(::GetParent(child.Handle()), parent.Handle());
    EXPECT_FALSE(::IsWindowVisible(child.Handle()));
    EXPECT_EQ(::SendMessageA(child.Handle(), WM_CTLCOLORSTATIC, 0, 0), reinterpret_cast<LRESULT>(brush.Get()));

    // Gone with its parent: the object lets go of the window.
    HWND hwnd = child.Handle();
    parent.Destroy();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(child.Handle(), nullptr);

    // Going first, the object takes its window along.
    ASSERT_TRUE(parent.Create(::GetModuleHandleA(nullptr), kTestClass, "", WS_POPUP, 0, 0, 0, 200, 200, nullptr));
    {
        // The inner block ends this object while the parent's window still exists, the reverse of
        // the order tested above.
        CProbeChild second;
        ASSERT_TRUE(second.Create(::GetModuleHandleA(nullptr), parent.Handle()));
        hwnd = second.Handle();
    }
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_TRUE(::IsWindow(parent.Handle()));
}

TEST(Strings, TableTextsComeBackAsCp932) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    EXPECT_EQ(LoadStr(instance, IDS_STAMP_FORMAT), "%Y/%m/%d %a %H:%M");
    EXPECT_EQ(LoadStr(instance, IDS_APP_TITLE), "Tacknote");
    // An id without a string gives an empty text, so callers get no separate sign of failure.
    EXPECT_EQ(LoadStr(instance, 9999), "");
}

TEST(DialogOpenFlag, NestingKeepsTheOuterGuard) {
    CDialogOpenFlag flag;
    {
        // The scopes count: 1 after the outer, 2 after the inner, back to 1 when the inner ends
        // and 0 after the outer. A plain on/off flag would already be clear after the inner one.
        CDialogOpenScope outer(flag);
        {
            CDialogOpenScope inner(flag);
            EXPECT_TRUE(flag.IsSet());
        }
        EXPECT_TRUE(flag.IsSet());
    }
    EXPECT_FALSE(flag.IsSet());
    flag.Lower();  // an extra lower never goes below zero
    EXPECT_FALSE(flag.IsSet());
    // One raise must be enough after the surplus Lower. Had the count gone to -1, this would only
    // bring it back to 0 and the flag would read as clear.
    flag.Raise();
    EXPECT_TRUE(flag.IsSet());
}

TEST(Handles, ResetFreesTheOldHandleAndReleaseGivesItUp) {
    CFontHandle font(::CreateFontA(-15, 0, 0, 0, 0, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ Ｐゴシック"));
    HFONT first = font.Get();
    ASSERT_NE(first, nullptr);
    // The new font is created before Reset frees the old one, so the two handles differ and the
    // check on the first can't be answered by the second.
    font.Reset(::CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    EXPECT_EQ(::GetObjectType(first), 0u);  // deleted
    HFONT second = font.Release();
    EXPECT_FALSE(font);
    // Release leaves the font alive and hands over the duty to delete it, which the test then does
    // itself.
    EXPECT_EQ(::GetObjectType(second), static_cast<DWORD>(OBJ_FONT));
    ::DeleteObject(second);
}

// Another thread with the clipboard open, as a clipboard manager has it for
// a moment; it lets go when told.
class CClipboardHolder {
public:
    // The events are manual-reset and stay signalled, so LetGo can run twice, from a test and
    // again from the destructor, without blocking. The constructor returns only after the thread
    // has tried to open the clipboard.
    CClipboardHolder()
        : opened_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          letGo_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          closed_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        thread_ = std::thread([this] {
            // Opened for a window of its own: the clipboard then belongs
            // to this thread.
            HWND window = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
            const bool held = window && ::OpenClipboard(window) != FALSE;
            // Stored before the event is set and read after the wait on it, so the plain bool
            // needs no lock.
            held_ = held;
            ::SetEvent(opened_.Get());
            ::WaitForSingleObject(letGo_.Get(), INFINITE);
            // The clipboard has to be closed by the thread that opened it, so LetGo can only ask
            // for this and wait.
            if (held) ::CloseClipboard();
            if (window) ::DestroyWindow(window);
            ::SetEvent(closed_.Get());
        });
        ::WaitForSingleObject(opened_.Get(), INFINITE);
    }
    ~CClipboardHolder() {
        // Must come before the join: the thread waits without limit for this signal.
        LetGo();
        thread_.join();
    }
    bool Held() const { return held_; }
    void LetGo() {
        ::SetEvent(letGo_.Get());
        ::WaitForSingleObject(closed_.Get(), INFINITE);
    }

private:
    CKernelHandle opened_, letGo_, closed_;
    bool held_ = false;
    // The thread starts in the constructor's body, when the events and held_ are already
    // initialised.
    std::thread thread_;
};

TEST(Handles, TheClipboardIsOpenedOnceAnotherHolderLetsGo) {
    CClipboardHolder holder;
    ASSERT_TRUE(holder.Held());
    int pauses = 0;
    {
        CClipboardScope clipboard(nullptr, [&](int) {
            ++pauses;
            // LetGo returns once the clipboard is closed, so the attempt after this first pause
            // succeeds and the count ends at exactly 1.
            holder.LetGo();
        });
        EXPECT_TRUE(clipboard.IsOpen());
    }
    EXPECT_EQ(pauses, 1);
}

TEST(Handles, TheClipboardHeldThroughoutIsGivenUpAfterTheLastAttempt) {
    CClipboardHolder holder;
    ASSERT_TRUE(holder.Held());
    int pauses = 0;
    CClipboardScope clipboard(nullptr, [&](int) { ++pauses; });
    EXPECT_FALSE(clipboard.IsOpen());
    // Pauses fall between attempts and none follows the last: three attempts would make two
    // pauses.
    EXPECT_EQ(pauses, CClipboardScope::kOpenAttempts - 1);
}

}  // namespace
