#include "memowindow/win/gdi_canvas.h"

#include "framework/handles.h"
#include "media/win/gdi_dib.h"
#include "memowindow/check_rows.h"

namespace {

const UINT kLineFormat = DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT | DT_TOP;
const int kIconSize = 16;

RECT ToRect(const CRect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

int Length(const std::string& s) {
    return s.size() > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(s.size());
}

}  // namespace

memo::CExtent CGdiMeasure::MeasureLine(const std::string& line) const {
    RECT r{0, 0, 0, 0};
    ::DrawTextA(dc_, line.data(), Length(line), &r, kLineFormat | DT_CALCRECT);
    return memo::CExtent{r.right - r.left, r.bottom - r.top};
}

int32_t CGdiMeasure::CharHeight() const {
    TEXTMETRICA tm{};
    if (!::GetTextMetricsA(dc_, &tm)) return 0;
    return tm.tmHeight;
}

CGdiCanvas::CGdiCanvas(HDC dc, const CMemoArt& art) : dc_(dc), measure_(dc), art_(art) {
    ::SetBkMode(dc_, TRANSPARENT);
}

void CGdiCanvas::FillRect(const CRect& r, ColorRef color) {
    // The DC brush: no brush is made and freed for each of the many rings.
    ::SetDCBrushColor(dc_, color);
    RECT rc = ToRect(r);
    ::FillRect(dc_, &rc, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void CGdiCanvas::InvertRect(const CRect& r) {
    RECT rc = ToRect(r);
    ::InvertRect(dc_, &rc);
}

void CGdiCanvas::DrawTextLine(const CRect& cell, const std::string& line, ColorRef color) {
    ::SetTextColor(dc_, color);
    RECT rc = ToRect(cell);
    ::DrawTextA(dc_, line.data(), Length(line), &rc, kLineFormat);
}

void CGdiCanvas::Blit(HBITMAP bitmap, CPoint at, int width, int height, DWORD rop) {
    if (!bitmap) return;
    CMemDcHandle memory(::CreateCompatibleDC(dc_));
    if (!memory) return;
    CSelectObject select(memory.Get(), bitmap);
    if (art_.scale.IsBase()) {
        ::BitBlt(dc_, at.x, at.y, width, height, memory.Get(), 0, 0, rop);
        return;
    }
    // Whole pixels of the small pictures, not blurred ones: the mask and
    // the picture must still cover the same pixels.
    const int oldMode = ::SetStretchBltMode(dc_, COLORONCOLOR);
    ::StretchBlt(dc_, at.x, at.y, art_.scale.ToDevice(width), art_.scale.ToDevice(height), memory.Get(), 0, 0, width,
                 height, rop);
    ::SetStretchBltMode(dc_, oldMode);
}

void CGdiCanvas::DrawCheckBox(CPoint at, bool checked) {
    Blit(checked ? art_.checkOn : art_.checkOff, at, memo::kCheckBoxSize, memo::kCheckBoxSize, SRCCOPY);
}

void CGdiCanvas::DrawPicture(const CRect& r) {
    if (!art_.picture) return;
    // Realised first, so that a picture with a colour table keeps its
    // colours on a palette device.
    CPaletteScope palette(dc_, art_.picture->Palette(), false);
    art_.picture->Draw(dc_, r.left, r.top, r.Width(), r.Height());
}

void CGdiCanvas::DrawVoiceIcon(CPoint at) {
    if (!art_.voice) return;
    if (!art_.voiceMask) {
        Blit(art_.voice, at, kIconSize, kIconSize, SRCCOPY);
        return;
    }
    // picture XOR, mask AND, picture XOR: where the mask is 1 the screen
    // comes back unchanged, where it is 0 the picture is left. The mask's
    // 1 bits become the background colour, so that must be white.
    const COLORREF oldText = ::SetTextColor(dc_, RGB(0, 0, 0));
    const COLORREF oldBack = ::SetBkColor(dc_, RGB(255, 255, 255));
    Blit(art_.voice, at, kIconSize, kIconSize, SRCINVERT);
    Blit(art_.voiceMask, at, kIconSize, kIconSize, SRCAND);
    Blit(art_.voice, at, kIconSize, kIconSize, SRCINVERT);
    ::SetTextColor(dc_, oldText);
    ::SetBkColor(dc_, oldBack);
}

void CGdiCanvas::DrawLinkIcon(CPoint at) {
    const int size = art_.scale.ToDevice(kIconSize);
    if (art_.linkIcon) ::DrawIconEx(dc_, at.x, at.y, art_.linkIcon, size, size, 0, nullptr, DI_NORMAL);
}

void CGdiCanvas::FillEllipse(const CRect& box, ColorRef fill) {
    CBrushHandle brush(::CreateSolidBrush(fill));
    CSelectObject selectBrush(dc_, brush.Get());
    CSelectObject selectPen(dc_, ::GetStockObject(BLACK_PEN));
    ::Ellipse(dc_, box.left, box.top, box.right, box.bottom);
}
