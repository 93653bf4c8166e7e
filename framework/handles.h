// Owners of Win32 handles. Each frees its handle in its destructor, can be
// moved but not copied (so nothing is freed twice). Windows are not held
// here: a window lives as long as the user or the program keeps it, and a
// CWindow object only destroys its window when the object itself goes first
// (see ~CWindow).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

template <typename T, typename Traits>
class CUniqueHandle {
public:
    CUniqueHandle() = default;
    explicit CUniqueHandle(T handle) : handle_(handle) {}
    ~CUniqueHandle() { Reset(); }
    CUniqueHandle(const CUniqueHandle&) = delete;
    CUniqueHandle& operator=(const CUniqueHandle&) = delete;
    CUniqueHandle(CUniqueHandle&& other) noexcept : handle_(other.Release()) {}
    CUniqueHandle& operator=(CUniqueHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    T Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::Invalid(); }
    // Takes ownership of a new handle, freeing the old one afterwards (so a
    // font can be replaced while it is still selected elsewhere).
    void Reset(T handle = Traits::Invalid()) {
        T old = handle_;
        handle_ = handle;
        if (old != Traits::Invalid()) Traits::Free(old);
    }
    T Release() {
        T h = handle_;
        handle_ = Traits::Invalid();
        return h;
    }

private:
    T handle_ = Traits::Invalid();
};

template <typename T>
struct CGdiTraits {
    static T Invalid() { return nullptr; }
    static void Free(T h) { ::DeleteObject(h); }
};
struct CIconTraits {
    static HICON Invalid() { return nullptr; }
    static void Free(HICON h) { ::DestroyIcon(h); }
};
struct CMenuTraits {
    static HMENU Invalid() { return nullptr; }
    static void Free(HMENU h) { ::DestroyMenu(h); }
};
struct CKernelTraits {
    static HANDLE Invalid() { return nullptr; }
    static void Free(HANDLE h) { ::CloseHandle(h); }
};
struct CFileTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Free(HANDLE h) { ::CloseHandle(h); }
};
struct CChangeNotificationTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Free(HANDLE h) { ::FindCloseChangeNotification(h); }
};
struct CMemDcTraits {
    static HDC Invalid() { return nullptr; }
    static void Free(HDC h) { ::DeleteDC(h); }
};
struct CGlobalTraits {
    static HGLOBAL Invalid() { return nullptr; }
    static void Free(HGLOBAL h) { ::GlobalFree(h); }
};
struct CImageListTraits {
    static HIMAGELIST Invalid() { return nullptr; }
    static void Free(HIMAGELIST h) { ::ImageList_Destroy(h); }
};
struct CRegKeyTraits {
    static HKEY Invalid() { return nullptr; }
    static void Free(HKEY h) { ::RegCloseKey(h); }
};

using CFontHandle = CUniqueHandle<HFONT, CGdiTraits<HFONT>>;
using CBrushHandle = CUniqueHandle<HBRUSH, CGdiTraits<HBRUSH>>;
using CPenHandle = CUniqueHandle<HPEN, CGdiTraits<HPEN>>;
using CBitmapHandle = CUniqueHandle<HBITMAP, CGdiTraits<HBITMAP>>;
using CPaletteHandle = CUniqueHandle<HPALETTE, CGdiTraits<HPALETTE>>;
using CRegionHandle = CUniqueHandle<HRGN, CGdiTraits<HRGN>>;
using CIconHandle = CUniqueHandle<HICON, CIconTraits>;
using CMenuHandle = CUniqueHandle<HMENU, CMenuTraits>;
using CKernelHandle = CUniqueHandle<HANDLE, CKernelTraits>;
using CFileHandle = CUniqueHandle<HANDLE, CFileTraits>;
using CChangeNotificationHandle = CUniqueHandle<HANDLE, CChangeNotificationTraits>;
using CMemDcHandle = CUniqueHandle<HDC, CMemDcTraits>;
using CGlobalHandle = CUniqueHandle<HGLOBAL, CGlobalTraits>;
using CRegKeyHandle = CUniqueHandle<HKEY, CRegKeyTraits>;
using CImageListHandle = CUniqueHandle<HIMAGELIST, CImageListTraits>;

// A window's device context, released with the window it came from.
class CWindowDc {
public:
    explicit CWindowDc(HWND hwnd) : hwnd_(hwnd), dc_(::GetDC(hwnd)) {}
    ~CWindowDc() {
        if (dc_) ::ReleaseDC(hwnd_, dc_);
    }
    CWindowDc(const CWindowDc&) = delete;
    CWindowDc& operator=(const CWindowDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// BeginPaint / EndPaint.
class CPaintDc {
public:
    explicit CPaintDc(HWND hwnd) : hwnd_(hwnd) { dc_ = ::BeginPaint(hwnd, &ps_); }
    ~CPaintDc() { ::EndPaint(hwnd_, &ps_); }
    CPaintDc(const CPaintDc&) = delete;
    CPaintDc& operator=(const CPaintDc&) = delete;
    HDC Get() const { return dc_; }
    const PAINTSTRUCT& Info() const { return ps_; }

private:
    HWND hwnd_;
    HDC dc_;
    PAINTSTRUCT ps_{};
};

// Selects a GDI object into a DC for the lifetime of the object.
class CSelectObject {
public:
    CSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? ::SelectObject(dc, object) : nullptr) {}
    ~CSelectObject() {
        if (old_) ::SelectObject(dc_, old_);
    }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// GlobalLock / GlobalUnlock.
class CGlobalLock {
public:
    explicit CGlobalLock(HGLOBAL block) : block_(block), data_(block ? ::GlobalLock(block) : nullptr) {}
    ~CGlobalLock() {
        if (data_) ::GlobalUnlock(block_);
    }
    CGlobalLock(const CGlobalLock&) = delete;
    CGlobalLock& operator=(const CGlobalLock&) = delete;
    void* Data() const { return data_; }
    size_t Size() const { return block_ ? ::GlobalSize(block_) : 0; }

private:
    HGLOBAL block_;
    void* data_;
};

// OpenClipboard / CloseClipboard. Another program (a clipboard viewer or
// manager, or one reading what was just put there) may have the clipboard
// open for a moment, so opening is tried a few times: pause(attempt) runs
// before each new attempt.
class CClipboardScope {
public:
    static constexpr int kOpenAttempts = 10;
    static void Pause(int) { ::Sleep(20); }

    template <typename TPause = void (*)(int)>
    explicit CClipboardScope(HWND owner, TPause pause = &CClipboardScope::Pause) : open_(false) {
        for (int attempt = 1;; ++attempt) {
            open_ = ::OpenClipboard(owner) != FALSE;
            if (open_ || attempt == kOpenAttempts) break;
            pause(attempt);
        }
    }
    ~CClipboardScope() {
        if (open_) ::CloseClipboard();
    }
    CClipboardScope(const CClipboardScope&) = delete;
    CClipboardScope& operator=(const CClipboardScope&) = delete;
    bool IsOpen() const { return open_; }

private:
    bool open_;
};
