/*
 * Drives a helper program in another Wine prefix through files in a control folder. Start copies
 * the helper, launches its session script and waits for the answer to a first command. Each
 * command is a numbered file answered by one of the same number, and Send blocks until that answer
 * is there, so commands go one at a time.
 */
#include "peer_pc.h"

#include <vector>

#include "kit.h"

namespace kit {

namespace {

// Preparing a fresh prefix (wineboot) on a busy machine takes long.
constexpr DWORD kPeerTimeoutMs = 180000;

std::string ReadAnswer(const std::string& path) {
    std::string text = ReadFileBytes(path);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

CPeerPc::~CPeerPc() {
    Stop();
}

bool CPeerPc::Start(const std::string& dataFolder, bool ownDisplay) {
    if (!::CopyFileA((ExeDir() + "tn_peer.exe").c_str(), (dataFolder + "tn_peer.exe").c_str(), FALSE)) return false;
    control_ = dataFolder.substr(0, dataFolder.size() - 1) + ".peer\\";
    // Numbering starts at 1 again, so an old 1.done would pass for a new answer.
    RemoveTree(control_);
    if (!::CreateDirectoryA(control_.c_str(), nullptr)) return false;
    // A Unix program started from Wine runs outside it, with no process
    // handle: it is followed through the files of the control folder.
    std::string line = "\"" + SourceDir() + "tests\\win\\kit\\peer\\peer-session.sh\" \"" + UnixPath(control_) +
                       "\" \"" + UnixPath(dataFolder) + "\"" + (ownDisplay ? " own-display" : "");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    if (info.hProcess) ::CloseHandle(info.hProcess);
    if (info.hThread) ::CloseHandle(info.hThread);
    // Set before the first command, as Run refuses while it is false.
    running_ = true;
    return Run("ready");
}

bool CPeerPc::Send(const std::string& command) {
    const std::string name = control_ + std::to_string(next_++);
    // Renamed when complete, so no half-written .cmd is ever seen.
    if (!WriteFileBytes(name + ".part", command) || !::MoveFileA((name + ".part").c_str(), (name + ".cmd").c_str()))
        return false;
    return WaitFor([&] { return FileExists(name + ".done"); }, kPeerTimeoutMs) && ReadAnswer(name + ".done") == "0";
}

bool CPeerPc::Run(const std::string& arguments) {
    return running_ && Send(arguments);
}

bool CPeerPc::Stop() {
    if (!running_) return true;
    // Cleared first, so the destructor does not send a second quit after a failed one.
    running_ = false;
    return Send("quit") && WaitFor([&] { return FileExists(control_ + "ended"); }, kPeerTimeoutMs);
}

}  // namespace kit
