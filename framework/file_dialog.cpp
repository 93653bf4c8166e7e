/*
 * Fills the request for the system's file-open dialog and returns the path it leaves in the
 * buffer.
 */
#include "framework/file_dialog.h"

#include <commdlg.h>

#include <cstring>

#include "base/cp932.h"

std::string AskForExistingFile(HWND owner, const COpenFileRequest& request) {
    char path[MAX_PATH] = {};
    // One byte less than the buffer, so that the zero after the copied name still ends it.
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
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return ::GetOpenFileNameA(&ofn) ? std::string(path) : std::string();
}
