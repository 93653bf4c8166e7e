/*
 * Drives a CVoiceSession through button presses, timer ticks and device answers, with a fake
 * recorder and a fake view in place of hardware and dialog. The clip store underneath is the real
 * CSoundClips, working in a temporary folder through a file system that can be told to fail, so
 * the tests compare the bytes that end up on disk. The fakes note what the session asked of them,
 * and the tests read those notes back. Nothing happens by itself: the device's word on a take
 * comes only when a test calls OnRecordingEnded, after the press or stop it answers.
 */
#include "media/voice_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "store/posix/posix_file_system.h"
#include "store/sound_clips.h"
#include "tests/support/flaky_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

// A device whose takes are strings: Save writes the current take as the file.
class CFakeRecorder : public IVoiceRecorder {
public:
    // The first open answers with openError and later ones with reopenError, so a test can let the
    // session start and fail only the reopening. The device counts as open even when an error is
    // returned.
    uint32_t Open() override {
        log.push_back("open");
        open = true;
        take.clear();
        return opens++ == 0 ? openError : reopenError;
    }
    // The take number goes up with each call and is not reset by Open, so "take 2" on disk proves
    // that the second recording was the one kept.
    uint32_t Record(uint32_t fromMs, uint32_t toMs) override {
        log.push_back("record " + std::to_string(fromMs) + " " + std::to_string(toMs));
        take = "take " + std::to_string(++takes);
        return recordError;
    }
    // Only logs and answers. The end of the take does not follow from it; the test must still call
    // OnRecordingEnded.
    uint32_t Stop() override {
        log.push_back("stop");
        return stopError;
    }
    // With writesFile off and no error this reports success yet leaves no file, which the session
    // can find out only by looking for the take itself.
    uint32_t Save(const std::string& path) override {
        log.push_back("save");
        savedTo = path;
        if (saveError == 0 && writesFile) WriteFileBytes(CPosixFileSystem::NativePath(path), take);
        return saveError;
    }
    // Logs only when the device was open, so a repeated Close leaves no second entry.
    void Close() override {
        if (open) log.push_back("close");
        open = false;
    }

    std::vector<std::string> log;
    std::string take, savedTo;
    bool open = false, writesFile = true;
    int opens = 0, takes = 0;
    uint32_t openError = 0, reopenError = 0, recordError = 0, stopError = 0, saveError = 0;
};

// recording starts true and progress at -1, values a ready session must overwrite; a test that
// expects false and 0 thus shows that the session really set them.
class CFakeView : public IVoiceView {
public:
    void ShowRecording(bool on) override { recording = on; }
    void ShowProgress(int position) override { progress = position; }
    void RunProgressTimer(bool run) override { timer = run; }
    // The hook runs inside the call, before the answer is returned, so a test can look at the view
    // or close the session while the question is still up.
    bool AskToSave() override {
        ++questions;
        if (duringQuestion) duringQuestion();
        return answer;
    }
    void ShowDeviceError(uint32_t code) override { deviceErrors.push_back(code); }
    void ShowRecordingFailed() override { ++failures; }
    void ShowFileError(const std::string& path) override { fileErrors.push_back(path); }
    void End() override { ++ends; }

    bool recording = true, timer = false, answer = true;
    int progress = -1, questions = 0, failures = 0, ends = 0;
    std::vector<uint32_t> deviceErrors;
    std::vector<std::string> fileErrors;
    std::function<void()> duringQuestion;
};

// The sound folder, noting whether the device still held its take when
// the take was moved over the clip (a device may keep the file open).
class CWatchedClips : public IVoiceClips {
public:
    CWatchedClips(IVoiceClips& inner, const CFakeRecorder& recorder) : inner_(inner), recorder_(recorder) {}
    std::string Folder() override { return inner_.Folder(); }
    std::string NewClipPath() override { return inner_.NewClipPath(); }
    // The device state is read before the move is passed on; afterwards it could no longer tell
    // the order of closing and moving.
    bool KeepTake(const std::string& take, const std::string& clip) override {
        deviceOpenWhenKept = recorder_.open;
        return inner_.KeepTake(take, clip);
    }
    void DropTake(const std::string& take) override { inner_.DropTake(take); }

    // Starts true, so finding it false proves both that KeepTake was reached and that the device
    // was closed by then.
    bool deviceOpenWhenKept = true;

private:
    IVoiceClips& inner_;
    const CFakeRecorder& recorder_;
};

class VoiceSession : public ::testing::Test {
protected:
    // An empty clip means a new recording that gets the next free name; otherwise the take
    // replaces the clip named here.
    void Begin(const std::string& clip = std::string()) {
        session = std::make_unique<CVoiceSession>(recorder, watched, view, clip);
        session->Start();
    }
    // Record, then the device's word that the take ended that way.
    void TakeEnding(ERecordingEnd end) {
        session->OnRecordButton();
        // The stopped ending answers a Stop, so it needs the second press; the other endings come
        // from the device unasked.
        if (end == ERecordingEnd::stopped) session->OnRecordButton();
        session->OnRecordingEnded(end);
    }
    std::string Sound(const std::string& name) const { return data.MediaFolder(EMediaKind::sound) + name; }
    std::string Native(const std::string& path) const { return CPosixFileSystem::NativePath(path); }
    // A folder not yet made counts as empty, since directory_iterator would throw on it. The order
    // of the names is unspecified, so compare whole lists only where one name is expected.
    std::vector<std::string> SoundFiles() const {
        std::vector<std::string> names;
        if (!std::filesystem::exists(dir.File("SOUND"))) return names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.File("SOUND")))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // create_directory does nothing when the folder is already there, so this may be called again
    // in each round of a loop.
    void PutClip(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directory(dir.File("SOUND"));
        WriteFileBytes(dir.File("SOUND/" + name), bytes);
    }

    // The order of these members matters: data is built from dir, clips from fs and data, watched
    // from clips and recorder. The session comes last and so is destroyed before the objects it
    // was given.
    CTempDir dir;
    CFlakyFileSystem fs;
    CDataFolder data{dir.Path()};
    CSoundClips clips{fs, data};
    CFakeRecorder recorder;
    CWatchedClips watched{clips, recorder};
    CFakeView view;
    std::unique_ptr<CVoiceSession> session;
};

TEST_F(VoiceSession, StartsReadyWithTheDeviceOpenAndAnEmptyBar) {
    Begin();
    EXPECT_EQ(session->State(), EVoiceState::ready);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"open"}));
    EXPECT_EQ(view.progress, 0);
    EXPECT_FALSE(view.recording);
    EXPECT_EQ(view.ends, 0);
}

TEST_F(VoiceSession, ADeviceThatCannotBeOpenedShowsItsErrorAndEndsAtOnce) {
    recorder.openError = 306;
    Begin();
    EXPECT_EQ(session->State(), EVoiceState::ended);
    EXPECT_EQ(view.deviceErrors, (std::vector<uint32_t>{306}));
    EXPECT_EQ(view.ends, 1);
    EXPECT_FALSE(session->Saved());
    EXPECT_TRUE(SoundFiles().empty());
}

TEST_F(VoiceSession, RecordingRunsToTheLimitWithTheBarOneStepATick) {
    Begin();
    session->OnRecordButton();
    EXPECT_EQ(session->State(), EVoiceState::recording);
    EXPECT_EQ(recorder.log.back(), "record 0 30000");
    EXPECT_TRUE(view.recording);
    EXPECT_TRUE(view.timer);
    for (int tick = 1; tick <= 3; ++tick) {
        session->OnTick();
        EXPECT_EQ(view.progress, tick);
    }
    // More ticks than the bar has steps (the timer is a little early) keep it full.
    for (int tick = 0; tick < 70; ++tick) session->OnTick();
    EXPECT_EQ(view.progress, CVoiceSession::kProgressSteps);
    EXPECT_EQ(CVoiceSession::kProgressSteps, 60);
}

TEST_F(VoiceSession, TheLimitAsksWithoutAPressAndFillsTheBar) {
    Begin();
    view.answer = false;
    session->OnRecordButton();
    session->OnTick();
    // The value must be caught during the question, because answering No sets the bar back to 0.
    // One tick had brought it to 1, so 60 can only come from the ending.
    int progressAtQuestion = -1;
    view.duringQuestion = [&] { progressAtQuestion = view.progress; };
    session->OnRecordingEnded(ERecordingEnd::reached);
    EXPECT_EQ(view.questions, 1);
    EXPECT_EQ(progressAtQuestion, 60);
    EXPECT_FALSE(view.timer);
}

TEST_F(VoiceSession, NoDiscardsTheTakeAndStartsOverOnAFreshRecording) {
    Begin();
    view.answer = false;
    session->OnRecordButton();
    session->OnTick();
    session->OnTick();
    session->OnRecordButton();
    EXPECT_EQ(view.questions, 0);  // the device has not answered the stop yet
    EXPECT_TRUE(view.recording);
    session->OnRecordingEnded(ERecordingEnd::stopped);
    EXPECT_EQ(view.questions, 1);
    EXPECT_EQ(session->State(), EVoiceState::ready);
    EXPECT_EQ(view.progress, 0);
    EXPECT_FALSE(view.recording);
    EXPECT_FALSE(view.timer);
    // The whole log is compared: No closes the device and opens it again, and no save comes in
    // between.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"open", "record 0 30000", "stop", "close", "open"}));

    // The second take is the one kept.
    view.answer = true;
    TakeEnding(ERecordingEnd::stopped);
    EXPECT_TRUE(session->Saved());
    // The discarded take used up no number, so the kept one is still the first clip.
    EXPECT_EQ(session->Clip(), Sound("ms000001.wav"));
    EXPECT_EQ(ReadFileBytes(Native(Sound("ms000001.wav"))), "take 2");
}

TEST_F(VoiceSession, YesKeepsATakeAsTheNextClipOfTheSoundFolder) {
    PutClip("ms000004.wav", "other memo's clip");
    Begin();
    TakeEnding(ERecordingEnd::stopped);
    EXPECT_EQ(session->State(), EVoiceState::ended);
    EXPECT_TRUE(session->Saved());
    // The highest clip present is 4, so the new one gets 5.
    EXPECT_EQ(session->Clip(), Sound("ms000005.wav"));
    EXPECT_EQ(recorder.savedTo, Sound("~ms000005.wav"));  // under a name no clip has
    EXPECT_EQ(ReadFileBytes(Native(Sound("ms000005.wav"))), "take 1");
    EXPECT_EQ(SoundFiles().size(), 2u);  // no take left beside the clips
    EXPECT_FALSE(watched.deviceOpenWhenKept);
    EXPECT_FALSE(recorder.open);
    EXPECT_EQ(view.ends, 1);
}

TEST_F(VoiceSession, AMissingSoundFolderIsMadeForTheFirstClip) {
    Begin();
    TakeEnding(ERecordingEnd::reached);
    EXPECT_EQ(session->Clip(), Sound("ms000001.wav"));
    EXPECT_EQ(SoundFiles(), (std::vector<std::string>{"ms000001.wav"}));
}

TEST_F(VoiceSession, RecordingOverAClipReplacesItUnderItsName) {
    PutClip("ms000002.wav", "old");
    Begin(Sound("ms000002.wav"));
    TakeEnding(ERecordingEnd::stopped);
    EXPECT_TRUE(session->Saved());
    EXPECT_EQ(session->Clip(), Sound("ms000002.wav"));
    EXPECT_EQ(ReadFileBytes(Native(Sound("ms000002.wav"))), "take 1");
    EXPECT_EQ(SoundFiles().size(), 1u);
}

// One way for a save to fail. deviceError tells which report is expected: the device's code, or
// the path of the clip.
struct CFailedSave {
    const char* what;
    uint32_t saveError;
    bool writesFile;
    int fsStepsBeforeFailure;  // -1: the file system never fails
    bool deviceError;
};

TEST_F(VoiceSession, AFailedSaveKeepsTheOldClipAndLeavesNothingBehind) {
    const CFailedSave cases[] = {
        {"the device refuses", 275, true, -1, true},
        {"the device says it saved but made no file", 0, false, -1, false},
        {"the take cannot be moved over the clip", 0, true, 0, false},
    };
    for (const CFailedSave& c : cases) {
        // SoundFiles returns a finished list, so removing files in the loop does not disturb a
        // running directory iterator.
        for (const std::string& name : SoundFiles()) std::filesystem::remove(dir.File("SOUND/" + name));
        PutClip("ms000002.wav", "old");
        // The fakes are assigned in place, not built anew, because watched keeps a reference to
        // this very recorder.
        recorder = CFakeRecorder();
        recorder.saveError = c.saveError;
        recorder.writesFile = c.writesFile;
        fs = CFlakyFileSystem(c.fsStepsBeforeFailure);
        view = CFakeView();
        Begin(Sound("ms000002.wav"));
        TakeEnding(ERecordingEnd::stopped);

        EXPECT_FALSE(session->Saved()) << c.what;
        EXPECT_EQ(session->State(), EVoiceState::ended) << c.what;
        EXPECT_EQ(ReadFileBytes(Native(Sound("ms000002.wav"))), "old") << c.what;
        // One name left means that the take under its "~" name is gone as well.
        EXPECT_EQ(SoundFiles(), (std::vector<std::string>{"ms000002.wav"})) << c.what;
        if (c.deviceError) {
            EXPECT_EQ(view.deviceErrors, (std::vector<uint32_t>{c.saveError})) << c.what;
            EXPECT_TRUE(view.fileErrors.empty()) << c.what;
        } else {
            EXPECT_TRUE(view.deviceErrors.empty()) << c.what;
            // The error names the clip the user knows, not the temporary take.
            EXPECT_EQ(view.fileErrors, (std::vector<std::string>{Sound("ms000002.wav")})) << c.what;
        }
        EXPECT_FALSE(recorder.open) << c.what;
        EXPECT_EQ(view.ends, 1) << c.what;
    }
}

TEST_F(VoiceSession, ClosingDiscardsARecordingAndSavesNothing) {
    for (bool duringQuestion : {false, true}) {
        recorder = CFakeRecorder();
        view = CFakeView();
        Begin();
        session->OnRecordButton();
        // In the second round OnClose runs inside AskToSave, which then still returns true. That
        // Yes must not save from a session already ended, nor call End a second time.
        if (duringQuestion) {
            // The dialog goes from under its question (the session ends).
            view.duringQuestion = [&] { session->OnClose(); };
            session->OnRecordButton();
            session->OnRecordingEnded(ERecordingEnd::stopped);
        } else {
            session->OnClose();
        }
        EXPECT_EQ(session->State(), EVoiceState::ended) << duringQuestion;
        EXPECT_FALSE(session->Saved()) << duringQuestion;
        EXPECT_EQ(recorder.log.back(), "close") << duringQuestion;
        EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "save"), 0) << duringQuestion;
        EXPECT_FALSE(view.timer) << duringQuestion;
        EXPECT_EQ(view.ends, 1) << duringQuestion;
        EXPECT_TRUE(SoundFiles().empty()) << duringQuestion;
    }
}

TEST_F(VoiceSession, AnErrorStartingOrStoppingEndsWithoutSaving) {
    for (bool starting : {true, false}) {
        recorder = CFakeRecorder();
        view = CFakeView();
        (starting ? recorder.recordError : recorder.stopError) = 258;
        Begin();
        session->OnRecordButton();
        // A failing Record shows at the first press; a failing Stop needs a second one to be
        // reached.
        if (!starting) session->OnRecordButton();
        EXPECT_EQ(view.deviceErrors, (std::vector<uint32_t>{258})) << starting;
        EXPECT_EQ(session->State(), EVoiceState::ended) << starting;
        EXPECT_FALSE(view.timer) << starting;
        EXPECT_FALSE(recorder.open) << starting;
        // The device's late word about the take changes nothing.
        session->OnRecordingEnded(ERecordingEnd::stopped);
        EXPECT_EQ(view.questions, 0) << starting;
    }
}

TEST_F(VoiceSession, AFailedTakeIsReportedAndTheUserMayRecordAgain) {
    Begin();
    session->OnRecordButton();
    session->OnTick();
    session->OnRecordingEnded(ERecordingEnd::failed);
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.questions, 0);
    EXPECT_EQ(session->State(), EVoiceState::ready);
    EXPECT_FALSE(view.recording);
    EXPECT_EQ(view.progress, 0);
    // The failed take is dropped by opening the device afresh, as after a No, but without a
    // question.
    EXPECT_EQ(recorder.log.back(), "open");
}

TEST_F(VoiceSession, ASupersededTakeWaitsForTheNextWord) {
    Begin();
    session->OnRecordButton();
    // This ending is not final: the session goes on recording, and only the later stopped brings
    // up the question.
    session->OnRecordingEnded(ERecordingEnd::superseded);
    EXPECT_EQ(session->State(), EVoiceState::recording);
    EXPECT_EQ(view.questions, 0);
    session->OnRecordButton();
    session->OnRecordingEnded(ERecordingEnd::stopped);
    EXPECT_EQ(view.questions, 1);
}

TEST_F(VoiceSession, PressesWhileTheStopIsUnansweredAndLateWordsAreIgnored) {
    Begin();
    view.answer = false;
    session->OnRecordButton();
    session->OnRecordButton();
    session->OnRecordButton();
    // Three presses gave one Stop: the first started the take, the second stopped it, and the
    // third found the stop still unanswered.
    EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "stop"), 1);
    session->OnRecordingEnded(ERecordingEnd::stopped);
    // The late words below only mean something once the session is back to ready, hence the
    // assertion that stops the test.
    ASSERT_EQ(session->State(), EVoiceState::ready);
    session->OnRecordingEnded(ERecordingEnd::stopped);
    session->OnRecordingEnded(ERecordingEnd::reached);
    EXPECT_EQ(view.questions, 1);
    EXPECT_EQ(session->State(), EVoiceState::ready);
}

TEST_F(VoiceSession, ADeviceThatCannotBeOpenedAgainAfterNoEndsTheDialog) {
    // Only the second open fails, so the session starts normally and ends when No makes it reopen
    // the device.
    recorder.reopenError = 306;
    view.answer = false;
    Begin();
    TakeEnding(ERecordingEnd::stopped);
    EXPECT_EQ(view.deviceErrors, (std::vector<uint32_t>{306}));
    EXPECT_EQ(session->State(), EVoiceState::ended);
    EXPECT_FALSE(session->Saved());
}

}  // namespace
