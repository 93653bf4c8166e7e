/*
 * Runs the typed text over the store's memo windows and applies a verdict to each window at once.
 * OnOK pulls the text into searched, calls Search and ends the dialog only on a nonzero count.
 */
#include "dialogs/win/search_dialog.h"

#include "dialogs/memo_search.h"
#include "framework/message_box.h"
#include "framework/strings.h"
#include "resource.h"
#include "store/win/memo_store.h"

CSearchDialog::CSearchDialog(IMemoStore& store) : CDialog(IDD_SEARCH), store_(store) {}

void CSearchDialog::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_SEARCH_TEXT, searched);
}

size_t CSearchDialog::Search() {
    size_t matches = 0;
    for (IMemoWindow* memo : store_.MemoWindows()) {
        switch (SearchVerdict(memo->Data().text, memo->Data().group, searched)) {
            case ESearchVerdict::show:
                memo->Show(true);
                ++matches;
                break;
            case ESearchVerdict::hide:
                memo->Show(false);
                break;
            // A kept memo stays as it is, shown or hidden, and is not counted as a match.
            case ESearchVerdict::keep:
                break;
        }
    }
    return matches;
}

void CSearchDialog::OnOK() {
    if (!UpdateData(true)) return;
    // Hiding happens during the pass, so windows judged hide are already hidden when the count
    // comes back as 0.
    if (Search() > 0) {
        EndDialog(IDOK);
        return;
    }
    ShowMessage(Handle(), LoadStr(store_.Instance(), IDS_SEARCH_NO_MATCH), nullptr, MB_OK | MB_ICONINFORMATION);
    HWND edit = Item(IDC_SEARCH_TEXT);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}
