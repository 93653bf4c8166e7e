// The wave-audio recorder through the media control interface: a new,
// unnamed recording of the device's default format, whose end the device
// tells the notification window (MM_MCINOTIFY).
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "media/voice_session.h"

class CMciRecorder : public IVoiceRecorder {
public:
    explicit CMciRecorder(HWND notify) : notify_(notify) {}
    ~CMciRecorder() override { Close(); }
    CMciRecorder(const CMciRecorder&) = delete;
    CMciRecorder& operator=(const CMciRecorder&) = delete;

    uint32_t Open() override;
    uint32_t Record(uint32_t fromMs, uint32_t toMs) override;
    uint32_t Stop() override;
    uint32_t Save(const std::string& path) override;
    void Close() override;

private:
    HWND notify_;
    MCIDEVICEID device_ = 0;
};

// The device's text for an error code, or "Unknown Error" when it has none.
std::string MciErrorText(uint32_t code);

// How an MM_MCINOTIFY code ended a take.
ERecordingEnd RecordingEndOf(WPARAM code);
