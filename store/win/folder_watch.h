// Whether anything in a folder (a file's name, size or last write) has
// changed since the last question: the system's change notification,
// asked without waiting, or waited for with the handle. Where the system
// cannot watch the folder (some network shares) the answer is always no,
// and the caller's own looks at the files have to do.
#pragma once

#include <windows.h>

#include <string>

#include "framework/handles.h"

class CFolderWatch {
public:
    bool Watch(const std::string& folder);
    // True once for each batch of changes.
    bool Changed();
    // Signaled while a change waits to be taken by Changed; null while the
    // folder is not watched.
    HANDLE Handle() const { return change_.Get(); }

private:
    CChangeNotificationHandle change_;
};
