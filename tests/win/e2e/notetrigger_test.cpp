// notetrigger against a stand-in receiver in this test process, so the
// exact message, identifier and parameter are seen; and against the real
// program when it is not running.
#include "kit.h"

#include "window_identity.h"

namespace {

struct CReceived {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};
// Filled by RecordingProc, which runs on the test's own thread, so no lock is needed. A case
// clears it before running the trigger, or hotkeys from the case before would be counted again.
std::vector<CReceived> g_received;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_HOTKEY) {
        g_received.push_back({msg, wParam, lParam});
        return 0;
    }
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A hidden window with the program's title, of a given class.
class CStandIn {
public:
    CStandIn(const char* className) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &RecordingProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = className;
        ::RegisterClassA(&wc);
        hwnd_ = ::CreateWindowExA(0, className, TN_MAIN_WINDOW_TITLE, WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                  wc.hInstance, nullptr);
    }
    ~CStandIn() { ::DestroyWindow(hwnd_); }
    HWND Handle() const { return hwnd_; }

private:
    HWND hwnd_;
};

long Trigger(const std::string& arguments) {
    return kit::RunToEnd(kit::ExeDir() + "notetrigger.exe", arguments, /*pumpMessages=*/true);
}

TEST(NoteTrigger, EachArgumentSendsItsHotkeyIdentifier) {
    CStandIn receiver(TN_MAIN_WINDOW_CLASS);
    ASSERT_NE(receiver.Handle(), nullptr);
    for (int n = 1; n <= 8; ++n) {
        g_received.clear();
        EXPECT_EQ(Trigger("/" + std::to_string(n)), 0);
        ASSERT_EQ(g_received.size(), 1u) << "/" << n;
        // /1 has to arrive as 32802 and /8 as 32809.
        EXPECT_EQ(g_received[0].wParam, static_cast<WPARAM>(32801 + n));
        EXPECT_EQ(g_received[0].lParam, 0);
    }
}

TEST(NoteTrigger, AnythingElseSendsNothing) {
    CStandIn receiver(TN_MAIN_WINDOW_CLASS);
    // Near misses: 0 and 9 lie just outside 1 to 8, and a trailing space, a second digit or a
    // missing slash spoils an otherwise good argument.
    for (const char* arguments : {"/1 ", "/0", "/10", "/9", "", "1", "/1/2", "-1"}) {
        g_received.clear();
        EXPECT_EQ(Trigger(arguments), 0) << "[" << arguments << "]";
        EXPECT_TRUE(g_received.empty()) << "[" << arguments << "]";
    }
}

TEST(NoteTrigger, AWindowOfAnotherClassWithTheSameTitleGetsNothing) {
    CStandIn folderWindow("CabinetWClass");
    g_received.clear();
    EXPECT_EQ(Trigger("/5"), 0);
    EXPECT_TRUE(g_received.empty());
}

TEST(NoteTrigger, ProgramNotRunningEndsQuietly) {
    // Holds only because each CStandIn destroys its window when its test ends.
    ASSERT_EQ(::FindWindowA(TN_MAIN_WINDOW_CLASS, TN_MAIN_WINDOW_TITLE), nullptr);
    EXPECT_EQ(Trigger("/2"), 0);
}

}  // namespace
