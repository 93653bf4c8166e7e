#include "store/win/memo_creation.h"

#include <windows.h>
#include <commdlg.h>

#include "memowindow/win/memo_wnd.h"
#include "shell/win/app.h"
#include "store/media_files.h"
#include "store/new_memo.h"
#include "store/win/arrange_commands.h"
#include "store/win/clipboard_picture.h"
#include "store/win/clipboard_text.h"
#include "timekeeping/alarm.h"
#include "timekeeping/macros.h"

namespace {

bool AnyFreeMemoShown(const CTacknoteApp& app) {
    for (const CMemoWnd* memo : app.Memos())
        if (memo->IsShown() && memo->Data().pinned == 0) return true;
    return false;
}

// The chosen file's full path, or empty when the dialog was cancelled.
std::string AskForBitmapFile(CTacknoteApp& app) {
    char path[MAX_PATH] = {};
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = app.MainHandle();
    ofn.lpstrFilter = "BMPﾌｧｲﾙ (*.bmp)\0*.bmp\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrDefExt = "bmp";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    CDialogOpenScope open(app.DialogOpen());
    return ::GetOpenFileNameA(&ofn) ? std::string(path) : std::string();
}

}  // namespace

void PrepareNewMemo(CTacknoteApp& app, CMemoData& record, bool picture) {
    const CSettings& settings = app.Settings();
    CNewMemoInput input;
    input.style = app.Styles().Head();
    input.stylePicture = app.Data().ExpandExeDir(input.style.imageFile);
    input.stylePictureExists = !input.stylePicture.empty() && app.Files().FileExists(input.stylePicture);
    if (!picture)
        ExpandText(input.style.templateText, true, CDateTime::NoAlarm(), app.Clock(), settings, input.expandedTemplate);
    input.displayGroup = settings.displayGrp;
    input.now = app.Now();
    input.newHand = settings.newHand;
    input.newX = settings.newX;
    input.newY = settings.newY;
    input.picture = picture;
    ::PrepareNewMemo(record, input);
}

CMemoWnd* CreateMemo(CTacknoteApp& app, CMemoData& record) {
    if (app.ShuttingDown()) return nullptr;
    const CSettings& settings = app.Settings();
    CNewMemoPlace place;
    place.sortNew = settings.sortNew != 0;
    place.anyFreeMemoShown = AnyFreeMemoShown(app);
    place.screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    place.posX = settings.posX;
    place.posY = settings.posY;
    FinishNewMemo(record, place);
    SetAlarm(record, record.alarmTime, app.Now());

    auto* memo = new CMemoWnd(app, record);
    if (!memo->CreateMemo(app.MainHandle())) {
        delete memo;
        return nullptr;
    }
    app.AddMemo(memo);
    if (place.sortNew) AutoArrange(app);
    app.SaveMemos();
    return memo;
}

void NewMemoFromClipboard(CTacknoteApp& app, CMemoData& record) {
    // Text wins over a picture; a clipboard that cannot be opened makes nothing.
    if (::IsClipboardFormatAvailable(CF_TEXT)) {
        std::string text;
        if (!ReadClipboardText(app.MainHandle(), text)) return;
        PrepareNewMemo(app, record, false);
        record.text = text;
        CreateMemo(app, record);
        return;
    }
    if (!::IsClipboardFormatAvailable(CF_DIB)) return;
    EnsureMediaFolder(app.Files(), app.Data(), MediaKind::picture);
    const std::string path = NextMediaFileName(app.Files(), app.Data(), MediaKind::picture);
    if (path.empty() || !SaveClipboardPicture(app.MainHandle(), app.Files(), path)) return;
    PrepareNewMemo(app, record, true);
    record.imageFile = path;
    // A picture nobody names would stay in the folder for good.
    if (!CreateMemo(app, record)) app.Files().Remove(path);
}

void NewMemoFromBitmapFile(CTacknoteApp& app, CMemoData& record) {
    const std::string path = AskForBitmapFile(app);
    // The shutdown may have come while the dialog was open.
    if (path.empty() || app.ShuttingDown()) return;
    PrepareNewMemo(app, record, true);
    record.imageFile = path;
    CreateMemo(app, record);
}
