#include "framework/file_dialog.h"

#include <commdlg.h>

#include <cstring>

#include "base/cp932.h"

namespace {

enum class EFileDialog { open, save };

std::string AskForFile(HWND owner, const CFileRequest& request, EFileDialog kind) {
    char path[MAX_PATH] = {};
    const std::string offered = cp932::CutAtBoundary(request.fileName, MAX_PATH - 1);
    std::memcpy(path, offered.data(), offered.size());
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = request.filter;
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = request.folder.empty() ? nullptr : request.folder.c_str();
    ofn.lpstrDefExt = request.defaultExtension;
    // The program's current folder stays where it was: it holds no folder
    // the user chose open against deleting it.
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (kind == EFileDialog::open) ofn.Flags |= OFN_FILEMUSTEXIST;
    const BOOL chosen = kind == EFileDialog::save ? ::GetSaveFileNameA(&ofn) : ::GetOpenFileNameA(&ofn);
    return chosen ? std::string(path) : std::string();
}

}  // namespace

std::string AskForExistingFile(HWND owner, const CFileRequest& request) {
    return AskForFile(owner, request, EFileDialog::open);
}

std::string AskForFileToWrite(HWND owner, const CFileRequest& request) {
    return AskForFile(owner, request, EFileDialog::save);
}
