// Choosing the memo's picture, voice and associated files. Each command
// drops the file the memo has, or asks for one when it has none.
#include <windows.h>

#include "base/cp932.h"
#include "framework/file_dialog.h"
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
std::string AskForFile(IMemoHost& host, const CFileChoice& choice) {
    const std::string& stored = host.Settings().*choice.folder;
    CFileRequest request;
    request.filter = choice.filter;
    request.defaultExtension = choice.defaultExtension;
    request.folder = stored.empty() ? host.Data().DataFolder() : stored;
    return AskForExistingFile(host.MainHandle(), request);
}

// The next dialog of the kind starts where this file was found.
void RememberFolder(IMemoHost& host, const CFileChoice& choice, const std::string& path) {
    const std::string folder = cp932::FolderOf(path);
    if (folder != host.Settings().*choice.folder) host.Settings().Set(host.Profile(), choice.folder, folder);
}

}  // namespace

void CMemoWnd::OnChoosePicture(int) {
    CDialogOpenScope open(host_.DialogOpen());
    if (!data_.imageFile.empty()) {
        RemovePicture();
        host_.SaveMemos();
        return;
    }
    const std::string path = AskForFile(host_, kPicture);
    if (path.empty() || !Alive()) return;
    if (ShowNewPicture(path, false)) RememberFolder(host_, kPicture, path);
}

void CMemoWnd::OnChooseVoice(int) {
    CDialogOpenScope open(host_.DialogOpen());
    if (!data_.voiceFile.empty()) {
        const std::string old = data_.voiceFile;
        data_.voiceFile.clear();
        // The clip goes only once the memo file no longer names it.
        if (host_.SaveMemos())
            ReleaseMediaFile(host_.Files(), host_.Data(), MediaKind::sound, old, host_.MediaUsers(this));
        Relayout(true);
        ClearVoiceIconRect();
        return;
    }
    const std::string path = AskForFile(host_, kVoice);
    if (path.empty() || !Alive()) return;
    data_.voiceFile = path;
    host_.SaveMemos();
    Relayout(false);
    RememberFolder(host_, kVoice, path);
}

void CMemoWnd::OnChooseLink(int) {
    CDialogOpenScope open(host_.DialogOpen());
    if (!data_.linkFile.empty()) {
        SetLinkFile(std::string());
        return;
    }
    const std::string path = AskForFile(host_, kLink);
    if (path.empty() || !Alive()) return;
    SetLinkFile(path);
    RememberFolder(host_, kLink, path);
}
