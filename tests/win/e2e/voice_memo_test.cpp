// Voice memos on the real program with Wine's real MCI wave-audio device
// (recording from the bench's null sound device): a short take saved as a
// new clip of SOUND\ and a memo made with it, a memo's clip recorded over,
// a save that fails keeping the old clip, closing during a take, and a
// device that cannot be opened.
#include "kit.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <cstdio>

#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_test.h"
#include "resource.h"

namespace {

// Wine's setting that leaves the program without the wave-audio driver, for
// as long as the object lives: the device is then not installed for it.
class CNoWaveAudioDriver {
public:
    static constexpr const char* kKey = "Software\\Wine\\AppDefaults\\tacknote.exe";
    CNoWaveAudioDriver() {
        HKEY key = nullptr;
        const std::string overrides = std::string(kKey) + "\\DllOverrides";
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, overrides.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return;
        set_ = ::RegSetValueExA(key, "mciwave", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1) == ERROR_SUCCESS;
        ::RegCloseKey(key);
    }
    ~CNoWaveAudioDriver() { Remove(); }
    CNoWaveAudioDriver(const CNoWaveAudioDriver&) = delete;
    CNoWaveAudioDriver& operator=(const CNoWaveAudioDriver&) = delete;
    bool Set() const { return set_; }
    // Also before each test: a run that was killed may have left it.
    static void Remove() { ::RegDeleteTreeA(HKEY_CURRENT_USER, kKey); }

private:
    bool set_ = false;
};

std::string Stamp(const SYSTEMTIME& t) {
    static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %s %02d:%02d", t.wYear, t.wMonth, t.wDay, kWeekdays[t.wDayOfWeek],
                  t.wHour, t.wMinute);
    return text;
}

bool IsWaveFile(const std::string& bytes) {
    return bytes.size() > 44 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

class VoiceMemoTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        CNoWaveAudioDriver::Remove();
        CMemoTest::SetUp();
    }
    // A dialog box of the program with the caption, once it shows.
    HWND WaitForBox(const std::string& caption) {
        HWND box = nullptr;
        EXPECT_TRUE(kit::WaitFor([&] {
            for (HWND hwnd : kit::TopLevelWindows(Process().Id(), "#32770"))
                if (::IsWindowVisible(hwnd) && kit::WindowText(hwnd) == caption) box = hwnd;
            return box != nullptr;
        })) << caption;
        return box;
    }
    HWND WaitForRecorder() { return WaitForBox("音声の録音"); }
    std::string ButtonText(HWND dialog) { return kit::WindowText(::GetDlgItem(dialog, IDC_VOICE_RECORD)); }
    int Bar(HWND dialog) {
        return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_VOICE_PROGRESS, PBM_GETPOS, 0, 0));
    }
    // Records until the bar shows a second has passed, then stops: the
    // save question is up when this returns.
    HWND RecordASecond(HWND dialog) {
        kit::PressButton(dialog, IDC_VOICE_RECORD);
        EXPECT_TRUE(kit::WaitFor([&] { return ButtonText(dialog) == "録音完了(&E)" && Bar(dialog) >= 2; }));
        kit::PressButton(dialog, IDC_VOICE_RECORD);
        HWND question = WaitForBox("保存の確認");
        if (!question) return nullptr;
        EXPECT_EQ(kit::MessageBoxText(question), "録音内容を保存しますか？");
        return question;
    }
    std::string Sound(const std::string& name) { return DataPath("SOUND\\" + name); }
    bool RecorderGone(HWND dialog) { return !::IsWindow(dialog); }
};

TEST_F(VoiceMemoTest, AShortTakeBecomesANewClipAndAMemoWithIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SYSTEMTIME before{};
    ::GetLocalTime(&before);
    kit::CProcess trigger;
    ASSERT_TRUE(trigger.Start(DataPath("notetrigger.exe"), "/4", std::string()));
    HWND dialog = WaitForRecorder();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ButtonText(dialog), "録音開始(&S)");
    EXPECT_EQ(Bar(dialog), 0);
    // The dialog holds the dialog-open flag: the trigger makes no memo.
    ASSERT_TRUE(kit::SetClipboardText("while recording"));
    EXPECT_EQ(RunTrigger("/2"), 0);
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd")));

    HWND question = RecordASecond(dialog);
    ASSERT_NE(question, nullptr);
    kit::PressButton(question, IDYES);
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    SYSTEMTIME after{};
    ::GetLocalTime(&after);
    EXPECT_TRUE(kit::WaitFor([&] { return RecorderGone(dialog); }));
    // notetrigger waits until the action is over, the dialog included.
    EXPECT_TRUE(trigger.WaitExit());

    const CMemoData memo = Saved().at(0);
    EXPECT_TRUE(kit::IsNewMediaName(memo.voiceFile, Sound(""), ".wav")) << memo.voiceFile;
    EXPECT_TRUE(memo.text == Stamp(before) || memo.text == Stamp(after)) << memo.text;
    EXPECT_TRUE(IsWaveFile(kit::ReadFileBytes(memo.voiceFile)));
    EXPECT_EQ(kit::FileNamesIn(DataPath("SOUND\\")),
              (std::vector<std::string>{memo.voiceFile.substr(Sound("").size())}));
    EXPECT_EQ(MemoWindows().size(), 1u);
    // The dialog-open flag is down again.
    ASSERT_TRUE(kit::SetClipboardText("after the recording"));
    EXPECT_EQ(RunTrigger("/2"), 0);
    EXPECT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 2));
}

TEST_F(VoiceMemoTest, RecordingAMemosClipAnewKeepsItsNameInTheSoundFolderAndMakesANewOneOtherwise) {
    struct Case {
        const char* what;
        std::string clip;      // the memo's clip before
        const char* recorded;  // the clip of SOUND\ recorded into; null for a new one
    };
    const Case cases[] = {
        {"a clip in the sound folder", "SOUND\\ms000003.wav", "ms000003.wav"},
        {"a clip elsewhere", "voice.wav", nullptr},
        {"no clip", "", nullptr},
    };
    for (const Case& c : cases) {
        if (&c != cases) {
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        CMemoData memo = kit::Memo("with a clip", 0, {300, 300, 420, 360});
        if (!c.clip.empty()) {
            PutFile(c.clip, "old clip");
            memo.voiceFile = DataPath(c.clip);
        }
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));

        ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_RECORD_VOICE, 0);
        HWND dialog = WaitForRecorder();
        ASSERT_NE(dialog, nullptr) << c.what;
        // Owned by the memo, which waits meanwhile.
        EXPECT_EQ(::GetWindow(dialog, GW_OWNER), memo_) << c.what;
        HWND question = RecordASecond(dialog);
        ASSERT_NE(question, nullptr) << c.what;
        kit::PressButton(question, IDYES);
        std::string recorded;
        EXPECT_TRUE(WaitForSaved([&](const CMemoData& m) {
            recorded = m.voiceFile;
            return c.recorded ? recorded == Sound(c.recorded) : kit::IsNewMediaName(recorded, Sound(""), ".wav");
        })) << c.what;
        EXPECT_TRUE(kit::WaitFor([&] { return RecorderGone(dialog); })) << c.what;
        EXPECT_TRUE(IsWaveFile(kit::ReadFileBytes(recorded))) << c.what;
        EXPECT_EQ(kit::FileNamesIn(DataPath("SOUND\\")), (std::vector<std::string>{recorded.substr(Sound("").size())}))
            << c.what;
        // A clip outside the sound folder is not the memo's to change.
        if (c.clip == "voice.wav") {
            EXPECT_EQ(kit::ReadFileBytes(DataPath("voice.wav")), "old clip");
        }
    }
}

TEST_F(VoiceMemoTest, ASaveThatFailsKeepsTheOldClipAndTheMemo) {
    PutFile("SOUND\\ms000003.wav", "old clip");
    // The name the take is saved under is taken by a folder.
    ASSERT_TRUE(::CreateDirectoryA(Sound("~ms000003.wav").c_str(), nullptr));
    CMemoData memo = kit::Memo("with a clip", 0, {300, 300, 420, 360});
    memo.voiceFile = Sound("ms000003.wav");
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
    const std::string memoFile = kit::ReadFileBytes(DataPath("Tacknote.tnd"));

    ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_RECORD_VOICE, 0);
    HWND dialog = WaitForRecorder();
    ASSERT_NE(dialog, nullptr);
    HWND question = RecordASecond(dialog);
    ASSERT_NE(question, nullptr);
    kit::PressButton(question, IDYES);
    HWND error = WaitForBox("Tacknote");
    ASSERT_NE(error, nullptr);
    // The device's own text: Wine's cannot put its recording in the place of a folder.
    char expected[256] = {};
    ASSERT_TRUE(::mciGetErrorStringA(MCIERR_FILE_NOT_FOUND, expected, sizeof expected));
    EXPECT_EQ(kit::MessageBoxText(error), expected);
    kit::PressButton(error, IDOK);
    EXPECT_TRUE(kit::WaitFor([&] { return RecorderGone(dialog); }));

    EXPECT_EQ(kit::ReadFileBytes(Sound("ms000003.wav")), "old clip");
    EXPECT_EQ(kit::FileNamesIn(DataPath("SOUND\\")), (std::vector<std::string>{"ms000003.wav"}));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), memoFile);
}

TEST_F(VoiceMemoTest, ClosingDuringATakeSavesNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    kit::CProcess trigger;
    ASSERT_TRUE(trigger.Start(DataPath("notetrigger.exe"), "/4", std::string()));
    HWND dialog = WaitForRecorder();
    ASSERT_NE(dialog, nullptr);
    kit::PressButton(dialog, IDC_VOICE_RECORD);
    ASSERT_TRUE(kit::WaitFor([&] { return ButtonText(dialog) == "録音完了(&E)" && Bar(dialog) >= 1; }));
    kit::PressButton(dialog, IDCANCEL);
    EXPECT_TRUE(kit::WaitFor([&] { return RecorderGone(dialog); }));
    EXPECT_TRUE(trigger.WaitExit());
    EXPECT_TRUE(kit::FileNamesIn(DataPath("SOUND\\")).empty());
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd")));
    EXPECT_TRUE(MemoWindows().empty());
    // The take that was cut off leaves the program sound: it ends cleanly.
    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(Process().ExitCode(), 0u);
}

TEST_F(VoiceMemoTest, ADeviceThatCannotBeOpenedShowsTheDevicesErrorAndMakesNoMemo) {
    CNoWaveAudioDriver noDriver;
    ASSERT_TRUE(noDriver.Set());
    ASSERT_NO_FATAL_FAILURE(Start());
    char expected[256] = {};
    ASSERT_TRUE(::mciGetErrorStringA(MCIERR_DEVICE_NOT_INSTALLED, expected, sizeof expected));

    kit::CProcess trigger;
    ASSERT_TRUE(trigger.Start(DataPath("notetrigger.exe"), "/4", std::string()));
    HWND box = WaitForBox("Tacknote");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), expected);
    kit::PressButton(box, IDOK);
    EXPECT_TRUE(trigger.WaitExit());
    EXPECT_TRUE(kit::WaitFor([&] { return kit::TopLevelWindows(Process().Id(), "#32770").empty(); }));
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd")));
    EXPECT_TRUE(kit::FileNamesIn(DataPath("SOUND\\")).empty());
    // The dialog-open flag is down again.
    ASSERT_TRUE(kit::SetClipboardText("after the error"));
    EXPECT_EQ(RunTrigger("/2"), 0);
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    EXPECT_EQ(Saved().at(0).text, "after the error");
}

}  // namespace
