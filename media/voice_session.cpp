#include "media/voice_session.h"

#include <utility>

#include "base/cp932.h"

namespace {

// Clip names begin with "ms"; a take's name never does.
const char kTakePrefix[] = "~";

}  // namespace

CVoiceSession::CVoiceSession(IVoiceRecorder& recorder, IVoiceClips& clips, IVoiceView& view, std::string clip)
    : recorder_(recorder), clips_(clips), view_(view), clip_(std::move(clip)) {}

std::string CVoiceSession::TakePathFor(const std::string& clip) {
    return cp932::FolderOf(clip) + kTakePrefix + cp932::FileNameOf(clip);
}

void CVoiceSession::Start() {
    view_.ShowProgress(0);
    view_.ShowRecording(false);
    const uint32_t error = recorder_.Open();
    if (error != 0) return Fail(error);
    deviceOpen_ = true;
}

void CVoiceSession::OnRecordButton() {
    if (state_ != EVoiceState::ready && state_ != EVoiceState::recording) return;
    if (state_ == EVoiceState::ready) {
        view_.RunProgressTimer(true);
        const uint32_t error = recorder_.Record(0, kLimitMs);
        if (error != 0) return Fail(error);
        state_ = EVoiceState::recording;
        view_.ShowRecording(true);
        return;
    }
    // A second press before the device has answered the first stop would
    // start a take the answer then ends.
    if (stopping_) return;
    stopping_ = true;
    const uint32_t error = recorder_.Stop();
    if (error != 0) Fail(error);
}

void CVoiceSession::OnTick() {
    if (state_ != EVoiceState::recording || progress_ >= kProgressSteps) return;
    view_.ShowProgress(++progress_);
}

void CVoiceSession::OnRecordingEnded(ERecordingEnd end) {
    // Only the take under way ends here: a word from an earlier device comes too late.
    if (state_ != EVoiceState::recording) return;
    view_.RunProgressTimer(false);
    switch (end) {
        case ERecordingEnd::reached:
            progress_ = kProgressSteps;
            view_.ShowProgress(progress_);
            Ask();
            break;
        case ERecordingEnd::stopped:
            Ask();
            break;
        case ERecordingEnd::superseded:
            // Another command took the device; its own answer follows.
            break;
        case ERecordingEnd::failed:
            // The take is lost; the user may try again.
            view_.ShowRecordingFailed();
            if (state_ == EVoiceState::recording) StartOver();
            break;
    }
}

void CVoiceSession::Ask() {
    state_ = EVoiceState::asking;
    stopping_ = false;
    const bool keep = view_.AskToSave();
    // The dialog may have been closed under the question.
    if (state_ != EVoiceState::asking) return;
    if (keep)
        Save();
    else
        StartOver();
}

void CVoiceSession::StartOver() {
    // Recording again on the same device would add to the old take rather
    // than replace it: a new recording starts from nothing.
    CloseDevice();
    const uint32_t error = recorder_.Open();
    if (error != 0) return Fail(error);
    deviceOpen_ = true;
    state_ = EVoiceState::ready;
    stopping_ = false;
    progress_ = 0;
    view_.ShowProgress(0);
    view_.ShowRecording(false);
}

void CVoiceSession::Save() {
    const std::string clip = clip_.empty() ? clips_.NewClipPath() : clip_;
    if (clip.empty()) {
        view_.ShowFileError(clips_.Folder());
        return Finish();
    }
    const std::string take = TakePathFor(clip);
    const uint32_t error = recorder_.Save(take);
    // The device may hold the file it saved until it is closed.
    CloseDevice();
    if (error != 0) {
        clips_.DropTake(take);
        view_.ShowDeviceError(error);
        return Finish();
    }
    if (!clips_.KeepTake(take, clip)) {
        view_.ShowFileError(clip);
        return Finish();
    }
    saved_ = true;
    clip_ = clip;
    Finish();
}

void CVoiceSession::Fail(uint32_t code) {
    view_.ShowDeviceError(code);
    Finish();
}

void CVoiceSession::OnClose() {
    if (state_ != EVoiceState::ended) Finish();
}

void CVoiceSession::Finish() {
    if (state_ == EVoiceState::ended) return;
    state_ = EVoiceState::ended;
    view_.RunProgressTimer(false);
    CloseDevice();
    view_.End();
}

void CVoiceSession::CloseDevice() {
    if (!deviceOpen_) return;
    deviceOpen_ = false;
    recorder_.Close();
}
