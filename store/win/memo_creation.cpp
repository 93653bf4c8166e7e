/*
 * Builds new memos in two stages: a record is first filled with defaults, then given a place, an
 * alarm and a window in the memo list, and saved. The clipboard and bitmap commands run the first
 * stage, overwrite the text or picture name in the record, and only then run the second. That
 * order matters, since the window is made from the record as it stands at that moment.
 */
#include "store/win/memo_creation.h"

#include <windows.h>

#include "framework/file_dialog.h"
#include "store/media_files.h"
#include "store/new_memo.h"
#include "store/win/arrange_commands.h"
#include "store/win/clipboard_picture.h"
#include "store/win/clipboard_text.h"
#include "store/win/memo_store.h"
#include "timekeeping/alarm.h"
#include "timekeeping/macros.h"

namespace {

// Pinned memos do not count as free, nor do hidden ones.
bool AnyFreeMemoShown(const IMemoList& list) {
    for (const IMemoWindow* memo : list.MemoWindows())
        if (memo->IsShown() && memo->Data().pinned == 0) return true;
    return false;
}

// The chosen file's full path, or empty when the dialog was cancelled.
std::string AskForBitmapFile(IMemoStore& store) {
    CFileRequest request;
    request.filter = "BMPﾌｧｲﾙ (*.bmp)\0*.bmp\0";
    request.defaultExtension = "bmp";
    CDialogOpenScope open(store.DialogOpen());
    return AskForExistingFile(store.MainHandle(), request);
}

}  // namespace

void PrepareNewMemo(IMemoStore& store, CMemoData& record, bool picture) {
    const CSettings& settings = store.Settings();
    CNewMemoInput input;
    input.style = store.Styles().Head();
    input.stylePicture = UsableStylePicture(store.Files(), store.Data(), input.style);
    input.stylePictureExists = !input.stylePicture.empty();
    // A picture memo skips the expansion, so its template text stays as the input was constructed.
    if (!picture)
        ExpandText(input.style.templateText, true, CDateTime::NoAlarm(), store.Clock(), settings,
                   input.expandedTemplate);
    input.displayGroup = settings.displayGrp;
    input.now = store.Now();
    input.newHand = settings.newHand;
    input.newX = settings.newX;
    input.newY = settings.newY;
    input.picture = picture;
    ::PrepareNewMemo(record, input);
}

// The record is changed in place before the window is attempted, so after a null result it still
// holds the position and alarm worked out here.
IMemoWindow* CreateMemo(IMemoList& list, const IProgramSettings& program, CMemoData& record) {
    if (list.ShuttingDown()) return nullptr;
    const CSettings& settings = program.Settings();
    CNewMemoPlace place;
    place.sortNew = settings.sortNew != 0;
    // Asked before the window is added; afterwards the new memo itself could be counted.
    place.anyFreeMemoShown = AnyFreeMemoShown(list);
    place.screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    place.posX = settings.posX;
    place.posY = settings.posY;
    FinishNewMemo(record, place);
    SetAlarm(record, record.alarmTime, program.Now());

    IMemoWindow* memo = list.AddMemoWindow(record);
    if (!memo) return nullptr;
    ArrangeAfterChange(list, settings, EMemoChange::created);
    // The result is not passed on: the caller gets the memo even when the file could not be
    // written, because the window exists by then.
    list.SaveMemos();
    return memo;
}

void NewMemoFromClipboard(IMemoStore& store, CMemoData& record) {
    // Text wins over a picture; a clipboard that cannot be opened makes nothing.
    if (ClipboardHasText()) {
        std::string text;
        // A failed read ends the command here; it does not fall back to a picture that may also be
        // on the clipboard.
        if (!ReadClipboardText(store.MainHandle(), text)) return;
        PrepareNewMemo(store, record, false);
        // Set after the defaults, so the clipboard's text replaces what the style's template put
        // there.
        record.text = text;
        CreateMemo(store, store, record);
        return;
    }
    if (!::IsClipboardFormatAvailable(CF_DIB)) return;
    EnsureMediaFolder(store.Files(), store.Data(), EMediaKind::picture);
    const std::string path = NextMediaFileName(store.Files(), store.Data(), EMediaKind::picture);
    // The picture is on the disk before the record is prepared, so a failed save leaves the record
    // untouched.
    if (path.empty() || !SaveClipboardPicture(store.MainHandle(), store.Files(), path)) return;
    PrepareNewMemo(store, record, true);
    record.imageFile = path;
    // A picture nobody names would stay in the folder for good.
    if (!CreateMemo(store, store, record)) store.Files().Remove(path);
}

void NewMemoFromBitmapFile(IMemoStore& store, CMemoData& record) {
    const std::string path = AskForBitmapFile(store);
    // The shutdown may have come while the dialog was open.
    if (path.empty() || store.ShuttingDown()) return;
    PrepareNewMemo(store, record, true);
    record.imageFile = path;
    // Unlike the clipboard's picture, the file is not removed when no memo comes of it: it is the
    // user's own, and the memo merely refers to it.
    CreateMemo(store, store, record);
}
