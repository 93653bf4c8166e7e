// Styles from and onto a memo: copying its look to the style clipboard and
// pasting the copied look. Saving the look as a new named style is the
// shell's dialog (memo_dialogs.h).
#include "framework/message_box.h"
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "records/style_transfer.h"
#include "store/style_paste.h"

namespace {

const char kCannotCopy[] = "%1 をコピーできません";

}  // namespace

void CMemoCommands::CopyStyle() {
    host_.shell.StyleClipboard().Set(CopiedStyle(memo_.Data()));
}

void CMemoCommands::PasteStyle() {
    CStyleClipboard& clipboard = host_.shell.StyleClipboard();
    if (!clipboard.HasStyle()) return;
    // A copy: a question below may outlast anything the clipboard holds.
    const CStyle style = clipboard.Style();
    CMemoData& data = memo_.Data();
    const CMemoFields old = data;
    // The memo's former picture file stays on disk.
    if (!::PasteStyle(host_.files.Files(), host_.files.Data(), style, data)) {
        CDialogOpenScope open(host_.ui.DialogOpen());
        ShowMessage1(memo_.Handle(), kCannotCopy, style.imageFile, nullptr, MB_OK | MB_ICONSTOP);
        return;
    }
    memo_.Changed(CMemoChange::kLook);
    if (data.imageFile.empty() && data.sizeMode == size_mode::kFitPicture) data.sizeMode = size_mode::kManual;
    // The copy of the style's picture is the memo's own: one that cannot be
    // read goes with the picture.
    CDialogOpenScope open(host_.ui.DialogOpen());
    CPictureRename rename;
    rename.unread = CPictureRename::EUnread::removeFile;
    memo_.FilesChanged(old, rename);
}
