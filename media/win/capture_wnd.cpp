#include "media/win/capture_wnd.h"

#include <algorithm>

#include "framework/display_dpi.h"
#include "framework/handles.h"
#include "framework/message_box.h"
#include "framework/window.h"
#include "media/capture_identity.h"
#include "media/capture_tip.h"
#include "media/win/gdi_dib.h"
#include "media/win/tip_wnd.h"

namespace {

const char kCaption[] = "画面キャプチャー";
// A tip that jumps to the other side of the rectangle waits a moment, so
// that it is not seen flickering between the two.
constexpr DWORD kTipFlipPauseMs = 100;

// Where the tip was put last, above (false) or below the rectangle; kept
// from one capture to the next.
bool g_tipBelow = false;

// The screen as it was when the capture started.
class CScreenSnapshot {
public:
    bool Take() {
        area_ = RECT{::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
        area_.right = area_.left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
        area_.bottom = area_.top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
        const int width = area_.right - area_.left;
        const int height = area_.bottom - area_.top;
        if (width <= 0 || height <= 0) return false;
        CWindowDc screen(nullptr);
        bitmap_.Reset(::CreateCompatibleBitmap(screen.Get(), width, height));
        dc_.Reset(::CreateCompatibleDC(screen.Get()));
        if (!bitmap_ || !dc_) return false;
        ::SelectObject(dc_.Get(), bitmap_.Get());
        return ::BitBlt(dc_.Get(), 0, 0, width, height, screen.Get(), area_.left, area_.top, SRCCOPY | CAPTUREBLT) !=
               FALSE;
    }
    // The virtual screen in screen coordinates.
    const RECT& Area() const { return area_; }
    HDC Dc() const { return dc_.Get(); }

private:
    RECT area_{};
    CBitmapHandle bitmap_;  // goes after the device context that holds it
    CMemDcHandle dc_;
};

class CCaptureWnd : public CWindow {
public:
    explicit CCaptureWnd(std::unique_ptr<ICaptureHost> host) : host_(std::move(host)), open_(host_->DialogOpen()) {}

    bool Start(HINSTANCE instance) {
        instance_ = instance;
        if (!snapshot_.Take()) return false;
        if (!RegisterWindowClass(instance, TN_CAPTURE_WINDOW_CLASS, 0, ::LoadCursorA(nullptr, IDC_CROSS), nullptr,
                                 nullptr))
            return false;
        const RECT& a = snapshot_.Area();
        // A window that fails once it exists is destroyed inside Create; the
        // caller still owns the object then.
        if (!Create(instance, TN_CAPTURE_WINDOW_CLASS, TN_CAPTURE_WINDOW_TITLE, WS_POPUP, WS_EX_TOPMOST, a.left, a.top,
                    a.right - a.left, a.bottom - a.top, host_->MainWindow()))
            return false;
        ownedByWindow_ = true;
        ::ShowWindow(Handle(), SW_SHOW);
        ::SetForegroundWindow(Handle());
        ::UpdateWindow(Handle());
        return true;
    }

protected:
    bool OnCreate(CREATESTRUCTA*) override { return tip_.CreateTip(instance_, Handle()); }

    void OnDestroy() override {
        if (mouseCaptured_) ::ReleaseCapture();
    }

    void OnFinalDestroy() override {
        if (ownedByWindow_) delete this;
    }

    bool OnPaint() override {
        CPaintDc dc(Handle());
        const RECT& r = dc.Info().rcPaint;
        ::BitBlt(dc.Get(), r.left, r.top, r.right - r.left, r.bottom - r.top, snapshot_.Dc(), r.left, r.top, SRCCOPY);
        if (dragging_) {
            const RECT frame = ClientRect(DragRectangle(anchor_, current_));
            ::DrawFocusRect(dc.Get(), &frame);
        }
        return true;
    }

    bool OnEraseBackground(HDC, bool& erased) override {
        erased = true;  // the snapshot covers everything
        return true;
    }

    bool OnKeyDown(UINT vKey) override {
        if (vKey == VK_ESCAPE) Destroy();
        return true;
    }

    bool OnRButtonDown(POINT) override {
        Destroy();
        return true;
    }

    bool OnLButtonDown(POINT point) override {
        OnLeftDown(ScreenPoint(point));
        return true;
    }

    bool OnMouseMove(POINT point) override {
        OnMoved(ScreenPoint(point));
        return true;
    }

    bool OnLButtonUp(POINT point) override {
        OnLeftUp(ScreenPoint(point));
        return true;
    }

    bool OnCaptureChanged() override {
        mouseCaptured_ = false;  // taken again at the next move
        return true;
    }

private:
    CPoint ScreenPoint(POINT client) const {
        const RECT& a = snapshot_.Area();
        return CPoint{client.x + a.left, client.y + a.top};
    }

    // A rectangle of screen coordinates in the window's (and the
    // snapshot's) own.
    RECT ClientRect(const CRect& r) const {
        const RECT& a = snapshot_.Area();
        return RECT{r.left - a.left, r.top - a.top, r.right - a.left, r.bottom - a.top};
    }

    CRect ScreenBounds() const {
        const RECT& a = snapshot_.Area();
        return CRect{a.left, a.top, a.right, a.bottom};
    }

    // The frame of the rectangle drawn again, now.
    void Redraw(const CRect& r) {
        RECT area = ClientRect(r);
        ::InflateRect(&area, 1, 1);
        ::InvalidateRect(Handle(), &area, FALSE);
    }

    void OnLeftDown(CPoint p) {
        anchor_ = current_ = p;
        dragging_ = true;
    }

    void OnMoved(CPoint p) {
        if (!mouseCaptured_) {
            ::SetCapture(Handle());
            mouseCaptured_ = true;
        }
        if (!dragging_) return;
        Redraw(DragRectangle(anchor_, current_));
        current_ = p;
        Redraw(DragRectangle(anchor_, current_));
        ::UpdateWindow(Handle());
        UpdateTip(p);
    }

    void UpdateTip(CPoint p) {
        tip_.SetText(CaptureTipText(anchor_, p));
        const SIZE size = tip_.Size();
        const CTipPlace place =
            CaptureTipPlace(anchor_, p, size.cx, size.cy, ScreenBounds(), g_tipBelow, WindowScale(Handle()));
        tip_.MoveTo(place.topLeft.x, place.topLeft.y);
        if (place.below != g_tipBelow) {
            g_tipBelow = place.below;
            ::Sleep(kTipFlipPauseMs);
        }
    }

    void OnLeftUp(CPoint p) {
        tip_.SetText(std::string());
        if (!dragging_) return;
        dragging_ = false;
        Redraw(DragRectangle(anchor_, current_));
        // Too small a rectangle is taken for a slip: the capture goes on.
        if (!IsCapturable(anchor_, p)) return;
        CaptureAndEnd(DragRectangle(anchor_, p));
    }

    void CaptureAndEnd(const CRect& r) {
        CGdiDib picture;
        const bool made = picture.Capture(snapshot_.Dc(), ClientRect(r));
        bool placed = made && host_->PutOnClipboard(picture.Dib());
        if (!placed) {
            // Out of the way of the message, which must neither be hidden
            // under it nor lose its clicks to it.
            if (mouseCaptured_) ::ReleaseCapture();
            ::ShowWindow(Handle(), SW_HIDE);
            ShowMessage(host_->MainWindow(), made ? "クリップボードを開けません" : "画面をキャプチャーできません",
                        kCaption, MB_OK | MB_ICONSTOP);
        }
        // Only a picture that is on the clipboard is made a memo of; the
        // memo comes once the capture has gone.
        if (placed) host_->NewMemoFromClipboard();
        Destroy();
    }

    std::unique_ptr<ICaptureHost> host_;
    CDialogOpenScope open_;
    HINSTANCE instance_ = nullptr;
    bool ownedByWindow_ = false;
    CScreenSnapshot snapshot_;
    CTipWnd tip_;
    bool dragging_ = false;
    bool mouseCaptured_ = false;
    CPoint anchor_;
    CPoint current_;
};

}  // namespace

bool StartScreenCapture(HINSTANCE instance, std::unique_ptr<ICaptureHost> host) {
    HWND owner = host->MainWindow();
    auto* capture = new CCaptureWnd(std::move(host));
    if (capture->Start(instance)) return true;
    // Told while the flag still holds the hotkeys back; it goes down with the object.
    ShowMessage(owner, "画面をキャプチャーできません", kCaption, MB_OK | MB_ICONSTOP);
    delete capture;
    return false;
}
