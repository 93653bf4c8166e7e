// The voice recording dialog's behaviour, apart from its window: a take of
// at most 30 seconds recorded through a wave-audio device, the progress of
// the take, the save question, and where a kept take goes.
//
//   ready      -- record button -->             recording
//   recording  -- record button, or the end --> asking
//   asking     -- Yes -->                       ended (saved)
//   asking     -- No -->                        ready (the take discarded)
//   any        -- close -->                     ended (nothing saved)
//
// A take is saved under a temporary name beside its clip and moved over the
// clip only once it is there, so a failed save never costs the old clip.
#pragma once

#include <cstdint>
#include <string>

// A wave-audio recorder. Each call returns 0 or the device's error code.
class IVoiceRecorder {
public:
    virtual ~IVoiceRecorder() = default;
    // A new, unnamed recording.
    virtual uint32_t Open() = 0;
    // Records from fromMs to toMs. The device tells the end later, when
    // toMs is reached or the take was stopped.
    virtual uint32_t Record(uint32_t fromMs, uint32_t toMs) = 0;
    virtual uint32_t Stop() = 0;
    virtual uint32_t Save(const std::string& path) = 0;
    // Ends the recording, discarding what was not saved; nothing when the
    // device is not open.
    virtual void Close() = 0;
};

// The sound folder, where kept takes become clips.
class IVoiceClips {
public:
    virtual ~IVoiceClips() = default;
    virtual std::string Folder() = 0;
    // The path of a new clip (the folder is made when missing); empty when
    // every name is taken.
    virtual std::string NewClipPath() = 0;
    // Moves the saved take over the clip. False, with the take gone and the
    // clip as it was, when the take is missing or cannot be moved.
    virtual bool KeepTake(const std::string& take, const std::string& clip) = 0;
    // A take that is not kept, if the device left one.
    virtual void DropTake(const std::string& take) = 0;
};

// The dialog, as the session sees it.
class IVoiceView {
public:
    virtual ~IVoiceView() = default;
    // The record button: "録音開始(&S)", or "録音完了(&E)" while recording.
    virtual void ShowRecording(bool recording) = 0;
    virtual void ShowProgress(int position) = 0;
    virtual void RunProgressTimer(bool run) = 0;
    // "録音内容を保存しますか？"; true for Yes.
    virtual bool AskToSave() = 0;
    virtual void ShowDeviceError(uint32_t code) = 0;
    // The device reported a failure of the take itself.
    virtual void ShowRecordingFailed() = 0;
    // A saved take that could not become the clip.
    virtual void ShowFileError(const std::string& path) = 0;
    // Closes the dialog; the session has ended.
    virtual void End() = 0;
};

// How the device ended a take.
enum class ERecordingEnd { reached, stopped, superseded, failed };

enum class EVoiceState { ready, recording, asking, ended };

class CVoiceSession {
public:
    static constexpr uint32_t kLimitMs = 30000;
    static constexpr uint32_t kTickMs = 500;
    // One step per tick: a full bar is the whole limit.
    static constexpr int kProgressSteps = static_cast<int>(kLimitMs / kTickMs);

    // clip: the clip to record over, or empty for a new clip.
    CVoiceSession(IVoiceRecorder& recorder, IVoiceClips& clips, IVoiceView& view, std::string clip);

    // The dialog has opened; a device that cannot be opened ends it at once.
    void Start();
    void OnRecordButton();
    void OnTick();
    void OnRecordingEnded(ERecordingEnd end);
    // The close button, Escape, the close box or the window's end.
    void OnClose();

    EVoiceState State() const { return state_; }
    bool Saved() const { return saved_; }
    // The clip recorded over, or after a save the saved clip.
    const std::string& Clip() const { return clip_; }

    // The temporary name a take of the clip is saved under: beside it, a
    // name no clip has.
    static std::string TakePathFor(const std::string& clip);

private:
    void Ask();
    void Save();
    // A fresh recording after a take that is not kept.
    void StartOver();
    void Fail(uint32_t code);
    void Finish();
    void CloseDevice();

    IVoiceRecorder& recorder_;
    IVoiceClips& clips_;
    IVoiceView& view_;
    std::string clip_;
    EVoiceState state_ = EVoiceState::ready;
    // Between a stop and the device's word that the take has ended.
    bool stopping_ = false;
    bool deviceOpen_ = false;
    int progress_ = 0;
    bool saved_ = false;
};
