/*
 * Takes over WM_PAINT to draw the current sheet's preview and leaves every other message to
 * CPropertyPage.
 */
#include "dialogs/win/preview_page.h"

#include "dialogs/win/property_sheet.h"
#include "framework/handles.h"

bool CPreviewPage::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (msg != WM_PAINT) return CPropertyPage::OnMessage(msg, wParam, lParam, result);
    CPaintDc dc(hwnd_);
    CProperty::Current()->PaintPreview(hwnd_, dc.Get());
    result = 0;
    return true;
}
