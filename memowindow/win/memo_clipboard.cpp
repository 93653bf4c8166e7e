// The memo and the clipboard: its display text out, alone or added to the
// clipboard's text; clipboard text or a picture in; its picture out.
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/media_files.h"
#include "store/win/clipboard_picture.h"
#include "store/win/clipboard_text.h"

void CMemoCommands::OnTextToClipboard(int) {
    WriteClipboardText(memo_.Handle(), memo_.DisplayText());
}

void CMemoCommands::OnTextAddToClipboard(int) {
    std::string text;
    if (!ReadClipboardText(memo_.Handle(), text)) return;
    WriteClipboardText(memo_.Handle(), text + "\r\n" + memo_.DisplayText());
}

void CMemoCommands::OnClipboardToMemo(int) {
    if (ClipboardHasText()) {
        std::string text;
        if (ReadClipboardText(memo_.Handle(), text) && !text.empty()) memo_.AppendText(text);
        return;
    }
    if (!::IsClipboardFormatAvailable(CF_DIB)) return;
    // The new file first: the memo changes to it only once it is written,
    // and a picture that could not be saved leaves the memo as it was.
    IFileSystem& files = host_.files.Files();
    EnsureMediaFolder(files, host_.files.Data(), EMediaKind::picture);
    const std::string path = NextMediaFileName(files, host_.files.Data(), EMediaKind::picture);
    if (path.empty()) return;
    CDialogOpenScope open(host_.ui.DialogOpen());
    if (!SaveClipboardPicture(host_.ui.MainHandle(), files, path)) return;
    if (!memo_.Alive()) {
        // Nothing names the picture now.
        files.Remove(path);
        return;
    }
    // One picture for another: a memo fitted to its picture stays fitted.
    memo_.ShowNewPicture(path, true);
}

void CMemoCommands::OnPictureToClipboard(int) {
    const CGdiDib& picture = memo_.Picture();
    if (picture.IsEmpty()) return;
    const std::vector<uint8_t> packed = picture.Dib().PackedCopy();
    CopyPictureToClipboard(memo_.Handle(), packed.data(), packed.size());
}
