#include "dialogs/win/prp_pos.h"

#include "dialogs/win/property_sheet.h"
#include "resource.h"

namespace {

const int kSliderMax = 10;

struct CSlider {
    int id;
    int32_t CPropertyState::*member;
};
const CSlider kSliders[] = {
    {IDC_PRP_LINE_SPACING, &CPropertyState::lineSpacing},
    {IDC_PRP_MARGIN_X, &CPropertyState::marginX},
    {IDC_PRP_MARGIN_Y, &CPropertyState::marginY},
};

}  // namespace

CPrpPos::CPrpPos() : CPreviewPage(IDD_PRP_POS) {}

bool CPrpPos::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CPropertyState& state = CProperty::Current()->State();
    for (const CSlider& slider : kSliders) {
        HWND control = Item(slider.id);
        ::SendMessageA(control, TBM_SETRANGE, TRUE, MAKELPARAM(0, kSliderMax));
        ::SendMessageA(control, TBM_SETPOS, TRUE, state.*slider.member);
    }
    return true;
}

bool CPrpPos::OnHScroll(HWND from) {
    for (const CSlider& slider : kSliders) {
        if (from && from == Item(slider.id)) {
            CProperty::Current()->State().*slider.member = static_cast<int32_t>(::SendMessageA(from, TBM_GETPOS, 0, 0));
        }
    }
    CProperty::PreviewChanged(hwnd_);
    return true;
}
