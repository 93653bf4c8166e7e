#include "dialogs/win/style_modify_dialog.h"

#include <cstring>

#include "dialogs/style_modify.h"
#include "framework/coloured_entry.h"
#include "framework/display_dpi.h"
#include "resource.h"

namespace {

// Every entry's height, and where its text starts.
const int kEntryHeight = 15;
const int kTextOffset = 2;

std::string FaceNameOf(const CStyle& style) {
    const char* face = style.font.faceName;
    // The length is bounded by the array because a face name that fills it would have no
    // terminator.
    return std::string(face, strnlen(face, sizeof style.font.faceName));
}

}  // namespace

CStyleModifyDialog::CStyleModifyDialog(CStyleList& styles, CStyleEditor editStyle)
    : CDialog(IDD_STYLE_MODIFY), styles_(styles), editStyle_(std::move(editStyle)) {}

bool CStyleModifyDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The list asked for its entries' height before the dialog was ours.
    ::SendMessageA(Item(IDC_STYLE_LIST), LB_SETITEMHEIGHT, 0, kEntryHeight);
    if (FillList() > 0) Select(0);
    // Needed for an empty list too: it finds no selection, sets selected_ to -1 and updates the
    // buttons for that state.
    ProcessSelection();
    return true;
}

int CStyleModifyDialog::FillList() {
    HWND list = Item(IDC_STYLE_LIST);
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < styles_.Count(); ++i) {
        const std::string text = StyleEntryText(styles_.At(i));
        const LRESULT index = ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (index >= 0) ::SendMessageA(list, LB_SETITEMDATA, index, static_cast<LPARAM>(i));
    }
    // The buttons are computed from selected_ here, before the box has a selection again, so
    // callers that change the list's order or length adjust selected_ before refilling.
    UpdateButtons();
    return static_cast<int>(styles_.Count());
}

void CStyleModifyDialog::UpdateButtons() {
    const CStyleButtons buttons = StyleModifyButtons(styles_.Count(), selected_);
    // When update is false, the buttons and the font label keep their present state.
    if (!buttons.update) return;
    ::EnableWindow(Item(IDC_STYLE_PROPERTIES), buttons.properties);
    ::EnableWindow(Item(IDC_STYLE_DELETE), buttons.remove);
    ::EnableWindow(Item(IDC_STYLE_UP), buttons.up);
    ::EnableWindow(Item(IDC_STYLE_DOWN), buttons.down);
    if (buttons.clearFontLabel) ::SetDlgItemTextA(Handle(), IDC_STYLE_FONT, "");
}

// LB_SETCURSEL sends no LBN_SELCHANGE, so each call has to be followed by ProcessSelection for
// selected_ and the label to follow.
void CStyleModifyDialog::Select(int index) {
    ::SendMessageA(Item(IDC_STYLE_LIST), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void CStyleModifyDialog::ProcessSelection() {
    const LRESULT index = ::SendMessageA(Item(IDC_STYLE_LIST), LB_GETCURSEL, 0, 0);
    // Covers LB_ERR, which is negative and means that nothing is selected, as well as an index
    // past the end of the style list.
    if (index < 0 || static_cast<size_t>(index) >= styles_.Count()) {
        selected_ = -1;
        UpdateButtons();
        return;
    }
    selected_ = static_cast<int>(index);
    ::SetDlgItemTextA(Handle(), IDC_STYLE_FONT, FaceNameOf(styles_.At(static_cast<size_t>(selected_))).c_str());
    UpdateButtons();
}

bool CStyleModifyDialog::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_STYLE_LIST:
            if (code == LBN_SELCHANGE) ProcessSelection();
            return true;
        case IDC_STYLE_DELETE:
            OnDelete();
            return true;
        case IDC_STYLE_UP:
        case IDC_STYLE_DOWN:
            OnMove(id == IDC_STYLE_UP);
            return true;
        case IDC_STYLE_PROPERTIES:
            OnProperties();
            return true;
        case IDOK:
            // Enter in the list closes nothing; the only way out is "閉じる".
            return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CStyleModifyDialog::OnDelete() {
    if (selected_ < 0 || static_cast<size_t>(selected_) >= styles_.Count()) return;
    const int deleted = selected_;
    styles_.Remove(static_cast<size_t>(deleted));
    // Cleared before FillList, whose button update would otherwise work with the index of the
    // removed style.
    selected_ = -1;
    const int count = FillList();
    // The choice is made from the old index and the count after removal. A negative result selects
    // nothing, and ProcessSelection then leaves selected_ at -1.
    const int next = SelectionAfterDelete(deleted, static_cast<size_t>(count));
    if (next >= 0) Select(next);
    ProcessSelection();
}

void CStyleModifyDialog::OnMove(bool up) {
    if (selected_ < 0) return;
    const size_t index = static_cast<size_t>(selected_);
    if (!(up ? styles_.MoveUp(index) : styles_.MoveDown(index))) return;
    // The selection travels with the style: moving entry 3 up makes it entry 2, and that index is
    // selected again after the refill.
    selected_ += up ? -1 : 1;
    FillList();
    Select(selected_);
    ProcessSelection();
}

void CStyleModifyDialog::OnProperties() {
    if (selected_ < 0 || static_cast<size_t>(selected_) >= styles_.Count() || !editStyle_) return;
    const int index = selected_;
    // The editor works on a copy, so a cancelled edit leaves the list's style untouched.
    CStyle style = styles_.At(static_cast<size_t>(index));
    if (!editStyle_(Handle(), style)) return;
    // The sheet may have run a long time: the list is ours alone, but the
    // entry is looked up again rather than trusted.
    if (static_cast<size_t>(index) >= styles_.Count()) return;
    styles_.At(static_cast<size_t>(index)) = style;
    FillList();
    Select(index);
    ProcessSelection();
}

void CStyleModifyDialog::Draw(const DRAWITEMSTRUCT& item) const {
    // Nothing is drawn for the empty list's focus entry.
    if (item.itemID == UINT(-1) || item.itemID >= styles_.Count()) return;
    const CStyle& style = styles_.At(item.itemID);
    DrawColouredEntry(item, style.backColor, style.textColor, StyleEntryText(style),
                      WindowScale(hwnd_).ToDevice(kTextOffset));
}

bool CStyleModifyDialog::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    item.itemHeight = static_cast<UINT>(WindowScale(hwnd_).ToDevice(kEntryHeight));
    return true;
}

bool CStyleModifyDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != IDC_STYLE_LIST) return false;
    Draw(item);
    return true;
}
