// Printing the memo's text: one page, the printer's own font, from the top
// left of the printable area; what does not fit on the page is cut.
#include <windows.h>
#include <commdlg.h>

#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_print.h"
#include "memowindow/win/memo_wnd.h"

namespace {

const char kDocumentName[] = "タックノート";
const UINT kTextFormat = DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX;

// What the print dialog hands back, freed with it.
struct CPrintResult {
    CGlobalHandle devMode;
    CGlobalHandle devNames;
    CMemDcHandle dc;
};

}  // namespace

RECT DrawPrintedText(HDC dc, const std::string& text, const RECT& page) {
    CSelectObject font(dc, ::GetStockObject(DEVICE_DEFAULT_FONT));
    RECT measured = page;
    ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &measured, kTextFormat | DT_CALCRECT);
    // Drawn no further than the page reaches.
    RECT drawn = page;
    drawn.right = measured.right < page.right ? measured.right : page.right;
    drawn.bottom = measured.bottom < page.bottom ? measured.bottom : page.bottom;
    ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &drawn, kTextFormat);
    return drawn;
}

void CMemoCommands::Print() {
    CDialogOpenScope open(host_.ui.DialogOpen());
    CPrintResult printer;
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = host_.ui.MainHandle();
    pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
    const BOOL ok = ::PrintDlgA(&pd);
    printer.devMode.Reset(pd.hDevMode);
    printer.devNames.Reset(pd.hDevNames);
    printer.dc.Reset(pd.hDC);
    if (!ok || !printer.dc || !memo_.Alive()) return;
    HDC dc = printer.dc.Get();
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = kDocumentName;
    if (::StartDocA(dc, &doc) <= 0) return;
    if (::StartPage(dc) > 0) {
        const RECT page{0, 0, ::GetDeviceCaps(dc, HORZRES), ::GetDeviceCaps(dc, VERTRES)};
        DrawPrintedText(dc, memo_.DisplayText(), page);
        ::EndPage(dc);
        ::EndDoc(dc);
    } else {
        ::AbortDoc(dc);
    }
}
