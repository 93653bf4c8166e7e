// "配色": the background and text colours of the working state, set with
// three sliders, sixteen pure-colour swatches, the system colours or the
// system's colour dialog, one colour at a time as the two target buttons
// say. Every way ends in SetColor.
#pragma once

#include "dialogs/color_choice.h"
#include "framework/handles.h"
#include "dialogs/win/preview_page.h"

class CPrpColor : public CPreviewPage {
public:
    CPrpColor();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnHScroll(HWND control) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void FillSystemColors();
    void ShowTarget();
    void OnSliders();
    void OnPureColor(int id);
    void OnSystemColor();
    void OnColorDialog();
    void SetColor(ColorRef c);
    void ClearSystemColor();
    void RepaintSwatch(int index);
    void DrawSwatch(const DRAWITEMSTRUCT& item);

    // The standard palette the swatches are drawn with.
    CPaletteHandle palette_;
    color_page::CColorEdit edit_;
};
