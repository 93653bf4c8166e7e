#include "input_method.h"

#include "kit.h"

namespace kit {

namespace {

// ibus and Mozc come up in a second or two; a first start on a busy
// machine, with the user to make, takes longer. The script gives up on
// each step after a minute.
constexpr DWORD kSessionTimeoutMs = 180000;

std::wstring Quoted(const std::string& text) {
    return L"'" + std::wstring(text.begin(), text.end()) + L"'";
}

std::wstring Script() {
    return Quoted(std::string(TN_SOURCE_DIR) + "/tests/win/kit/ime/ime-session.sh");
}

std::string Environment(const char* name) {
    char value[512] = {};
    const DWORD n = ::GetEnvironmentVariableA(name, value, sizeof value);
    return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

}  // namespace

CInputMethodSession::~CInputMethodSession() {
    if (running_) Stop();
}

::testing::AssertionResult CInputMethodSession::Start() {
    work_ = ExeDir() + "ime-session\\";
    ::CreateDirectoryA(work_.c_str(), nullptr);
    const std::string display = Environment("DISPLAY");
    if (display.empty()) return ::testing::AssertionFailure() << "no DISPLAY in the environment";
    const std::string unixWork = UnixPath(work_);
    if (unixWork.empty()) return ::testing::AssertionFailure() << "no Unix path for " << work_;
    // From here on a stop is due, whatever the start did: the script
    // leaves its state behind as soon as it has started anything.
    running_ = true;
    const int status =
        RunUnixCommandStatus(Script() + L" start " + Quoted(display) + L" " + Quoted(unixWork), kSessionTimeoutMs);
    if (status != 0)
        return ::testing::AssertionFailure()
               << "the input method did not start (exit status " << status << "); its log:\n"
               << Log();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult CInputMethodSession::Stop() {
    if (!running_) return ::testing::AssertionSuccess();
    running_ = false;
    const int status = RunUnixCommandStatus(Script() + L" stop " + Quoted(UnixPath(work_)), kSessionTimeoutMs);
    if (status != 0)
        return ::testing::AssertionFailure()
               << "the input method did not stop cleanly (exit status " << status << "); its log:\n"
               << Log();
    return ::testing::AssertionSuccess();
}

bool CInputMethodSession::ReachesPrograms() {
    return Environment("XMODIFIERS") == "@im=ibus";
}

std::string CInputMethodSession::Log() const {
    return ReadFileBytes(work_ + "log");
}

}  // namespace kit
