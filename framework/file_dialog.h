// The platform's file-open dialog for one kind of file.
#pragma once

#include <windows.h>

#include <string>

struct COpenFileRequest {
    const char* filter = nullptr;  // pairs of NUL-terminated texts, ending in an empty one
    const char* defaultExtension = nullptr;
    std::string folder;    // where it starts; empty: the system's choice
    std::string fileName;  // the name it offers; cut on a character boundary to fit
};

// The chosen full path, or empty when the dialog was cancelled. The file
// must exist; the read-only box is hidden.
std::string AskForExistingFile(HWND owner, const COpenFileRequest& request);
