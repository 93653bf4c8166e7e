/*
 * Builds the drop-down, loads it with styles and paints its entries. Fill keeps its own copy of
 * the styles and stores with a combo item the index into that copy, which Chosen and Draw use to
 * get from the item back to its style. Create has to succeed before Fill or Chosen can work, while
 * SetCurrentColours may come earlier.
 */
#include "editor/win/style_selector.h"

#include "editor/style_choice.h"
#include "framework/coloured_entry.h"
#include "framework/tool_bar.h"
#include "resource.h"

namespace {

// The list drops this far below the field.
const int kDropHeight = 240;
// Where an entry's text starts, right of and below its corner.
const int kTextOffset = 1;

}  // namespace

bool CStyleSelector::Create(CToolBar& bar, const CDisplayScale& scale) {
    // Set before the window exists, because an owner-drawn combo box can ask for item heights
    // while it is being created.
    scale_ = scale;
    const RECT slot = bar.SlotRect(IDC_EDITOR_STYLES);
    combo_ = ::CreateWindowExA(
        0, "COMBOBOX", "",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
        slot.left, slot.top, slot.right - slot.left, scale.ToDevice(kDropHeight), bar.Toolbar(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_EDITOR_STYLES)), ::GetModuleHandleA(nullptr), nullptr);
    if (!combo_) return false;
    ::SendMessageA(combo_, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return true;
}

void CStyleSelector::Fill(const CStyleList& styles) {
    ::SendMessageA(combo_, CB_RESETCONTENT, 0, 0);
    styles_ = styles.Styles();
    for (size_t i = 0; i < styles_.size(); ++i) {
        const std::string text = StyleEntryText(styles_[i]);
        const LRESULT index = ::SendMessageA(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // A negative index is CB_ERR or CB_ERRSPACE: that style gets no entry, and the others
        // still point at their own position in styles_.
        if (index >= 0) ::SendMessageA(combo_, CB_SETITEMDATA, index, static_cast<LPARAM>(i));
    }
    ::SendMessageA(combo_, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

const CStyle* CStyleSelector::Chosen() const {
    const LRESULT index = ::SendMessageA(combo_, CB_GETCURSEL, 0, 0);
    if (index < 0) return nullptr;
    const LRESULT entry = ::SendMessageA(combo_, CB_GETITEMDATA, index, 0);
    // The pointer leads into styles_, so it holds only until the next Fill.
    return entry >= 0 && static_cast<size_t>(entry) < styles_.size() ? &styles_[static_cast<size_t>(entry)] : nullptr;
}

void CStyleSelector::SetCurrentColours(ColorRef fill, ColorRef text) {
    currentFill_ = fill;
    currentText_ = text;
    if (combo_) ::InvalidateRect(combo_, nullptr, TRUE);
}

void CStyleSelector::Measure(MEASUREITEMSTRUCT& item) const {
    item.itemHeight = static_cast<UINT>(scale_.ToDevice(kItemHeight));
}

void CStyleSelector::Draw(const DRAWITEMSTRUCT& item) const {
    // itemID is -1 when the field is drawn with nothing chosen; the current look is painted then.
    const bool entry = item.itemID != UINT(-1) && item.itemData < styles_.size();
    const CStyle* style = entry ? &styles_[item.itemData] : nullptr;
    const std::string text = style ? StyleEntryText(*style) : std::string(kCurrentStyleText);
    DrawColouredEntry(item, style ? style->backColor : currentFill_, style ? style->textColor : currentText_, text,
                      scale_.ToDevice(kTextOffset));
}
