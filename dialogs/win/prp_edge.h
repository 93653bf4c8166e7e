// "装飾枠": the eighteen frames side by side, each in the working state's
// background colour; a click with either button on or near one chooses it.
#pragma once

#include "framework/property_page.h"

class CPrpEdge : public CPropertyPage {
public:
    CPrpEdge();

protected:
    bool OnPaint() override;
    bool OnButtonDown(POINT point) override;

private:
};
