// The recording dialog run for real over a device of the test's own: the
// states the user sees (the button, the bar, the question), the end of a
// full take, and what the sound folder holds afterwards.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "box_answerer.h"
#include "data_fixtures.h"
#include "kit.h"
#include "media/win/mci_recorder.h"
#include "media/win/voice_dialog.h"
#include "resource.h"
#include "store/sound_clips.h"
#include "store/win/win_file_system.h"

namespace {

// Sent as the lParam of each MM_MCINOTIFY here, whether Stop or the test posts it.
const int kDeviceId = 7;

// A device that records nothing: a stop is answered the way MCI answers
// it, the end of a full take is the test's to post, and a save writes the
// take's name as the file.
class CFakeRecorder : public IVoiceRecorder {
public:
    // What the test sets and reads lives outside the recorder, because the dialog owns the
    // recorder and it is gone once the dialog is. The error codes are set before the dialog runs;
    // the log is compared after it has ended.
    struct CShared {
        std::mutex lock;
        std::vector<std::string> log;
        uint32_t openError = 0;
        uint32_t saveError = 0;
        int takes = 0;
        void Add(const std::string& entry) {
            std::lock_guard<std::mutex> hold(lock);
            log.push_back(entry);
        }
    };

    CFakeRecorder(HWND notify, CShared& shared) : notify_(notify), shared_(shared) {}

    uint32_t Open() override {
        shared_.Add("open");
        return shared_.openError;
    }
    // The take is named by a count kept in CShared, so the numbering goes on even if the dialog
    // makes another recorder. The name later becomes the file's content, which tells the test
    // which take was saved.
    uint32_t Record(uint32_t fromMs, uint32_t toMs) override {
        shared_.Add("record " + std::to_string(fromMs) + " " + std::to_string(toMs));
        take_ = "take " + std::to_string(++shared_.takes);
        return 0;
    }
    // The notification is posted, not sent, so the dialog handles it from its message loop after
    // Stop has returned. Aborted marks a take that was stopped, against successful for one that
    // ran to its end.
    uint32_t Stop() override {
        shared_.Add("stop");
        ::PostMessageA(notify_, MM_MCINOTIFY, MCI_NOTIFY_ABORTED, kDeviceId);
        return 0;
    }
    uint32_t Save(const std::string& path) override {
        shared_.Add("save");
        // A failing save returns before the file is touched, so whatever is in the folder
        // afterwards was left by the dialog's side.
        if (shared_.saveError) return shared_.saveError;
        return kit::WriteFileBytes(path, take_) ? 0 : MCIERR_FILE_NOT_SAVED;
    }
    void Close() override { shared_.Add("close"); }

private:
    HWND notify_;
    CShared& shared_;
    std::string take_;
};

// A visible dialog box of this process with the caption, or null.
HWND VisibleBox(const std::string& caption) {
    // The recording dialog and the message boxes share the class #32770, so only the caption tells
    // them apart.
    for (HWND box : kit::TopLevelWindows(::GetCurrentProcessId(), "#32770"))
        if (::IsWindowVisible(box) && kit::WindowText(box) == caption) return box;
    return nullptr;
}

// Null when the wait ends without the box, which callers check before they use it.
HWND WaitForBox(const std::string& caption) {
    HWND box = nullptr;
    kit::WaitFor([&] { return (box = VisibleBox(caption)) != nullptr; });
    return box;
}

std::string ButtonText(HWND dialog) {
    return kit::WindowText(::GetDlgItem(dialog, IDC_VOICE_RECORD));
}
int Bar(HWND dialog) {
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_VOICE_PROGRESS, PBM_GETPOS, 0, 0));
}
// Posted so that the user's thread goes on at once. A sent click could hold it until the handler
// returns, and a handler that opens the question returns only after this same thread has answered
// it.
void Click(HWND dialog, int id) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

class VoiceDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = kit::FreshTestFolder();
        ASSERT_FALSE(folder_.empty());
        data_ = std::make_unique<CDataFolder>(folder_);
        clips_ = std::make_unique<CSoundClips>(fs_, *data_);
    }

    // Runs the dialog over clip while user works it from a thread of its
    // own, as a user would: the observations are checked once it is over.
    void Run(const std::string& clip, const std::function<void(HWND dialog)>& user) {
        // The dialog gets its recorder through this function, which also notes the window the
        // recorder is told to notify. The test compares that window with the dialog's own at the
        // end.
        CVoiceDialog dialog(
            [this](HWND notify) {
                notify_ = notify;
                return std::make_unique<CFakeRecorder>(notify, device_);
            },
            *clips_);
        dialog.filePath = clip;
        // Started before DoModal, which blocks this thread until the dialog ends. The user
        // function therefore has to bring the dialog to its end.
        std::thread thread([&] {
            HWND shown = WaitForBox("音声の録音");
            flagWhileOpen_ = flag_.IsSet();
            if (shown) user(shown);
        });
        dialog.DoModal(::GetModuleHandleA(nullptr), nullptr, &flag_);
        // After the join, the values the user function wrote into the test's variables can be read
        // without a lock.
        thread.join();
        saved_ = dialog.saved;
        filePath_ = dialog.filePath;
    }

    std::string Sound(const std::string& name) const { return data_->MediaFolder(EMediaKind::sound) + name; }
    std::vector<std::string> SoundFiles() const { return kit::FileNamesIn(Sound("")); }

    std::string folder_;
    CWinFileSystem fs_;
    std::unique_ptr<CDataFolder> data_;
    // Declared after fs_ and data_, from which it is made, so it is destroyed before them.
    std::unique_ptr<CSoundClips> clips_;
    CFakeRecorder::CShared device_;
    CDialogOpenFlag flag_;
    std::atomic<HWND> notify_{nullptr};
    std::atomic<bool> flagWhileOpen_{false};
    bool saved_ = false;
    std::string filePath_;
};

// What the user saw in one state.
struct CSeen {
    std::string button;
    // Outside the bar's range, so a state that was never reached cannot pass for an empty bar.
    int bar = -1;
    std::string question;
};

TEST_F(VoiceDialogTest, GoesThroughEveryStateAndKeepsTheTakeThatIsSaved) {
    CSeen ready, recording, asking, readyAgain, askingAtTheEnd;
    int lowest = -1, highest = -1;
    std::string caption, closeText;
    HWND shown = nullptr;
    Run(std::string(), [&](HWND dialog) {
        caption = kit::WindowText(dialog);
        closeText = kit::WindowText(::GetDlgItem(dialog, IDCANCEL));
        shown = dialog;
        // With TRUE the message returns the lower limit, with FALSE the upper one.
        lowest = static_cast<int>(::SendDlgItemMessageA(dialog, IDC_VOICE_PROGRESS, PBM_GETRANGE, TRUE, 0));
        highest = static_cast<int>(::SendDlgItemMessageA(dialog, IDC_VOICE_PROGRESS, PBM_GETRANGE, FALSE, 0));
        ready = {ButtonText(dialog), Bar(dialog), ""};

        // Recording: the bar moves with the timer.
        Click(dialog, IDC_VOICE_RECORD);
        // The caption alone would be met while the bar still stands at 0; waiting for 2 as well
        // shows that the timer has moved it more than once. The bar may move again before it is
        // read below, hence the check for at least 2.
        kit::WaitFor([&] { return ButtonText(dialog) == "録音完了(&E)" && Bar(dialog) >= 2; });
        recording = {ButtonText(dialog), Bar(dialog), ""};

        // Stopped: the question; No starts over.
        Click(dialog, IDC_VOICE_RECORD);
        HWND box = WaitForBox("保存の確認");
        if (!box) return;
        asking = {ButtonText(dialog), Bar(dialog), kit::MessageBoxText(box)};
        kit::PressButton(box, IDNO);
        // Waits for both, since the dialog can go back to its first state only once the question
        // has been answered.
        kit::WaitFor([&] { return !::IsWindow(box) && ButtonText(dialog) == "録音開始(&S)"; });
        readyAgain = {ButtonText(dialog), Bar(dialog), ""};

        // A second take that runs to the end asks without a press.
        Click(dialog, IDC_VOICE_RECORD);
        // The end of the take is posted right after its start, in place of waiting out the full
        // 30000 ms.
        kit::WaitFor([&] { return ButtonText(dialog) == "録音完了(&E)"; });
        ::PostMessageA(dialog, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, kDeviceId);
        box = WaitForBox("保存の確認");
        if (!box) return;
        askingAtTheEnd = {ButtonText(dialog), Bar(dialog), kit::MessageBoxText(box)};
        kit::PressButton(box, IDYES);
    });

    EXPECT_EQ(caption, "音声の録音");
    EXPECT_EQ(closeText, "閉じる");
    EXPECT_TRUE(flagWhileOpen_);
    EXPECT_FALSE(flag_.IsSet());
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 60);
    EXPECT_EQ(ready.button, "録音開始(&S)");
    EXPECT_EQ(ready.bar, 0);
    EXPECT_EQ(recording.button, "録音完了(&E)");
    EXPECT_GE(recording.bar, 2);
    EXPECT_EQ(asking.button, "録音完了(&E)");
    EXPECT_EQ(asking.question, "録音内容を保存しますか？");
    EXPECT_EQ(readyAgain.button, "録音開始(&S)");
    EXPECT_EQ(readyAgain.bar, 0);
    // The take had barely begun when its end was posted, so a full bar comes from the dialog's
    // handling of the end and not from the timer.
    EXPECT_EQ(askingAtTheEnd.bar, 60);
    EXPECT_EQ(askingAtTheEnd.question, "録音内容を保存しますか？");

    EXPECT_TRUE(saved_);
    EXPECT_EQ(filePath_, Sound("ms000001.wav"));
    // The first take was turned down with No, so the saved file holds the second one. Its name is
    // still number 1, as nothing was saved before it.
    EXPECT_EQ(kit::ReadFileBytes(filePath_), "take 2");
    EXPECT_EQ(SoundFiles(), (std::vector<std::string>{"ms000001.wav"}));
    // The first take is stopped by the button, then closed without a save, and the device is
    // opened afresh for the second. That one has no stop, because it ended by itself, and goes
    // straight from record to save.
    EXPECT_EQ(device_.log, (std::vector<std::string>{"open", "record 0 30000", "stop", "close", "open",
                                                     "record 0 30000", "save", "close"}));
    EXPECT_EQ(notify_.load(), shown);  // the device tells the dialog
}

TEST_F(VoiceDialogTest, ClosingDuringARecordingLeavesNoFile) {
    // The two values differ, 2 and 16, so one variable can both choose the way of closing and name
    // the failing round in the messages.
    for (UINT close : {static_cast<UINT>(IDCANCEL), static_cast<UINT>(WM_CLOSE)}) {
        // Both rounds share device_, and the log of the first would otherwise stand before that of
        // the second.
        device_.log.clear();
        Run(std::string(), [&](HWND dialog) {
            Click(dialog, IDC_VOICE_RECORD);
            kit::WaitFor([&] { return ButtonText(dialog) == "録音完了(&E)"; });
            if (close == WM_CLOSE)
                ::PostMessageA(dialog, WM_CLOSE, 0, 0);  // the close box
            else
                Click(dialog, IDCANCEL);
        });
        EXPECT_FALSE(saved_) << close;
        EXPECT_TRUE(SoundFiles().empty()) << close;
        // Closing releases the device without a stop or a save, so no notification is posted and
        // no question comes up.
        EXPECT_EQ(device_.log, (std::vector<std::string>{"open", "record 0 30000", "close"})) << close;
        EXPECT_FALSE(flag_.IsSet());
    }
}

TEST_F(VoiceDialogTest, ADeviceThatCannotBeOpenedShowsItsErrorAndTheDialogEnds) {
    struct Case {
        uint32_t error;
        std::string text;
    };
    // The first text is taken from MCI itself, which keeps the test independent of the system's
    // language.
    const Case cases[] = {
        {MCIERR_DEVICE_NOT_INSTALLED, MciErrorText(MCIERR_DEVICE_NOT_INSTALLED)},
        {12345, "Unknown Error"},  // a code the device has no text for
    };
    // Without a text of its own, the first case would only repeat the fallback that the second one
    // tests.
    ASSERT_NE(cases[0].text, "Unknown Error");
    for (const Case& c : cases) {
        device_.openError = c.error;
        // Has to exist before DoModal, which does not return while the error box is waiting for
        // its answer.
        CBoxAnswerer answerer(IDOK);
        CVoiceDialog dialog([this](HWND notify) { return std::make_unique<CFakeRecorder>(notify, device_); }, *clips_);
        dialog.DoModal(::GetModuleHandleA(nullptr), nullptr, &flag_);
        ASSERT_TRUE(answerer.Answered()) << c.error;
        EXPECT_EQ(answerer.Caption(), "Tacknote") << c.error;
        EXPECT_EQ(answerer.Text(), c.text) << c.error;
        EXPECT_FALSE(dialog.saved) << c.error;
        EXPECT_FALSE(flag_.IsSet()) << c.error;
    }
}

TEST_F(VoiceDialogTest, AFailedSaveOverAClipKeepsTheOldOne) {
    ::CreateDirectoryA(Sound("").c_str(), nullptr);
    ASSERT_TRUE(kit::WriteFileBytes(Sound("ms000003.wav"), "old clip"));
    device_.saveError = MCIERR_FILE_NOT_SAVED;
    std::string error;
    // The path of an existing clip goes in as filePath, so this recording is meant to take that
    // clip's place.
    Run(Sound("ms000003.wav"), [&](HWND dialog) {
        Click(dialog, IDC_VOICE_RECORD);
        kit::WaitFor([&] { return ButtonText(dialog) == "録音完了(&E)"; });
        Click(dialog, IDC_VOICE_RECORD);
        HWND box = WaitForBox("保存の確認");
        if (!box) return;
        kit::PressButton(box, IDYES);
        box = WaitForBox("Tacknote");
        if (!box) return;
        // Read before the press, as the text goes with the box.
        error = kit::MessageBoxText(box);
        // Nothing more is clicked, so Run can return only if the dialog ends by itself after the
        // failed save.
        kit::PressButton(box, IDOK);
    });
    EXPECT_EQ(error, MciErrorText(MCIERR_FILE_NOT_SAVED));
    EXPECT_FALSE(saved_);
    EXPECT_EQ(kit::ReadFileBytes(Sound("ms000003.wav")), "old clip");
    // The one name also shows that no second file is left beside the old clip.
    EXPECT_EQ(SoundFiles(), (std::vector<std::string>{"ms000003.wav"}));
}

}  // namespace
