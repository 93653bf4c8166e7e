/*
 * Paints a page by letting the current sheet draw its preview there.
 */
#include "dialogs/win/preview_page.h"

#include "dialogs/win/property_sheet.h"
#include "framework/handles.h"

bool CPreviewPage::OnPaint() {
    CPaintDc dc(hwnd_);
    CProperty::Current()->PaintPreview(hwnd_, dc.Get());
    return true;
}
