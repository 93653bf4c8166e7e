// The platform's file dialogs for one kind of file.
#pragma once

#include <windows.h>

#include <string>

struct CFileRequest {
    const char* filter = nullptr;  // pairs of NUL-terminated texts, ending in an empty one
    const char* defaultExtension = nullptr;
    std::string folder;    // where it starts; empty: the system's choice
    std::string fileName;  // the name it offers; cut on a character boundary to fit
};

// The chosen full path, or empty when the dialog was cancelled. The file
// must exist; the read-only box is hidden.
std::string AskForExistingFile(HWND owner, const CFileRequest& request);
// The save dialog for a file that is written to or added to: the folder
// must exist, the file need not; no question about replacing it (what is
// written is appended).
std::string AskForFileToWrite(HWND owner, const CFileRequest& request);
