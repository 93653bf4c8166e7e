/*
 * Wraps a few shell, sound, help and error-text calls of Windows. The functions that take a stored
 * path expand it through the data folder object before the system sees it, and messages show the
 * expanded form. They keep no state between calls; only opening a file reports its own failure,
 * while the others leave that to the caller through their return value.
 */
#include "store/win/shell_helpers.h"

#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>

#include "base/cp932.h"
#include "base/text_format.h"
#include "framework/message_box.h"
#include "store/help_topics.h"

namespace {

// HtmlHelpA's command for showing a page.
constexpr UINT kDisplayTopic = 0x0000;  // HH_DISPLAY_TOPIC
using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

}  // namespace

bool OpenWithShell(HWND owner, const CDataFolder& data, const std::string& path) {
    const std::string p = data.ExpandExeDir(path);
    HINSTANCE result = ::ShellExecuteA(owner, nullptr, p.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Values up to 32 are error codes (32 itself is "DLL not found").
    if (reinterpret_cast<INT_PTR>(result) > 32) return true;
    ShowMessage1(owner, "%1 を読み込めません", p, "ファイル実行", MB_OK | MB_ICONSTOP);
    return false;
}

bool PlaySoundFile(const CDataFolder& data, const std::string& path) {
    const std::string p = data.ExpandExeDir(path);
    // With SND_NOSTOP the call fails at once while another sound is playing, so false can simply
    // mean that the device was busy.
    return ::sndPlaySoundA(p.c_str(), SND_ASYNC | SND_NOSTOP) != FALSE;
}

HWND ShowHelpTopic(const CDataFolder& data, const std::string& topic) {
    // The help viewer stays loaded once used: unloading it would take its
    // window down.
    HMODULE viewer = ::LoadLibraryA("hhctrl.ocx");
    if (!viewer) return nullptr;
    auto htmlHelp = reinterpret_cast<HtmlHelpFn>(reinterpret_cast<void*>(::GetProcAddress(viewer, "HtmlHelpA")));
    if (!htmlHelp) return nullptr;
    // The file name is joined without a separator, so the data folder must end in a backslash:
    // "C:\Tools\" and "intro.htm" give "C:\Tools\Tacknote.chm::/intro.htm".
    const std::string page = data.DataFolder() + kHelpFileName + "::/" + topic;
    return htmlHelp(nullptr, page.c_str(), kDisplayTopic, 0);
}

CIconHandle GetFileIcon(const CDataFolder& data, const std::string& path) {
    const std::string p = data.ExpandExeDir(path);
    SHFILEINFOA info{};
    // The list returned is the system's own image list and must not be destroyed; the icon taken
    // from it below is a copy that the returned handle has to own.
    auto list = reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoA(p.c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (!list) return CIconHandle();
    return CIconHandle(::ImageList_GetIcon(list, info.iIcon, ILD_NORMAL));
}

std::string SystemErrorText(DWORD code) {
    char* text = nullptr;
    // Ignoring inserts matters because some system texts contain placeholders such as %1 and no
    // arguments are passed for them. The system allocates the buffer, hence the LocalFree once the
    // text has been copied.
    DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out =
        length > 0 && text ? std::string(text, length) : FormatPercent1("システム エラー %1", ToDecimal(code));
    if (text) ::LocalFree(text);
    return cp932::TrimRight(out);
}
