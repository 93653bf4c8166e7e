// The colour, font and frame pages of the property sheet: "配色" (template
// 149), "フォント" (152) and "装飾枠" (151). Each works on the current
// sheet's working state (CProperty::Current()) and draws its preview with
// CProperty::PaintPreview.
#pragma once

#include <memory>

#include "framework/property_page.h"

std::unique_ptr<CPropertyPage> MakeColorPage();
std::unique_ptr<CPropertyPage> MakeFontPage();
std::unique_ptr<CPropertyPage> MakeEdgePage();
