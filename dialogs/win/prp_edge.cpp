/*
 * Paints the grid of frames and turns a click into the working state's frame kind. The grid is not
 * stored: painting and hit testing both build it from the client area and the window's scale, so a
 * click is matched against the layout that is on the screen.
 */
#include "dialogs/win/prp_edge.h"

#include <memory>

#include "dialogs/frame_grid.h"
#include "dialogs/win/property_sheet.h"
#include "framework/display_dpi.h"
#include "framework/handles.h"
#include "resource.h"

namespace {

const char kNoFrameLabel[] = "枠なし";

frame_page::CFrameGrid GridOf(HWND page) {
    RECT client{};
    ::GetClientRect(page, &client);
    return frame_page::CFrameGrid(CRect{client.left, client.top, client.right, client.bottom}, WindowScale(page));
}

}  // namespace

CPrpEdge::CPrpEdge() : CPropertyPage(IDD_PRP_EDGE) {}

bool CPrpEdge::OnPaint() {
    CPaintDc dc(hwnd_);
    CProperty* sheet = CProperty::Current();
    const CPropertyState& state = sheet->State();
    // The label in the page's own font.
    CSelectObject font(dc.Get(), reinterpret_cast<HGDIOBJ>(::SendMessageA(hwnd_, WM_GETFONT, 0, 0)));
    const int oldMode = ::SetBkMode(dc.Get(), TRANSPARENT);
    std::unique_ptr<memo::ICanvas> canvas = sheet->Canvas().CanvasOn(dc.Get());
    frame_page::PaintFrameGrid(*canvas, GridOf(hwnd_), state.frameKind, state.backColor, state.textColor, kNoFrameLabel,
                               sheet->Canvas().FrameColors());
    ::SetBkMode(dc.Get(), oldMode);
    return true;
}

bool CPrpEdge::OnButtonDown(POINT point) {
    const frame_page::CFrameGrid grid = GridOf(hwnd_);
    const int32_t kind = grid.HitTest(CPoint{point.x, point.y});
    // A click that meets no frame changes nothing, yet still counts as handled.
    if (kind == frame_page::kNoKind) return true;
    CProperty::Current()->State().frameKind = kind;
    // Only the grid's area is repainted, with erasing, so that the mark of the former choice goes
    // away.
    const CRect& area = grid.Area();
    const RECT r{area.left, area.top, area.right, area.bottom};
    ::InvalidateRect(hwnd_, &r, TRUE);
    return true;
}
