/*
 * Holds the one working state the pages edit and draws its preview in a font made for the density
 * of the page's monitor. OnCreated publishes the sheet as the current one, through which the pages
 * reach the state. PreviewChanged only invalidates a page; the drawing follows when that page's
 * paint calls PaintPreview.
 */
#include "dialogs/win/property_sheet.h"

#include "dialogs/property_preview.h"
#include "framework/display_dpi.h"
#include "framework/log_font.h"
#include "resource.h"

namespace {

// Set when a sheet's window is created and left as it is afterwards: the
// sheet is modal, so only one is ever shown.
CProperty* currentSheet = nullptr;

// The caller owns the returned font; UpdatePreviewFont hands it to previewFont_.
HFONT CreateFontOf(const CLogFont& font, const CDisplayScale& scale) {
    const LOGFONTA lf = ToLogFont(scale.ToDevice(font));
    return ::CreateFontIndirectA(&lf);
}

}  // namespace

CProperty::CProperty(std::string caption, const CPropertyState& state, IPreviewCanvas& canvas,
                     std::function<void()> showHelp)
    : CPropertySheet(std::move(caption)), state_(state), canvas_(canvas), showHelp_(std::move(showHelp)) {}

CProperty* CProperty::Current() {
    return currentSheet;
}

void CProperty::OnCreated() {
    currentSheet = this;
    UpdatePreviewFont();
    state_.sampleText = TrimSampleLeft(state_.sampleText);
}

bool CProperty::OnCommand(int id) {
    if (id != ID_HELP) return false;
    if (showHelp_) showHelp_();
    return true;
}

bool CProperty::OnHelp() {
    return OnCommand(ID_HELP);
}

void CProperty::UpdatePreviewFont() {
    previewFont_.Reset(CreateFontOf(state_.font, previewScale_));
}

void CProperty::PaintPreview(HWND page, HDC dc) {
    RECT client{};
    ::GetClientRect(page, &client);
    // The page knows its monitor's density only once it is shown.
    const CDisplayScale scale = WindowScale(page);
    // The first font is made before a page is shown, so a page at another density needs it made
    // again before it is selected into dc. At an unchanged scale the font is reused.
    if (scale != previewScale_) {
        previewScale_ = scale;
        UpdatePreviewFont();
    }
    CSelectObject font(dc, previewFont_.Get());
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    std::unique_ptr<memo::ICanvas> canvas = canvas_.CanvasOn(dc);
    DrawPreview(*canvas, CRect{client.left, client.top, client.right, client.bottom}, state_, canvas_.FrameColors(),
                previewScale_);
    ::SetBkMode(dc, oldMode);
}

void CProperty::PreviewChanged(HWND page) {
    ::InvalidateRect(page, nullptr, FALSE);
}
