// The memo and the clipboard: its display text out, alone or added to the
// clipboard's text; clipboard text or a picture in; its picture out.
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/media_files.h"
#include "store/win/clipboard_picture.h"
#include "store/win/clipboard_text.h"

void CMemoWnd::OnTextToClipboard(int) {
    WriteClipboardText(Handle(), displayText_);
}

void CMemoWnd::OnTextAddToClipboard(int) {
    std::string text;
    if (!ReadClipboardText(Handle(), text)) return;
    WriteClipboardText(Handle(), text + "\r\n" + displayText_);
}

void CMemoWnd::OnClipboardToMemo(int) {
    CKeepAlive keep(*this);
    if (ClipboardHasText()) {
        std::string text;
        if (ReadClipboardText(Handle(), text) && !text.empty()) AppendText(text);
        return;
    }
    if (!::IsClipboardFormatAvailable(CF_DIB)) return;
    // The new file first: the memo changes to it only once it is written,
    // and a picture that could not be saved leaves the memo as it was.
    EnsureMediaFolder(host_.Files(), host_.Data(), MediaKind::picture);
    const std::string path = NextMediaFileName(host_.Files(), host_.Data(), MediaKind::picture);
    if (path.empty()) return;
    CDialogOpenScope open(host_.DialogOpen());
    if (!SaveClipboardPicture(host_.MainHandle(), host_.Files(), path)) return;
    if (!Alive()) {
        // Nothing names the picture now.
        host_.Files().Remove(path);
        return;
    }
    // One picture for another: a memo fitted to its picture stays fitted.
    const int32_t sizeMode = data_.sizeMode;
    RemovePicture();
    data_.sizeMode = sizeMode;
    ShowNewPicture(path, true);
}

void CMemoWnd::OnPictureToClipboard(int) {
    if (picture_.IsEmpty()) return;
    const std::vector<uint8_t> packed = picture_.Dib().PackedCopy();
    CopyPictureToClipboard(Handle(), packed.data(), packed.size());
}
