#include "media/win/mci_recorder.h"

namespace {

const char kDeviceType[] = "waveaudio";
const char kDriver[] = "mciwave.dll";

// The device's driver stays loaded for good once it has been used: its
// recording thread may still be on its way out when the device closes, and
// Wine unloads the driver with the last device, under that thread.
void PinDriver() {
    HMODULE driver = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, kDriver, &driver);
}

}  // namespace

uint32_t CMciRecorder::Open() {
    Close();
    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = kDeviceType;
    open.lpstrElementName = "";  // a new recording without a file
    const MCIERROR error =
        ::mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open));
    if (error != 0) return error;
    device_ = open.wDeviceID;
    PinDriver();
    return 0;
}

uint32_t CMciRecorder::Record(uint32_t fromMs, uint32_t toMs) {
    MCI_RECORD_PARMS record{};
    record.dwCallback = reinterpret_cast<DWORD_PTR>(notify_);
    record.dwFrom = fromMs;
    record.dwTo = toMs;
    return ::mciSendCommandA(device_, MCI_RECORD, MCI_NOTIFY | MCI_FROM | MCI_TO, reinterpret_cast<DWORD_PTR>(&record));
}

uint32_t CMciRecorder::Stop() {
    MCI_GENERIC_PARMS stop{};
    return ::mciSendCommandA(device_, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&stop));
}

uint32_t CMciRecorder::Save(const std::string& path) {
    MCI_SAVE_PARMSA save{};
    save.lpfilename = path.c_str();
    return ::mciSendCommandA(device_, MCI_SAVE, MCI_WAIT | MCI_SAVE_FILE, reinterpret_cast<DWORD_PTR>(&save));
}

void CMciRecorder::Close() {
    if (device_ == 0) return;
    MCI_GENERIC_PARMS close{};
    ::mciSendCommandA(device_, MCI_CLOSE, 0, reinterpret_cast<DWORD_PTR>(&close));
    device_ = 0;
}

std::string MciErrorText(uint32_t code) {
    char text[256] = {};
    if (!::mciGetErrorStringA(code, text, sizeof text) || text[0] == '\0') return "Unknown Error";
    return text;
}

ERecordingEnd RecordingEndOf(WPARAM code) {
    switch (code) {
        case MCI_NOTIFY_SUCCESSFUL:
            return ERecordingEnd::reached;
        case MCI_NOTIFY_ABORTED:
            return ERecordingEnd::stopped;
        case MCI_NOTIFY_SUPERSEDED:
            return ERecordingEnd::superseded;
        default:
            return ERecordingEnd::failed;
    }
}
