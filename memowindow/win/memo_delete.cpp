// Appending the memo's text to a file, deleting a memo with or without its
// text appended to the delete log, and taking a memo out of the program.
#include "base/text_format.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "store/media_files.h"
#include "store/win/arrange_commands.h"

namespace {

const char kDeleteQuestion[] = "指定したメモを%1します";
const char kDeleteCaption[] = "メモの削除";

}  // namespace

bool CMemoWnd::AppendToTextFile() {
    // Over the file dialog and the message about a file that cannot be written.
    CDialogOpenScope open(host_.DialogOpen());
    CSettings& settings = host_.Settings();
    std::string outFile = settings.outFile;
    // A copy: the text is written from it even if the memo went meanwhile.
    const CMemoData record = data_;
    const bool written = AppendMemoText(host_.TextCommands(), record, outFile);
    if (outFile != settings.outFile) settings.Set(host_.Profile(), &CSettings::outFile, outFile);
    return written;
}

void CMemoWnd::OnTextToFile(int) {
    AppendToTextFile();
}

bool CMemoWnd::DeleteMemo(bool withLog) {
    CKeepAlive keep(*this);
    if (host_.Settings().delConfirm) {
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
    // A held picture is the memo's as much as one it shows.
    const std::string picture = StoredRecord().imageFile;
    host_.ForgetMemo(this);
    ArrangeAfterChange(host_, host_.Settings(), EMemoChange::removed);
    // The files the memo owned go only once the memo file no longer names
    // them: a failed save leaves the memo in the file, and its files with it.
    if (host_.SaveMemos()) {
        const CMediaUsers users = host_.MediaUsers(this);
        ReleaseMediaFile(host_.Files(), host_.Data(), MediaKind::sound, data_.voiceFile, users);
        ReleaseMediaFile(host_.Files(), host_.Data(), MediaKind::picture, picture, users);
    }
    Destroy();
}
