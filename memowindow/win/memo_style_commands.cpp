// Styles from and onto a memo: copying its look to the style clipboard,
// pasting the copied look, and saving the look as a new named style.
#include "dialogs/win/style_save_dialog.h"
#include "framework/message_box.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "records/style_transfer.h"
#include "store/style_paste.h"

namespace {

const char kCannotCopy[] = "%1 をコピーできません";

}  // namespace

void CMemoWnd::CopyStyle() {
    host_.StyleClipboard().Set(CopiedStyle(data_));
}

void CMemoWnd::PasteStyle() {
    CKeepAlive keep(*this);
    if (!host_.StyleClipboard().HasStyle()) return;
    // A copy: a question below may outlast anything the clipboard holds.
    const CStyle style = host_.StyleClipboard().Style();
    // The memo's former picture file stays on disk.
    if (!::PasteStyle(host_.Files(), host_.Data(), style, data_)) {
        CDialogOpenScope open(host_.DialogOpen());
        ShowMessage1(Handle(), kCannotCopy, style.imageFile, nullptr, MB_OK | MB_ICONSTOP);
        return;
    }
    RebuildBrushAndFont();
    ForgetPictureImage();
    if (data_.imageFile.empty()) {
        if (data_.sizeMode == size_mode::kFitPicture) data_.sizeMode = size_mode::kManual;
    } else {
        CDialogOpenScope open(host_.DialogOpen());
        const bool loaded = LoadPicture();
        if (!Alive()) return;
        // The copy that cannot be read is removed with the picture.
        if (!loaded) RemovePicture();
    }
    host_.SaveMemos();
    Relayout(true);
}

void CMemoWnd::SaveAsStyle() {
    CKeepAlive keep(*this);
    CStyleSaveDialog dialog;
    const INT_PTR result = dialog.DoModal(host_.Instance(), host_.MainHandle(), &host_.DialogOpen());
    if (result != IDOK || !Alive() || host_.ShuttingDown()) return;
    host_.Styles().Add(StyleFromMemo(data_, dialog.name), dialog.useForNew != 0);
    host_.SaveStyles();
}
