// Choosing the memo's picture, voice and associated files. Each command
// drops the file the memo has, or asks for one when it has none.
#include <windows.h>

#include "base/cp932.h"
#include "framework/file_dialog.h"
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/media_files.h"

namespace {

struct CFileChoice {
    const char* filter;  // pairs of NUL-terminated texts, ending in an empty one
    const char* defaultExtension;
    std::string CSettings::*folder;  // where the dialog starts; empty = the data folder
};

const CFileChoice kPicture{"BMPﾌｧｲﾙ (*.bmp)\0*.bmp\0", "bmp", &CSettings::bmpPath};
const CFileChoice kVoice{"WAVﾌｧｲﾙ (*.wav)\0*.wav\0", "wav", &CSettings::wavPath};
const CFileChoice kLink{"実行ﾌｧｲﾙ (*.*)\0*.*\0", nullptr, &CSettings::runPath};

// The chosen full path, or empty when the dialog was cancelled. The
// caller holds the dialog-open flag.
std::string AskForFile(const CMemoHost& host, const CFileChoice& choice) {
    const std::string& stored = host.program.Settings().*choice.folder;
    CFileRequest request;
    request.filter = choice.filter;
    request.defaultExtension = choice.defaultExtension;
    request.folder = stored.empty() ? host.files.Data().DataFolder() : stored;
    return AskForExistingFile(host.ui.MainHandle(), request);
}

// The next dialog of the kind starts where this file was found.
void RememberFolder(const CMemoHost& host, const CFileChoice& choice, const std::string& path) {
    CSettings& settings = host.program.Settings();
    const std::string folder = cp932::FolderOf(path);
    if (folder != settings.*choice.folder) settings.Set(host.program.Profile(), choice.folder, folder);
}

}  // namespace

void CMemoCommands::OnChoosePicture(int) {
    CDialogOpenScope open(host_.ui.DialogOpen());
    if (!memo_.Data().imageFile.empty()) {
        memo_.RemovePicture();
        return;
    }
    const std::string path = AskForFile(host_, kPicture);
    if (path.empty() || !memo_.Alive()) return;
    if (memo_.ShowNewPicture(path, false)) RememberFolder(host_, kPicture, path);
}

void CMemoCommands::OnChooseVoice(int) {
    CDialogOpenScope open(host_.ui.DialogOpen());
    CMemoData& data = memo_.Data();
    const CMemoFields old = data;
    if (!data.voiceFile.empty()) {
        data.voiceFile.clear();
        // The clip goes only once the memo file no longer names it.
        memo_.ReleaseWhenSaved(EMediaKind::sound, old.voiceFile);
        memo_.FilesChanged(old, CPictureRename{});
        return;
    }
    const std::string path = AskForFile(host_, kVoice);
    if (path.empty() || !memo_.Alive()) return;
    data.voiceFile = path;
    memo_.FilesChanged(old, CPictureRename{});
    RememberFolder(host_, kVoice, path);
}

void CMemoCommands::OnChooseLink(int) {
    CDialogOpenScope open(host_.ui.DialogOpen());
    if (!memo_.Data().linkFile.empty()) {
        memo_.SetLinkFile(std::string());
        return;
    }
    const std::string path = AskForFile(host_, kLink);
    if (path.empty() || !memo_.Alive()) return;
    memo_.SetLinkFile(path);
    RememberFolder(host_, kLink, path);
}
