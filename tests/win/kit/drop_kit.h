// Dropping onto a window through OLE drag and drop, as another program's
// drag ends there: the data comes from the clipboard, put there first.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kit {

// OLE for the test's own thread, for the lifetime of the object.
class COleScope {
public:
    COleScope();
    ~COleScope();
    COleScope(const COleScope&) = delete;
    COleScope& operator=(const COleScope&) = delete;
    bool Ok() const { return ok_; }

private:
    bool ok_;
};

// Files on the clipboard as a shell file list (CF_HDROP).
bool SetClipboardFiles(const std::vector<std::string>& paths);

// Drags what the clipboard holds to the screen point and drops it there
// as soon as the window under it answers with the copy effect. False when
// the drag could not run or ended without a drop.
bool DropClipboardAt(POINT at);

}  // namespace kit
