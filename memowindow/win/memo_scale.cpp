// The memo at the display's scale. The record keeps every length at 100 %:
// the window's size is the record's scaled, its corner is a place on the
// screen and stays as it is. A stored size taken to the display and back
// is the same size, so a memo that is only moved saves what it read.
#include "framework/display_dpi.h"
#include "framework/log_font.h"
#include "memowindow/text_layout.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/gdi_canvas.h"
#include "memowindow/win/memo_wnd.h"

int32_t CMemoWnd::GridOnDisplay() const {
    return scale_.ToDevice(host_.program.Settings().EffectiveGridSize());
}

void CMemoWnd::TakeSystemScale() {
    // Not the monitor's: asking every memo's monitor before the window is
    // there would cost each memo of the start-up a look at the monitors.
    // A memo on a monitor of another density takes it from the window
    // (TakeWindowScale) before its first paint.
    const CDisplayScale scale = SystemScale();
    if (scale == scale_) return;
    scale_ = scale;
    RebuildBrushAndFont();
}

void CMemoWnd::TakeWindowScale() {
    // Where the monitors tell no density of their own, the window's is the
    // one it was made at.
    Rescale(WindowScale(Handle()));
}

bool CMemoWnd::OnDpiChanged(UINT dpi) {
    Rescale(CDisplayScale(static_cast<int32_t>(dpi)));
    return true;
}

void CMemoWnd::Rescale(const CDisplayScale& scale) {
    if (scale == scale_ || !Handle()) return;
    const CRect stored = data_.windowRect;
    scale_ = scale;
    RebuildBrushAndFont();
    // Around its own place: the window's corner, or while it is shown
    // elsewhere the corner it is shown at. Windows' own proposal would
    // move it by the ratio of the densities.
    const CRect corner = WindowRect();
    const CRect sized = scale_.ToDevice(stored);
    SetWindowRect(CRect{corner.left, corner.top, corner.left + sized.Width(), corner.top + sized.Height()}, 0);
    // A new font for the same text: fitted sizes, the snapshot and the
    // check rows follow. The record is what it was: nothing is saved.
    Relayout(true);
}

CRect CMemoWnd::Stored(const CRect& device) const {
    if (!hasSizeAtBase_) return scale_.ToStored(device);
    return CRect{device.left, device.top, device.left + sizeAtBase_.cx, device.top + sizeAtBase_.cy};
}

void CMemoWnd::NoteSizeAtBase(const memo::CRelayoutInput& in, const memo::CRelayout& out) {
    hasSizeAtBase_ = false;
    if (scale_.IsBase() || out.sizeMode != size_mode::kFitText) return;
    // The same layout at 100 %, the text measured in the record's own font.
    memo::CRelayoutInput base = in;
    base.scale = CDisplayScale();
    CDrawingObjects::CFontRef font = host_.shared.drawingObjects.Font(ToLogFont(data_.font));
    CWindowDc dc(Handle());
    CSelectObject select(dc.Get(), font.Get());
    base.textSize = memo::MeasureText(CGdiMeasure(dc.Get()), displayText_, data_.lineSpacing);
    const memo::CRelayout atBase = memo::ComputeRelayout(base);
    if (atBase.sizeMode != size_mode::kFitText) return;
    hasSizeAtBase_ = true;
    sizeAtBase_ = memo::CExtent{atBase.rect.Width(), atBase.rect.Height()};
}
