// The recorder over Wine's real wave-audio device (recording from the
// bench's null sound device): a take closed while it runs, stopped, or
// run to its end leaves the process's heap whole, and the end of a take
// reaches the notification window as the device's word.
#include <windows.h>
#include <mmsystem.h>

#include <string>

#include <gtest/gtest.h>

#include "kit.h"
#include "media/win/mci_recorder.h"

namespace {

// Enough rounds for a close to meet the device's recording thread at every
// step of its way out on a loaded machine.
const int kRounds = 25;

// A window of the test's own that keeps the device's last word.
class CNotifyWindow {
public:
    CNotifyWindow() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "TnMciNotifyTest";
        ::RegisterClassA(&wc);
        hwnd_ = ::CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~CNotifyWindow() { ::DestroyWindow(hwnd_); }
    CNotifyWindow(const CNotifyWindow&) = delete;
    CNotifyWindow& operator=(const CNotifyWindow&) = delete;

    HWND Handle() const { return hwnd_; }
    int Words() const { return words_; }
    WPARAM LastWord() const { return last_; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == MM_MCINOTIFY) {
            auto* self = reinterpret_cast<CNotifyWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
            ++self->words_;
            self->last_ = wParam;
            return 0;
        }
        return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    HWND hwnd_ = nullptr;
    int words_ = 0;
    WPARAM last_ = 0;
};

std::string ModeOf(const CMciRecorder& recorder) {
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (::mciSendCommandA(recorder.Device(), MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                          reinterpret_cast<DWORD_PTR>(&status)) != 0)
        return "unknown";
    return status.dwReturn == MCI_MODE_RECORD ? "recording" : "mode " + std::to_string(status.dwReturn);
}

::testing::AssertionResult HeapWhole() {
    if (::HeapValidate(::GetProcessHeap(), 0, nullptr)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the process heap is damaged";
}

TEST(MciRecorder, ClosingDuringATakeWaitsForTheDevicesThreadAndLeavesTheHeapWhole) {
    CNotifyWindow notify;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        CMciRecorder recorder(notify.Handle());
        ASSERT_EQ(recorder.Open(), 0u);
        ASSERT_EQ(recorder.Record(0, 30000), 0u);
        // Closed at once on even rounds, once the take is under way on odd ones.
        if (round % 2) {
            ASSERT_TRUE(kit::WaitForValue(
                "the device to record", [&] { return ModeOf(recorder); }, std::string("recording")));
        }
        recorder.Close();
        ASSERT_TRUE(HeapWhole());
    }
}

TEST(MciRecorder, AStoppedTakeSaysSoOnceTheDeviceIsDoneAndSaves) {
    CNotifyWindow notify;
    const std::string folder = kit::FreshTestFolder();
    ASSERT_FALSE(folder.empty());
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int before = notify.Words();
        CMciRecorder recorder(notify.Handle());
        ASSERT_EQ(recorder.Open(), 0u);
        ASSERT_EQ(recorder.Record(0, 30000), 0u);
        ASSERT_TRUE(kit::WaitForValue(
            "the device to record", [&] { return ModeOf(recorder); }, std::string("recording")));
        ASSERT_EQ(recorder.Stop(), 0u);
        ASSERT_TRUE(kit::PumpUntilValue(
            "the device's word", [&] { return notify.Words() - before; }, 1));
        EXPECT_EQ(RecordingEndOf(notify.LastWord()), ERecordingEnd::stopped);
        const std::string take = folder + "take" + std::to_string(round) + ".wav";
        EXPECT_EQ(recorder.Save(take), 0u);
        recorder.Close();
        EXPECT_EQ(kit::ReadFileBytes(take).compare(0, 4, "RIFF"), 0);
        ASSERT_TRUE(HeapWhole());
    }
}

TEST(MciRecorder, ATakeThatRunsToItsEndSaysItWasReached) {
    CNotifyWindow notify;
    CMciRecorder recorder(notify.Handle());
    ASSERT_EQ(recorder.Open(), 0u);
    ASSERT_EQ(recorder.Record(0, 300), 0u);
    ASSERT_TRUE(kit::PumpUntilValue(
        "the device's word", [&] { return notify.Words(); }, 1));
    EXPECT_EQ(RecordingEndOf(notify.LastWord()), ERecordingEnd::reached);
    recorder.Close();
    EXPECT_TRUE(HeapWhole());
}

}  // namespace
