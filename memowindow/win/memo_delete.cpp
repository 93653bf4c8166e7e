// Appending the memo's text to a file, and deleting a memo with or without
// its text appended to the delete log.
#include "base/text_format.h"
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"

namespace {

const char kDeleteQuestion[] = "指定したメモを%1します";
const char kDeleteCaption[] = "メモの削除";

}  // namespace

bool CMemoCommands::AppendToTextFile() {
    // Over the file dialog and the message about a file that cannot be written.
    CDialogOpenScope open(host_.ui.DialogOpen());
    CSettings& settings = host_.program.Settings();
    std::string outFile = settings.outFile;
    // A copy: the text is written from it even if the memo went meanwhile.
    const CMemoData record = memo_.Data();
    const bool written = AppendMemoText(host_.shell.TextCommands(), record, outFile);
    if (outFile != settings.outFile) settings.Set(host_.program.Profile(), &CSettings::outFile, outFile);
    return written;
}

void CMemoCommands::OnTextToFile(int) {
    AppendToTextFile();
}

void CMemoCommands::Delete(bool withLog) {
    if (host_.program.Settings().delConfirm) {
        const std::string question = FormatPercent1(kDeleteQuestion, withLog ? "ログに保存" : "廃棄");
        const int answer = memo_.Ask(question, kDeleteCaption, MB_OKCANCEL | MB_ICONWARNING);
        if (answer != IDOK || !memo_.Alive()) return;
    }
    // Only a block written whole and closed lets the memo go.
    if (withLog && (!AppendToTextFile() || !memo_.Alive())) return;
    memo_.RemoveMemo();
}
