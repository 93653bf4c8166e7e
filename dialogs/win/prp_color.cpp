/*
 * Edits the background or the text colour of the sheet's working state, whichever edit_.target
 * names. The sliders, swatches, system colour list and colour dialog each produce a colour and
 * pass it to SetColor, which stores it, moves the sliders, repaints the swatches whose mark
 * changed and asks for a new preview. The system colour list is cleared whenever the colour comes
 * from elsewhere, so it names a colour only while that was the last choice. The swatches are
 * owner-drawn buttons with consecutive ids, and their distance from the first id is the colour's
 * index.
 */
#include "dialogs/win/prp_color.h"

#include <commdlg.h>

#include <vector>

#include "dialogs/swatch_paint.h"
#include "dialogs/win/property_sheet.h"
#include "framework/display_dpi.h"
#include "framework/strings.h"
#include "media/win/gdi_dib.h"
#include "resource.h"

namespace {

// Red, green, blue: SetColor pairs this order with its slider positions by index.
const int kSliders[] = {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE};
const int kChannelMax = 255;
const WORD kPaletteVersion = 0x300;

// The colour dialog's custom colours, kept while the program runs.
COLORREF customColors[16];

HPALETTE CreateStandardPalette() {
    // LOGPALETTE already contains one entry, so only the count less one is added: 16 colours need
    // room for 15 more.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + (color_page::kSwatchCount - 1) * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(block.data());
    palette->palVersion = kPaletteVersion;
    palette->palNumEntries = color_page::kSwatchCount;
    for (int i = 0; i < color_page::kSwatchCount; ++i) {
        const ColorRef c = color_page::PureColor(i).rgb;
        palette->palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(GetRValue(c)), static_cast<BYTE>(GetGValue(c)),
                                               static_cast<BYTE>(GetBValue(c)), 0};
    }
    return ::CreatePalette(palette);
}

bool IsSwatch(int id) {
    return id >= IDC_COLOR_SWATCH_FIRST && id <= IDC_COLOR_SWATCH_LAST;
}

COLORREF ToneColor(color_page::ESwatchTone tone, COLORREF swatch) {
    switch (tone) {
        case color_page::ESwatchTone::color:
            return swatch;
        case color_page::ESwatchTone::highlight:
            return ::GetSysColor(COLOR_BTNHIGHLIGHT);
        case color_page::ESwatchTone::shadow:
            return ::GetSysColor(COLOR_BTNSHADOW);
        case color_page::ESwatchTone::face:
            return ::GetSysColor(COLOR_BTNFACE);
        case color_page::ESwatchTone::frame:
            return ::GetSysColor(COLOR_WINDOWFRAME);
    }
    // Reached only by a value outside the enumeration, which is then drawn in the swatch's own
    // colour.
    return swatch;
}

CPropertyState& State() {
    return CProperty::Current()->State();
}

}  // namespace

CPrpColor::CPrpColor() : CPreviewPage(IDD_PRP_COLOR), palette_(CreateStandardPalette()) {}

bool CPrpColor::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (int id : kSliders) ::SendMessageA(Item(id), TBM_SETRANGE, TRUE, MAKELPARAM(0, kChannelMax));
    ::CheckRadioButton(hwnd_, IDC_COLOR_BACK, IDC_COLOR_TEXT, IDC_COLOR_BACK);
    FillSystemColors();
    // No swatch counts as marked before the first colour is set.
    edit_.currentSwatch = color_page::kNoSwatch;
    // Reads the target from the radio buttons, so one of them has to be checked before this call.
    ShowTarget();
    return true;
}

void CPrpColor::FillSystemColors() {
    HINSTANCE resources = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(hwnd_, GWLP_HINSTANCE));
    HWND list = Item(IDC_COLOR_SYSTEM);
    // The table ends at the entry whose stringId is 0.
    for (const color_page::CSystemColorEntry* e = color_page::SystemColorEntries(); e->stringId != 0; ++e) {
        const std::string text = LoadStr(resources, static_cast<UINT>(e->stringId));
        const LRESULT at = ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // The data goes to the position the list reports, because a sorted list may place the text
        // elsewhere than at the end. OnSystemColor reads it back as the GetSysColor index.
        if (at >= 0) ::SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(at), e->sysColor);
    }
    ClearSystemColor();
}

bool CPrpColor::OnCommand(int id, int code, HWND) {
    // Notification codes overlap between kinds of control, so the branches below test the id
    // together with the code.
    if (code != BN_CLICKED && code != CBN_SELCHANGE) return false;
    if ((id == IDC_COLOR_BACK || id == IDC_COLOR_TEXT) && code == BN_CLICKED) {
        ShowTarget();
    } else if (IsSwatch(id) && code == BN_CLICKED) {
        OnPureColor(id);
    } else if (id == IDC_COLOR_SYSTEM && code == CBN_SELCHANGE) {
        OnSystemColor();
    } else if (id == IDC_COLOR_DIALOG && code == BN_CLICKED) {
        OnColorDialog();
    } else {
        return false;
    }
    return true;
}

bool CPrpColor::OnHScroll(HWND) {
    // Whichever slider moved, all three are read again, so the control is not needed.
    OnSliders();
    return true;
}

bool CPrpColor::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_BUTTON || !IsSwatch(static_cast<int>(item.CtlID))) return false;
    DrawSwatch(item);
    return true;
}

void CPrpColor::ShowTarget() {
    ClearSystemColor();
    edit_.target = ::IsDlgButtonChecked(hwnd_, IDC_COLOR_BACK) == BST_CHECKED ? color_page::EColorTarget::back
                                                                              : color_page::EColorTarget::text;
    // Setting the target's present colour again brings the sliders and the swatch mark in line
    // with it after a switch between background and text.
    SetColor(color_page::EditedColor(edit_, State().backColor, State().textColor));
}

void CPrpColor::OnSliders() {
    ClearSystemColor();
    color_page::CSliders s;
    s.red = static_cast<int>(::SendMessageA(Item(IDC_COLOR_RED), TBM_GETPOS, 0, 0));
    s.green = static_cast<int>(::SendMessageA(Item(IDC_COLOR_GREEN), TBM_GETPOS, 0, 0));
    s.blue = static_cast<int>(::SendMessageA(Item(IDC_COLOR_BLUE), TBM_GETPOS, 0, 0));
    SetColor(color_page::ColorOfSliders(s));
}

// The colour comes from the button whose click this is, so the keyboard
// (space bar, mnemonic) picks the same colour as the mouse.
void CPrpColor::OnPureColor(int id) {
    ClearSystemColor();
    // The first swatch id gives index 0, the id three further on index 3.
    SetColor(color_page::PureColor(id - IDC_COLOR_SWATCH_FIRST).rgb);
}

// The colour of the moment is stored, not a link to the system colour.
void CPrpColor::OnSystemColor() {
    HWND list = Item(IDC_COLOR_SYSTEM);
    const LRESULT selected = ::SendMessageA(list, CB_GETCURSEL, 0, 0);
    // An empty selection leaves the colour alone. Unlike the other ways in, this method does not
    // clear the list, so the chosen name stays visible.
    if (selected < 0) return;
    const LRESULT index = ::SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
    if (index == CB_ERR) return;
    SetColor(::GetSysColor(static_cast<int>(index)));
}

void CPrpColor::OnColorDialog() {
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = hwnd_;
    choose.rgbResult = color_page::EditedColor(edit_, State().backColor, State().textColor);
    choose.lpCustColors = customColors;
    choose.Flags = CC_FULLOPEN | CC_RGBINIT;
    // Cancel returns before the system colour is cleared, so the page stays exactly as it was. The
    // custom colours live in the file's array and are offered again next time.
    if (!::ChooseColorA(&choose)) return;
    ClearSystemColor();
    SetColor(choose.rgbResult);
}

void CPrpColor::SetColor(ColorRef c) {
    CPropertyState& state = State();
    // Both colours are passed along with edit_, whose target says which one is being edited; the
    // result tells which swatches lost and gained the mark.
    const color_page::CColorChange change = color_page::SetColor(edit_, c, state.backColor, state.textColor);
    const int positions[] = {change.sliders.red, change.sliders.green, change.sliders.blue};
    // Moving a slider by message sends no scroll notification, so this does not come back through
    // OnHScroll.
    for (int i = 0; i < 3; ++i) ::SendMessageA(Item(kSliders[i]), TBM_SETPOS, TRUE, positions[i]);
    RepaintSwatch(change.unmarked);
    RepaintSwatch(change.marked);
    CProperty::PreviewChanged(hwnd_);
}

void CPrpColor::ClearSystemColor() {
    ::SendMessageA(Item(IDC_COLOR_SYSTEM), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void CPrpColor::RepaintSwatch(int index) {
    // There may be no swatch to unmark or mark, for instance when the colour is not one of the
    // pure ones.
    if (index == color_page::kNoSwatch) return;
    ::InvalidateRect(Item(IDC_COLOR_SWATCH_FIRST + index), nullptr, FALSE);
}

void CPrpColor::DrawSwatch(const DRAWITEMSTRUCT& item) {
    const int index = static_cast<int>(item.CtlID) - IDC_COLOR_SWATCH_FIRST;
    HDC dc = item.hDC;
    CPaletteScope palette(dc, palette_.Get(), false);
    const CRect button{item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    std::vector<color_page::CSwatchFill> fills;
    // A full drawing includes the focus, so it is tested first and a focus change alone takes the
    // smaller drawing.
    if (item.itemAction & ODA_DRAWENTIRE) {
        fills = color_page::PaintSwatch(button, index == edit_.currentSwatch, focused, WindowScale(hwnd_));
    } else if (item.itemAction & ODA_FOCUS) {
        fills = color_page::PaintSwatchFocus(button, focused, WindowScale(hwnd_));
    } else {
        return;  // a press draws nothing
    }
    // The nearest colour the display offers (with the palette realised, a
    // palette display draws the entry itself).
    const COLORREF swatch = ::GetNearestColor(dc, color_page::PureColor(index).rgb);
    for (const color_page::CSwatchFill& fill : fills) {
        const RECT r{fill.r.left, fill.r.top, fill.r.right, fill.r.bottom};
        // A brush is made for the single fill, since neighbouring fills can have different tones.
        CBrushHandle brush(::CreateSolidBrush(ToneColor(fill.tone, swatch)));
        ::FillRect(dc, &r, brush.Get());
    }
}
