// The style selector: an owner-drawn drop-down list in the first slot of
// the editor's style toolbar, one entry per style of the style list, each
// drawn in its style's colours. With no entry chosen its field shows
// "現在のスタイル" in the colours the memo being written has now.
#pragma once

#include <windows.h>

#include <vector>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "records/style_list.h"

class CToolBar;

class CStyleSelector {
public:
    // The width of its slot, and the height of every item, at 100 %.
    static constexpr int kWidth = 150;
    static constexpr int kItemHeight = 15;

    // Made in the toolbar's slot for IDC_EDITOR_STYLES, its items at scale.
    bool Create(CToolBar& bar, const CDisplayScale& scale);
    HWND Handle() const { return combo_; }

    // One entry per style, in list order; no entry chosen.
    void Fill(const CStyleList& styles);
    // The style of the chosen entry; null with none chosen.
    const CStyle* Chosen() const;
    // The look the field shows while no entry is chosen.
    void SetCurrentColours(ColorRef fill, ColorRef text);

    // WM_MEASUREITEM and WM_DRAWITEM of the list.
    void Measure(MEASUREITEMSTRUCT& item) const;
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    HWND combo_ = nullptr;
    CDisplayScale scale_;
    std::vector<CStyle> styles_;  // the entries' styles, as they were when filled
    ColorRef currentFill_ = 0;
    ColorRef currentText_ = 0;
};
