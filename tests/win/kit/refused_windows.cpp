/*
 * Loads the library with the refusal hook and sets it on a single thread. The destructor undoes
 * both, the hook first, while its procedure is still loaded.
 */
#include "refused_windows.h"

#include "kit.h"

namespace kit {

CRefusedWindows::~CRefusedWindows() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
    if (module_) ::FreeLibrary(module_);
}

bool CRefusedWindows::Attach(DWORD threadId) {
    module_ = ::LoadLibraryA((ExeDir() + "tn_window_refusal.dll").c_str());
    if (!module_) return false;
    auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(module_, "TnRefuseWindow")));
    if (!proc) return false;
    hook_ = ::SetWindowsHookExA(WH_CBT, proc, module_, threadId);
    return hook_ != nullptr;
}

}  // namespace kit
