#include "shell/win/app.h"

#include <clocale>

#include <ole2.h>

#include "base/cp932.h"
#include "framework/message_box.h"
#include "framework/window.h"
#include "shell/win/main_wnd.h"
#include "shell/window_identity.h"

CTacknoteApp::CTacknoteApp(HINSTANCE instance) : instance_(instance) {}

CTacknoteApp::~CTacknoteApp() {
    if (oleInitialized_) ::OleUninitialize();
}

bool CTacknoteApp::AcquireInstance() {
    // One atomic create: of two quick starts exactly one owns the name.
    HANDLE mutex = ::CreateMutexA(nullptr, FALSE, TN_INSTANCE_MUTEX);
    if (!mutex) return false;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return false;
    }
    mutex_.Reset(mutex);
    return true;
}

std::string CTacknoteApp::FindDataFolder() {
    // The running module's own path, not the command line: started from a
    // PATH search the command line holds no folder at all.
    char path[MAX_PATH * 2] = {};
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return std::string();
    std::string full(path, length);
    size_t lastSlash = std::string::npos;
    for (size_t i = 0; i < full.size(); i += cp932::CharLen(full, i))
        if (full[i] == '\\' || full[i] == '/') lastSlash = i;
    return lastSlash == std::string::npos ? std::string() : full.substr(0, lastSlash + 1);
}

int CTacknoteApp::Run() {
    if (!AcquireInstance()) return 0;

    const char* locale = std::setlocale(LC_ALL, "Japanese");
    localeName_ = locale ? locale : "";

    if (FAILED(::OleInitialize(nullptr))) {
        ShowMessage(nullptr,
                    "OLEの初期化に失敗しました\nOLEﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください",
                    nullptr, MB_ICONSTOP | MB_OK);
        return 0;
    }
    oleInitialized_ = true;

    dataFolder_ = FindDataFolder();

    CWindow::RegisterClass(instance_, TN_MEMO_WINDOW_CLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                           ::LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                           nullptr);
    CWindow::RegisterClass(instance_, TN_MAIN_WINDOW_CLASS, 0, nullptr, nullptr, nullptr);

    mainWnd_ = new CMainWnd(*this);
    if (!mainWnd_->CreateMain()) {
        // A window that never existed never deletes its object.
        if (!mainWnd_->Handle()) delete mainWnd_;
        mainWnd_ = nullptr;
        return 0;
    }

    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    mainWnd_ = nullptr;
    return 0;
}
