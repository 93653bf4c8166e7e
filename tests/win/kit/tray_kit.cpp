/*
 * Inspects tray icons from outside through Wine's tray window, the visible tooltips and the
 * shell's notify calls. FindTrayIcon lists the icon windows and hovers over each to read its
 * tooltip; TrayIconShows instead searches a capture of the window for the opaque pixels of an icon
 * resource. Hovering moves the real pointer, so these calls disturb whatever else depends on its
 * position.
 */
#include "tray_kit.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>

#include "kit.h"

namespace kit {

namespace {

const char kWineTrayClass[] = "__winex11_standalone_tray";
const char kWineTrayIconClass[] = "__winex11_tray_icon";

// Every visible tooltip's text; a balloon is a tooltip too.
std::vector<std::string> VisibleTooltipTexts() {
    std::vector<std::string> texts;
    // GetWindowText would not ask a window of another process.
    for (HWND tip = nullptr; (tip = ::FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr)) != nullptr;) {
        if (!::IsWindowVisible(tip)) continue;
        // Zeroed, so a window that gives no answer adds an empty string; longer texts are cut to
        // the buffer.
        char buffer[1024] = {};
        ::SendMessageA(tip, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
        texts.push_back(buffer);
    }
    return texts;
}

std::string VisibleTooltipText() {
    std::string text;
    // When several tips are up, the last non-empty one found wins.
    for (const std::string& shown : VisibleTooltipTexts())
        if (!shown.empty()) text = shown;
    return text;
}

// The opaque pixels of an icon drawn at 16 x 16, as 0x00RRGGBB, and where.
struct COpaquePixel {
    int x, y;
    uint32_t rgb;
};

// Any step that fails leaves the list empty, which callers must tell apart from a match.
std::vector<COpaquePixel> OpaquePixels(const std::string& exe, int iconId) {
    std::vector<COpaquePixel> pixels;
    // Loaded as data only, so none of the program's code runs.
    HMODULE module = ::LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return pixels;
    HICON icon = static_cast<HICON>(::LoadImageA(module, MAKEINTRESOURCEA(iconId), IMAGE_ICON, 16, 16, 0));
    ICONINFO info{};
    if (icon && ::GetIconInfo(icon, &info)) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 16;
        // The negative height asks for the top row first, so index 37 is x = 5, y = 2.
        bi.bmiHeader.biHeight = -16;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        uint32_t bgra[256] = {};
        HDC screen = ::GetDC(nullptr);
        // Only pixels with full alpha are kept, because the others would show the background of
        // the tray through them.
        if (::GetDIBits(screen, info.hbmColor, 0, 16, bgra, &bi, DIB_RGB_COLORS) == 16)
            for (int i = 0; i < 256; ++i)
                if ((bgra[i] >> 24) == 0xFF) pixels.push_back({i % 16, i / 16, bgra[i] & 0x00FFFFFF});
        ::ReleaseDC(nullptr, screen);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
    if (icon) ::DestroyIcon(icon);
    ::FreeLibrary(module);
    return pixels;
}

bool ShowsAt(const CImage& image, const std::vector<COpaquePixel>& pixels, int dx, int dy) {
    // An empty list would match anywhere; TrayIconShows rules it out beforehand.
    for (const COpaquePixel& p : pixels) {
        const int x = p.x + dx, y = p.y + dy;
        // The bounds are tested before At reads the pixel.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height || image.At(x, y) != p.rgb) return false;
    }
    return true;
}

bool Notify(DWORD message, HWND owner, UINT id) {
    // uFlags stays zero, so NIM_MODIFY changes nothing and only tells whether the entry exists;
    // owner and id identify it.
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = id;
    return ::Shell_NotifyIconA(message, &data) != FALSE;
}

}  // namespace

std::vector<HWND> TrayIconWindows() {
    std::vector<HWND> icons;
    HWND tray = ::FindWindowA(kWineTrayClass, nullptr);
    if (!tray) return icons;
    for (HWND icon = nullptr; (icon = ::FindWindowExA(tray, icon, kWineTrayIconClass, nullptr)) != nullptr;)
        if (::IsWindowVisible(icon)) icons.push_back(icon);
    return icons;
}

std::string TrayIconTooltip(HWND iconWindow) {
    RECT r;
    if (!::GetWindowRect(iconWindow, &r)) return std::string();
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    std::string text;
    // Eight tries of up to 1.5 s each, so an icon without a tooltip costs about 12 s.
    for (int attempt = 0; attempt < 8 && text.empty(); ++attempt) {
        // A tooltip that has timed out comes up again only after the
        // pointer moved: each attempt moves it by a pixel.
        ::SetCursorPos(x + attempt % 2, y);
        WaitFor(
            [&] {
                text = VisibleTooltipText();
                return !text.empty();
            },
            1500);
    }
    return text;
}

bool TrayIconShows(HWND iconWindow, const std::string& exe, int iconId) {
    const std::vector<COpaquePixel> pixels = OpaquePixels(exe, iconId);
    if (pixels.empty()) return false;
    const CImage image = CaptureWindow(iconWindow);
    // Tries each offset at which the whole 16 x 16 picture fits: 81 in a 24 x 24 window, none in a
    // smaller one than 16 x 16.
    for (int dy = 0; dy + 16 <= image.height; ++dy)
        for (int dx = 0; dx + 16 <= image.width; ++dx)
            if (ShowsAt(image, pixels, dx, dy)) return true;
    return false;
}

bool TrayEntryExists(HWND owner, UINT id) {
    return Notify(NIM_MODIFY, owner, id);
}

bool DeleteTrayEntry(HWND owner, UINT id) {
    return Notify(NIM_DELETE, owner, id);
}

HWND FindTrayIcon(const std::string& tooltipPrefix) {
    HWND found = nullptr;
    WaitFor([&] {
        // Built anew on each try, as icons may come and go between tries.
        std::vector<HWND> matching;
        for (HWND icon : TrayIconWindows())
            if (TrayIconTooltip(icon).compare(0, tooltipPrefix.size(), tooltipPrefix) == 0) matching.push_back(icon);
        // Two matches count as none, and the wait goes on until exactly one is left.
        found = matching.size() == 1 ? matching[0] : nullptr;
        return found != nullptr;
    });
    return found;
}

bool WaitForShellTip(const std::string& text) {
    return WaitFor([&] {
        // Looks at each visible tip, since a balloon and a hover tooltip can be up together.
        for (const std::string& shown : VisibleTooltipTexts())
            if (shown == text) return true;
        return false;
    });
}

}  // namespace kit
