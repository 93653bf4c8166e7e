// "フォント": the font of the working state chosen as in a font chooser
// (the installed families, the sizes and styles the chosen one offers,
// strike-out and underline) and its lettering (plain, raised, sunken).
// When the memo's face is not installed the font controls stay disabled
// and only the lettering can change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/font_sizes.h"
#include "dialogs/font_styles.h"
#include "framework/handles.h"
#include "dialogs/win/preview_page.h"

class CPrpFont : public CPreviewPage {
public:
    CPrpFont();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& item) override;

private:
    // An enumerated family: its font type (raster, device, TrueType bits)
    // and its description.
    struct CFamily {
        DWORD fontType;
        CLogFont font;
    };

    void SetItemHeights();
    void ListFamilies();
    void ListSizesAndStyles();
    void AddSize(int points, int32_t height);
    void BuildFont();
    void OnFaceEdited();
    void OnSizeEdited();
    void OnSizeSelected();
    void OnStyleSelected();
    void OnEffectSelected();
    void CheckSize();
    void EnableFontControls(bool enable);
    // The entry of 1001 or 1003 whose text equals text exactly, else -1.
    int ExactEntry(int id, const std::string& text) const;
    // Selects an entry of a simple combo box's list without touching the
    // text being typed in its field.
    void SelectListEntry(int id, int index);
    std::string EntryText(int id, int index) const;
    const CFamily* FamilyAt(int index) const;
    void DrawFamily(const DRAWITEMSTRUCT& item);

    // Exchanged with the controls.
    std::string faceName_;
    std::string sizeText_;
    int strikeOut_ = 0;
    int underline_ = 0;

    uint32_t appliedStyle_ = font_page::style_flag::kRegular;
    uint32_t wantedStyle_ = font_page::style_flag::kRegular;
    // The entries of 1003, in the list's order.
    std::vector<font_page::CSizeEntry> sizes_;
    // The records of 1001's entries (each entry's item data points at one).
    std::vector<std::unique_ptr<CFamily>> families_;
    // False when no family could be chosen: font stays as it is.
    bool fontUsable_ = false;
    int pixelsPerInch_ = 96;
    int itemHeight_ = 0;
    CImageListHandle trueTypeMark_;
};
