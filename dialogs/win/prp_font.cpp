/*
 * Edits the working state's font and text effect. Initialisation lists the installed families,
 * then the sizes and styles of the selected one; later choices update the page's fields and go
 * through BuildFont, which writes the state's font, renews the preview font and asks for a
 * repaint. The family entries carry pointers into families_, and sizes_ has the same order as the
 * size list, so each list and its container have to change together. When the state's family is
 * not installed, the font controls are disabled and only the effect can be changed.
 */
#include "dialogs/win/prp_font.h"

#include <cstring>

#include "dialogs/win/property_sheet.h"
#include "framework/byte_limit.h"
#include "framework/display_dpi.h"
#include "framework/log_font.h"
#include "framework/message_box.h"
#include "framework/strings.h"
#include "resource.h"

namespace {

const int kFaceLimit = 32;  // bytes of the family field
const int kSizeLimit = 4;   // bytes of the size field
const int kItemExtra = 2;   // family entries are this much higher than style entries
const int kMarkWidth = 20;  // the TrueType mark, bitmap 138
const int kMarkHeight = 12;
const int kFaceIndent = 20;  // the face name starts after the mark
const char kSizeMessage[] = "1から1638までの数値を入力して下さい";
const char* const kEffects[] = {"通常文字", "凸文字", "凹文字"};

// The effect list is left out, because an effect can be chosen even when the family is not
// installed.
const int kFontControls[] = {IDC_FONT_FACE, IDC_FONT_SIZE, IDC_FONT_STYLE, IDC_FONT_STRIKE, IDC_FONT_UNDERLINE};

CPropertyState& State() {
    return CProperty::Current()->State();
}

COMBOBOXINFO PartsOf(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // On failure the record is zeroed again, so callers get null handles and not a partly filled
    // record.
    if (!::GetComboBoxInfo(combo, &info)) info = COMBOBOXINFO{};
    return info;
}

// The edit field of a simple combo box.
HWND FieldOf(HWND combo) {
    return PartsOf(combo).hwndItem;
}

int ScreenPixelsPerInch() {
    CWindowDc screen(nullptr);
    // The result is used as a divisor in point conversions, so a missing screen context or a
    // reading of 0 falls back to 96.
    const int ppi = screen.Get() ? ::GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return ppi > 0 ? ppi : 96;
}

// The character set of the system's code page: a family is enumerated once
// per character set, and this is the one whose record it keeps, so that
// the text is drawn in the code page it is written in.
BYTE SystemCharset() {
    CHARSETINFO info{};
    // With TCI_SRCCODEPAGE the function takes the code page number itself in the pointer argument,
    // not an address. Code page 932, for example, gives SHIFTJIS_CHARSET.
    if (::TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(::GetACP())), &info, TCI_SRCCODEPAGE))
        return static_cast<BYTE>(info.ciCharset);
    return DEFAULT_CHARSET;
}

// Holds copies, because the records passed to an enumeration callback are not kept for the caller
// after it returns.
struct CFamilyFound {
    std::string face;
    DWORD fontType;
    LOGFONTA font;
};

int CALLBACK CollectFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD fontType, LPARAM data) {
    auto* found = reinterpret_cast<std::vector<CFamilyFound>*>(data);
    found->push_back(CFamilyFound{font->lfFaceName, fontType, *font});
    // Any value but 0 continues the enumeration; the choice among the families is left to
    // ListFamilies.
    return 1;
}

// What one face offers. pixelsPerInch is set before the enumeration, and ScanFace fills the rest.
struct CFaceScan {
    font_page::COfferedStyles styles;
    std::vector<std::pair<int, int32_t>> rasterSizes;  // points, cell height less leading
    int pixelsPerInch;
};

int CALLBACK ScanFace(const LOGFONTA* font, const TEXTMETRICA* metric, DWORD fontType, LPARAM data) {
    auto* scan = reinterpret_cast<CFaceScan*>(data);
    if (fontType & TRUETYPE_FONTTYPE) {
        // Only for a TrueType font does the metric point to the longer NEWTEXTMETRIC, so ntmFlags
        // may be read in this branch alone. No size is recorded, as such a font scales freely.
        scan->styles.AddTrueType(reinterpret_cast<const NEWTEXTMETRICA*>(metric)->ntmFlags);
        return 1;
    }
    if (fontType & RASTER_FONTTYPE) {
        // The height without the internal leading is the character height that point sizes
        // measure. A cell of 16 pixels with a leading of 4 leaves 12, which at 96 pixels per inch
        // is 12 * 72 / 96 = 9 points.
        const int32_t height = metric->tmHeight - metric->tmInternalLeading;
        scan->rasterSizes.push_back({font_page::MulDiv(height, 72, scan->pixelsPerInch), height});
    }
    scan->styles.AddOther(font->lfWeight, font->lfItalic != 0);
    return 1;
}

}  // namespace

CPrpFont::CPrpFont() : CPreviewPage(IDD_PRP_FONT) {}

// The style and effect lists are not exchanged here; their own handlers read them when the
// selection changes.
void CPrpFont::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_FONT_FACE, faceName_);
    dx.Text(IDC_FONT_SIZE, sizeText_);
    dx.Check(IDC_FONT_STRIKE, strikeOut_);
    dx.Check(IDC_FONT_UNDERLINE, underline_);
}

bool CPrpFont::OnInitDialog() {
    // Needed before the height is turned into points and before any size is listed.
    pixelsPerInch_ = ScreenPixelsPerInch();
    HINSTANCE resources = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(hwnd_, GWLP_HINSTANCE));
    trueTypeMark_.Reset(
        ::ImageList_LoadImageA(resources, MAKEINTRESOURCEA(IDB_TRUETYPE), kMarkWidth, 0, CLR_DEFAULT, IMAGE_BITMAP, 0));
    SetItemHeights();
    LimitEditBytes(FieldOf(Item(IDC_FONT_FACE)), kFaceLimit);
    LimitEditBytes(FieldOf(Item(IDC_FONT_SIZE)), kSizeLimit);

    const CPropertyState& state = State();
    // The face name may fill its array without a terminating zero, so the length is bounded by the
    // array. This and the following fields must be set before ListFamilies, which can run on into
    // BuildFont and write the state's font from them.
    faceName_ = std::string(state.font.faceName, strnlen(state.font.faceName, sizeof state.font.faceName));
    sizeText_ = std::to_string(font_page::PointsOfHeight(state.font.height, pixelsPerInch_));
    strikeOut_ = state.font.strikeOut ? 1 : 0;
    underline_ = state.font.underline ? 1 : 0;
    wantedStyle_ = font_page::StyleOfWeight(state.font.weight, state.font.italic != 0);

    HWND effects = Item(IDC_FONT_EFFECT);
    for (const char* effect : kEffects) ::SendMessageA(effects, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(effect));
    ::SendMessageA(effects, CB_SETCURSEL, static_cast<WPARAM>(state.textEffect), 0);

    ListFamilies();
    // Comes after the lists are filled, since emptying a combo box empties its field too. A family
    // that is not installed still has its name shown this way.
    UpdateData(false);
    return true;
}

void CPrpFont::SetItemHeights() {
    const LRESULT styleHeight = ::SendMessageA(Item(IDC_FONT_STYLE), CB_GETITEMHEIGHT, 0, 0);
    // Without a usable height itemHeight_ is left alone, and OnMeasureItem does not answer while
    // it is not positive.
    if (styleHeight == CB_ERR || styleHeight <= 0) return;
    // Style entries of 16 pixels give 18 at 96 dpi. The index -1 below addresses the selection
    // field, and OnMeasureItem reports the same height for the family entries.
    itemHeight_ = static_cast<int>(styleHeight) + WindowScale(hwnd_).ToDevice(kItemExtra);
    ::SendMessageA(Item(IDC_FONT_FACE), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight_);
    ::SendMessageA(Item(IDC_FONT_SIZE), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight_);
}

void CPrpFont::ListFamilies() {
    HWND list = Item(IDC_FONT_FACE);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    // The control is emptied first, because its entries point to these objects.
    families_.clear();

    std::vector<CFamilyFound> found;
    {
        CWindowDc screen(nullptr);
        LOGFONTA every{};
        // Together with the blank face name this enumerates the families once for each character
        // set they support, so a name can turn up in found several times.
        every.lfCharSet = DEFAULT_CHARSET;
        ::EnumFontFamiliesExA(screen.Get(), &every, reinterpret_cast<FONTENUMPROCA>(&CollectFamily),
                              reinterpret_cast<LPARAM>(&found), 0);
    }
    const bool doubleByte = ::GetSystemMetrics(SM_DBCSENABLED) != 0;
    const BYTE systemCharset = SystemCharset();
    std::vector<std::string> listed;
    for (const CFamilyFound& f : found) {
        if (!font_page::ListsFamily(listed, f.face, doubleByte)) {
            // Listed already (or a vertical face): a listed family keeps
            // its record in the system's character set.
            for (const auto& family : families_) {
                // Only the font record is replaced, and the object stays where it is, so the
                // pointer held by the list entry remains good. Once the record has the system's
                // character set, later ones no longer replace it.
                if (f.face == family->font.faceName && f.font.lfCharSet == systemCharset &&
                    family->font.charSet != systemCharset)
                    family->font = FromLogFont(f.font);
            }
            continue;
        }
        // Each family is a separate allocation, so its address survives the growth of the vector;
        // the list entry stores that address.
        families_.push_back(std::make_unique<CFamily>(CFamily{f.fontType, FromLogFont(f.font)}));
        listed.push_back(f.face);
        // The position comes from the control, which may sort, and need not match the index in
        // families_.
        const LRESULT at = ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.face.c_str()));
        if (at >= 0)
            ::SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(at),
                           reinterpret_cast<LPARAM>(families_.back().get()));
    }

    const int entry = ExactEntry(IDC_FONT_FACE, faceName_);
    fontUsable_ = entry >= 0;
    if (!fontUsable_) {
        // Not installed (or nothing could be enumerated): font stays as it is.
        EnableFontControls(false);
        return;
    }
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    ListSizesAndStyles();
}

void CPrpFont::ListSizesAndStyles() {
    HWND sizes = Item(IDC_FONT_SIZE);
    HWND styles = Item(IDC_FONT_STYLE);
    ::SendMessageA(sizes, CB_RESETCONTENT, 0, 0);
    ::SendMessageA(styles, CB_RESETCONTENT, 0, 0);
    // Emptied together with the control, since the two are used with the same index.
    sizes_.clear();

    const int selected = static_cast<int>(::SendMessageA(Item(IDC_FONT_FACE), CB_GETCURSEL, 0, 0));
    const CFamily* family = FamilyAt(selected);
    CFaceScan scan{{}, {}, pixelsPerInch_};
    if (family) {
        LOGFONTA face{};
        face.lfCharSet = DEFAULT_CHARSET;
        const std::string name = EntryText(IDC_FONT_FACE, selected);
        // Copies at most 31 bytes and adds the terminating zero, so a longer name is cut off.
        lstrcpynA(face.lfFaceName, name.c_str(), LF_FACESIZE);
        CWindowDc screen(nullptr);
        ::EnumFontFamiliesExA(screen.Get(), &face, reinterpret_cast<FONTENUMPROCA>(&ScanFace),
                              reinterpret_cast<LPARAM>(&scan), 0);
    }
    // Raster sizes carry their measured height, so that choosing one asks for a height the font
    // really has.
    for (const auto& [points, height] : scan.rasterSizes) AddSize(points, height);
    // A family that is not a raster font gets the standard sizes, with 0 in place of a measured
    // height.
    if (family && !(family->fontType & RASTER_FONTTYPE)) {
        for (int points : font_page::StandardSizes()) AddSize(points, 0);
    }

    HINSTANCE resources = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(hwnd_, GWLP_HINSTANCE));
    const std::vector<font_page::CStyleEntry> entries = font_page::StyleEntries(scan.styles);
    for (const font_page::CStyleEntry& e : entries) {
        const std::string text = LoadStr(resources, static_cast<UINT>(e.stringId));
        const LRESULT at = ::SendMessageA(styles, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (at >= 0) ::SendMessageA(styles, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(e.flags));
    }

    // Emptying the list has also emptied the field, so the size is put back: as a selection when
    // the new family lists it, otherwise as plain text.
    const int size = ExactEntry(IDC_FONT_SIZE, sizeText_);
    if (size >= 0) {
        ::SendMessageA(sizes, CB_SETCURSEL, static_cast<WPARAM>(size), 0);
    } else {
        ::SetWindowTextA(sizes, sizeText_.c_str());
    }
    // wantedStyle_ is kept while appliedStyle_ takes what this family can give, so a style missing
    // here can return with the next family.
    const font_page::CStyleChoice choice = font_page::ChooseStyle(entries, wantedStyle_);
    ::SendMessageA(styles, CB_SETCURSEL, static_cast<WPARAM>(choice.index), 0);
    appliedStyle_ = choice.applied;
    BuildFont();
}

void CPrpFont::AddSize(int points, int32_t height) {
    // The returned position is used for the control as well, and CB_INSERTSTRING does not sort, so
    // entry i of the list is sizes_[i]. A negative result means that nothing was added.
    const int at = font_page::AddSizeEntry(sizes_, points, height, pixelsPerInch_);
    if (at < 0) return;
    HWND list = Item(IDC_FONT_SIZE);
    const std::string text = sizes_[static_cast<size_t>(at)].Text();
    const LRESULT inserted =
        ::SendMessageA(list, CB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.c_str()));
    if (inserted >= 0) {
        ::SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(inserted), sizes_[static_cast<size_t>(at)].height);
    } else {
        sizes_.erase(sizes_.begin() + at);  // the list stays the mirror of the control
    }
}

void CPrpFont::BuildFont() {
    HWND faces = Item(IDC_FONT_FACE);
    std::vector<std::string> names;
    const int count = static_cast<int>(::SendMessageA(faces, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) names.push_back(EntryText(IDC_FONT_FACE, i));
    const int selected = static_cast<int>(::SendMessageA(faces, CB_GETCURSEL, 0, 0));
    // Both the selection and the text in the field are passed on, because a typed name need not
    // have a selected entry.
    const CFamily* family = FamilyAt(font_page::CurrentFamily(names, selected, GetWindowTextString(faces)));
    // Without a family the state keeps the font it had, and no repaint is asked for.
    if (!family) return;

    HWND sizes = Item(IDC_FONT_SIZE);
    const int size = static_cast<int>(::SendMessageA(sizes, CB_GETCURSEL, 0, 0));
    // One byte more than is read, for the terminating zero; a longer text is cut off by the call.
    char field[font_page::kSizeFieldReadBytes + 1] = {};
    ::GetWindowTextA(sizes, field, sizeof field);
    const int32_t height = font_page::CurrentSizeHeight(sizes_, size, field, pixelsPerInch_);

    CProperty* sheet = CProperty::Current();
    // The style and the two effects come from the page's fields, not from the controls, so callers
    // have to update those fields first.
    sheet->State().font = font_page::BuildFont(family->font, height, appliedStyle_, strikeOut_ != 0, underline_ != 0);
    // Has to precede the repaint, which draws with the sheet's preview font.
    sheet->UpdatePreviewFont();
    CProperty::PreviewChanged(hwnd_);
}

bool CPrpFont::OnCommand(int id, int code, HWND) {
    switch (id) {
        case IDC_FONT_FACE:
            if (code == CBN_SELCHANGE) {
                ListSizesAndStyles();
            } else if (code == CBN_EDITCHANGE) {
                OnFaceEdited();
            } else {
                return false;
            }
            return true;
        case IDC_FONT_SIZE:
            if (code == CBN_SELCHANGE) {
                OnSizeSelected();
            } else if (code == CBN_EDITCHANGE) {
                OnSizeEdited();
            } else if (code == CBN_KILLFOCUS) {
                // The range is checked only when the focus leaves, so a half-typed size brings up
                // no message.
                CheckSize();
            } else {
                return false;
            }
            return true;
        case IDC_FONT_STYLE:
            if (code != CBN_SELCHANGE) return false;
            OnStyleSelected();
            return true;
        case IDC_FONT_STRIKE:
        case IDC_FONT_UNDERLINE:
            if (code != BN_CLICKED) return false;
            // Brings the new ticks into strikeOut_ and underline_, from which BuildFont reads
            // them.
            UpdateData(true);
            BuildFont();
            return true;
        case IDC_FONT_EFFECT:
            if (code != CBN_SELCHANGE) return false;
            OnEffectSelected();
            return true;
    }
    return false;
}

void CPrpFont::OnFaceEdited() {
    UpdateData(true);
    const int entry = ExactEntry(IDC_FONT_FACE, faceName_);
    // An unfinished name gives -1 and clears the list selection. The sizes, the styles and the
    // state's font then stay as they are until the text matches an entry.
    SelectListEntry(IDC_FONT_FACE, entry);
    if (entry >= 0) ListSizesAndStyles();
}

void CPrpFont::OnSizeSelected() {
    const int selected = static_cast<int>(::SendMessageA(Item(IDC_FONT_SIZE), CB_GETCURSEL, 0, 0));
    // Taken from the list entry, since the field can still show the former size when CBN_SELCHANGE
    // arrives.
    if (selected >= 0) sizeText_ = EntryText(IDC_FONT_SIZE, selected);
    BuildFont();
}

void CPrpFont::OnSizeEdited() {
    sizeText_ = GetWindowTextString(Item(IDC_FONT_SIZE));
    // Typing a listed size selects its entry, so that BuildFont can find the entry's height; any
    // other text clears the selection and is left to be read as a number.
    SelectListEntry(IDC_FONT_SIZE, ExactEntry(IDC_FONT_SIZE, sizeText_));
    BuildFont();
}

void CPrpFont::OnStyleSelected() {
    HWND styles = Item(IDC_FONT_STYLE);
    const LRESULT selected = ::SendMessageA(styles, CB_GETCURSEL, 0, 0);
    if (selected < 0) return;
    const LRESULT flags = ::SendMessageA(styles, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
    if (flags == CB_ERR) return;
    // An explicit choice becomes both the wish for later families and the style in use now.
    appliedStyle_ = wantedStyle_ = static_cast<uint32_t>(flags);
    BuildFont();
}

void CPrpFont::OnEffectSelected() {
    const int selected = static_cast<int>(::SendMessageA(Item(IDC_FONT_EFFECT), CB_GETCURSEL, 0, 0));
    int32_t effect = 0;
    // An entry without an effect, including no selection at all, leaves the state unchanged.
    if (!font_page::EffectOfEntry(selected, effect)) return;
    State().textEffect = effect;
    // With the font controls disabled there is no family to build from.
    if (fontUsable_) {
        BuildFont();
    } else {
        CProperty::PreviewChanged(hwnd_);
    }
}

void CPrpFont::CheckSize() {
    // With the font controls disabled there is nothing to correct, and the state's font must not
    // be replaced.
    if (!fontUsable_) return;
    HWND sizes = Item(IDC_FONT_SIZE);
    sizeText_ = GetWindowTextString(sizes);
    if (!font_page::IsSizeAllowed(font_page::SizeFieldNumber(sizeText_))) {
        ShowMessage(hwnd_, kSizeMessage, nullptr, MB_OK);
        // The selection is cleared so that BuildFont works from the fallback text and not from an
        // entry selected earlier.
        SelectListEntry(IDC_FONT_SIZE, -1);
        sizeText_ = std::to_string(font_page::kFallbackSize);
        ::SetWindowTextA(sizes, sizeText_.c_str());
        ::SendMessageA(sizes, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    }
    BuildFont();
}

void CPrpFont::EnableFontControls(bool enable) {
    for (int id : kFontControls) ::EnableWindow(Item(id), enable ? TRUE : FALSE);
}

// Compares the texts byte for byte, so case matters, which it would not with CB_FINDSTRINGEXACT.
// The first match wins, and -1 means none.
int CPrpFont::ExactEntry(int id, const std::string& text) const {
    const int count = static_cast<int>(::SendMessageA(Item(id), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        if (EntryText(id, i) == text) return i;
    }
    return -1;
}

void CPrpFont::SelectListEntry(int id, int index) {
    // The message goes to the list part directly, because CB_SETCURSEL on the combo box would also
    // overwrite the field in which the user is typing.
    HWND list = PartsOf(Item(id)).hwndList;
    if (list) ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string CPrpFont::EntryText(int id, int index) const {
    HWND list = Item(id);
    const LRESULT length = ::SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR || length < 0) return std::string();
    // CB_GETLBTEXT writes a terminating zero, hence one byte more; the resize below removes it. A
    // failed read gives an empty string.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got =
        ::SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

// Null for no selection, a failed read or an entry without data. The pointer is owned by families_
// and lasts until ListFamilies runs again.
const CPrpFont::CFamily* CPrpFont::FamilyAt(int index) const {
    if (index < 0) return nullptr;
    const LRESULT data = ::SendMessageA(Item(IDC_FONT_FACE), CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    if (data == CB_ERR || data == 0) return nullptr;
    return reinterpret_cast<const CFamily*>(data);
}

bool CPrpFont::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != IDC_FONT_FACE) return false;
    DrawFamily(item);
    return true;
}

bool CPrpFont::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    if (item.CtlID != IDC_FONT_FACE || itemHeight_ <= 0) return false;
    item.itemHeight = static_cast<UINT>(itemHeight_);
    return true;
}

void CPrpFont::DrawFamily(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;  // the empty list
    HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The former colours are kept and put back at the end, as the context belongs to the control.
    const COLORREF oldBack = ::SetBkColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF oldText = ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));

    // A quarter of the average character width of the system font is one horizontal dialog unit: a
    // width of 8 gives 2 pixels.
    const int unit = LOWORD(::GetDialogBaseUnits()) / 4;
    TEXTMETRICA metric{};
    ::GetTextMetricsA(dc, &metric);
    const RECT& r = item.rcItem;
    const std::string name = EntryText(IDC_FONT_FACE, static_cast<int>(item.itemID));
    // Centres the text in the row: 18 pixels of row and 12 of text leave 3 above it.
    const int y = r.top + (r.bottom - r.top - metric.tmHeight) / 2;
    const CDisplayScale scale = WindowScale(hwnd_);
    ::ExtTextOutA(dc, r.left + 2 * unit + scale.ToDevice(kFaceIndent), y, ETO_OPAQUE | ETO_CLIPPED, &r, name.data(),
                  static_cast<UINT>(name.size()), nullptr);

    const CFamily* family = FamilyAt(static_cast<int>(item.itemID));
    // The names are indented whether or not this mark is drawn, so they stay aligned.
    if (family && (family->fontType & TRUETYPE_FONTTYPE) && trueTypeMark_)
        ::ImageList_Draw(trueTypeMark_.Get(), 0, dc, unit, r.top + (r.bottom - r.top - kMarkHeight) / 2,
                         ILD_TRANSPARENT);
    // Drawn last, because the opaque text output fills the whole row and would cover it.
    if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &r);

    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}
