// "スタイルの修正": every saved style, each drawn in its own colours, with
// its font under the list; a style can be opened in the property sheet,
// moved up or down, or deleted. Changes act on the style list at once;
// saving the style file is the caller's part.
#pragma once

#include <functional>

#include "framework/dialog.h"
#include "records/style_list.h"

// Opens style in the property sheet, owned by owner; true when the user
// confirmed it there and style holds the changed look.
using CStyleEditor = std::function<bool(HWND owner, CStyle& style)>;

class CStyleModifyDialog : public CDialog {
public:
    CStyleModifyDialog(CStyleList& styles, CStyleEditor editStyle);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& item) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    // The list filled from the style list; the number of entries.
    int FillList();
    void UpdateButtons();
    void ProcessSelection();
    void Select(int index);
    void OnDelete();
    void OnMove(bool up);
    void OnProperties();
    void Draw(const DRAWITEMSTRUCT& item) const;

    CStyleList& styles_;
    CStyleEditor editStyle_;
    int selected_ = -1;
};
