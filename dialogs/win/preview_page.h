// A page of the property sheet whose lower part shows the preview of the
// working state: its paint draws the preview, and every change of the
// state on the page is followed by PreviewChanged.
#pragma once

#include "framework/property_page.h"

class CPreviewPage : public CPropertyPage {
public:
    using CPropertyPage::CPropertyPage;

protected:
    bool OnPaint() override;
};
