#include "media/win/mci_recorder.h"

#include <tlhelp32.h>

#include <set>

namespace {

const char kDeviceType[] = "waveaudio";
const char kDriver[] = "mciwave.dll";
// A device whose take thread is not done by then is closed all the same:
// a thread taken for the take's that lives on must not hold the dialog.
const DWORD kTakeEndMs = 5000;

// The device's driver stays loaded for good once it has been used: Wine
// unloads it with the last device, and a thread of the driver's own may
// still be on its way out then.
void PinDriver() {
    HMODULE driver = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, kDriver, &driver);
}

std::set<DWORD> ThreadsOfThisProcess() {
    std::set<DWORD> threads;
    CKernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot || snapshot.Get() == INVALID_HANDLE_VALUE) {
        snapshot.Release();
        return threads;
    }
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    const DWORD self = ::GetCurrentProcessId();
    for (BOOL more = ::Thread32First(snapshot.Get(), &entry); more; more = ::Thread32Next(snapshot.Get(), &entry))
        if (entry.th32OwnerProcessID == self) threads.insert(entry.th32ThreadID);
    return threads;
}

uint64_t CreationTime(HANDLE thread) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetThreadTimes(thread, &created, &exited, &kernel, &user)) return UINT64_MAX;
    return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

// The first thread that is new since before: the one the device started
// for the take (the threads that one starts in turn come after it).
HANDLE FirstNewThread(const std::set<DWORD>& before) {
    HANDLE first = nullptr;
    uint64_t firstCreated = UINT64_MAX;
    for (DWORD id : ThreadsOfThisProcess()) {
        if (before.count(id)) continue;
        HANDLE thread = ::OpenThread(SYNCHRONIZE | THREAD_QUERY_LIMITED_INFORMATION, FALSE, id);
        if (!thread) continue;
        const uint64_t created = CreationTime(thread);
        if (created < firstCreated) {
            if (first) ::CloseHandle(first);
            first = thread;
            firstCreated = created;
        } else {
            ::CloseHandle(thread);
        }
    }
    return first;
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
    EndTake();
    MCI_RECORD_PARMS record{};
    record.dwCallback = reinterpret_cast<DWORD_PTR>(notify_);
    record.dwFrom = fromMs;
    record.dwTo = toMs;
    const std::set<DWORD> before = ThreadsOfThisProcess();
    const MCIERROR error =
        ::mciSendCommandA(device_, MCI_RECORD, MCI_NOTIFY | MCI_FROM | MCI_TO, reinterpret_cast<DWORD_PTR>(&record));
    if (error == 0) take_.Reset(FirstNewThread(before));
    return error;
}

uint32_t CMciRecorder::Stop() {
    MCI_GENERIC_PARMS stop{};
    return ::mciSendCommandA(device_, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&stop));
}

void CMciRecorder::EndTake() {
    if (!take_) return;
    if (::WaitForSingleObject(take_.Get(), 0) == WAIT_TIMEOUT) {
        Stop();
        ::WaitForSingleObject(take_.Get(), kTakeEndMs);
    }
    take_.Reset();
}

uint32_t CMciRecorder::Save(const std::string& path) {
    EndTake();
    MCI_SAVE_PARMSA save{};
    save.lpfilename = path.c_str();
    return ::mciSendCommandA(device_, MCI_SAVE, MCI_WAIT | MCI_SAVE_FILE, reinterpret_cast<DWORD_PTR>(&save));
}

void CMciRecorder::Close() {
    if (device_ == 0) return;
    EndTake();
    MCI_GENERIC_PARMS close{};
    ::mciSendCommandA(device_, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close));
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
