// Appending the memo's text to a file, deleting a memo with or without its
// text appended to the delete log, and taking a memo out of the program.
#include "base/text_format.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "shell/win/app.h"
#include "shell/win/dialog_commands.h"
#include "store/media_files.h"
#include "store/win/arrange_commands.h"

namespace {

const char kDeleteQuestion[] = "指定したメモを%1します";
const char kDeleteCaption[] = "メモの削除";

}  // namespace

bool CMemoWnd::AppendToTextFile() {
    // Over the file dialog and the message about a file that cannot be written.
    CDialogOpenScope open(app_.DialogOpen());
    CSettings& settings = app_.Settings();
    std::string outFile = settings.outFile;
    // A copy: the text is written from it even if the memo went meanwhile.
    const CMemoData record = data_;
    const bool written = AppendMemoText(TextCommandContext(app_), record, outFile);
    if (outFile != settings.outFile) settings.Set(app_.Profile(), &CSettings::outFile, outFile);
    return written;
}

void CMemoWnd::OnTextToFile(int) {
    AppendToTextFile();
}

bool CMemoWnd::DeleteMemo(bool withLog) {
    CKeepAlive keep(*this);
    if (app_.Settings().delConfirm) {
        const std::string question = FormatPercent1(kDeleteQuestion, withLog ? "ログに保存" : "廃棄");
        const int answer = Ask(question, kDeleteCaption, MB_OKCANCEL | MB_ICONWARNING);
        if (answer != IDOK || !Alive()) return false;
    }
    // Only a block written whole and closed lets the memo go.
    if (withLog && (!AppendToTextFile() || !Alive())) return false;
    RemoveMemo();
    return true;
}

void CMemoWnd::RemoveMemo() {
    CKeepAlive keep(*this);
    app_.ForgetMemo(this);
    if (app_.Settings().sortDel) AutoArrange(app_);
    // The files the memo owned go only once the memo file no longer names
    // them: a failed save leaves the memo in the file, and its files with it.
    if (app_.SaveMemos()) {
        const CMediaUsers users = app_.MediaUsers(this);
        ReleaseMediaFile(app_.Files(), app_.Data(), MediaKind::sound, data_.voiceFile, users);
        ReleaseMediaFile(app_.Files(), app_.Data(), MediaKind::picture, data_.imageFile, users);
    }
    Destroy();
}
