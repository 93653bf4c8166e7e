// "音声の録音": the modal dialog that records a voice clip of at most 30
// seconds. Set filePath (the clip to record over, or empty for a new clip
// of the sound folder) before DoModal; afterwards saved says whether a take
// was kept, and filePath is then the clip it became. The dialog result
// says nothing: every way out is a cancel.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/dialog.h"
#include "media/voice_session.h"

class CVoiceDialog : public CDialog, private IVoiceView {
public:
    // Makes the recorder once the dialog's window exists: the device tells
    // that window when a take ends.
    using CRecorderFactory = std::function<std::unique_ptr<IVoiceRecorder>(HWND notify)>;

    CVoiceDialog(CRecorderFactory recorders, IVoiceClips& clips);
    ~CVoiceDialog() override;

    std::string filePath;
    bool saved = false;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    // The device's notification, which has no named handler.
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnOK() override {}
    void OnCancel() override;

private:
    void ShowRecording(bool recording) override;
    void ShowProgress(int position) override;
    void RunProgressTimer(bool run) override;
    bool AskToSave() override;
    void ShowDeviceError(uint32_t code) override;
    void ShowRecordingFailed() override;
    void ShowFileError(const std::string& path) override;
    void End() override;

    CRecorderFactory recorders_;
    IVoiceClips& clips_;
    std::unique_ptr<IVoiceRecorder> recorder_;
    std::unique_ptr<CVoiceSession> session_;
    bool windowGoing_ = false;
};
