// "文字配置": line spacing and the two margins on sliders, with the
// preview below them.
#pragma once

#include "framework/property_page.h"

class CPrpPos : public CPropertyPage {
public:
    CPrpPos();

protected:
    bool OnInitDialog() override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
};
