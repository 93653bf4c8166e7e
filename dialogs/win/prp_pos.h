// "文字配置": line spacing and the two margins on sliders, with the
// preview below them.
#pragma once

#include "dialogs/win/preview_page.h"

class CPrpPos : public CPreviewPage {
public:
    CPrpPos();

protected:
    bool OnInitDialog() override;
    bool OnHScroll(HWND control) override;
};
