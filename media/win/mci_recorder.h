// The wave-audio recorder through the media control interface: a new,
// unnamed recording of the device's default format, whose end the
// notification window hears as the device's word (MM_MCINOTIFY).
//
// The device records on a thread of its own, which goes on tidying up for
// a moment after a stop has returned (and after the device has said the
// take was stopped). Closing the device under it frees what that thread is
// still writing to, so the recorder keeps hold of the thread the take
// started and closes the device, or saves its take, only once the thread
// has ended.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "framework/handles.h"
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
    MCIDEVICEID Device() const { return device_; }

private:
    // Stops a take under way and waits until the device's thread is done.
    void EndTake();

    HWND notify_;
    MCIDEVICEID device_ = 0;
    // The thread the device started for the take, if it started one.
    CKernelHandle take_;
};

// The device's text for an error code, or "Unknown Error" when it has none.
std::string MciErrorText(uint32_t code);

// How an MM_MCINOTIFY code ended a take.
ERecordingEnd RecordingEndOf(WPARAM code);
