#include "store/win/folder_watch.h"

namespace {

constexpr DWORD kWatchedChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

}  // namespace

bool CFolderWatch::Watch(const std::string& folder) {
    change_.Reset(::FindFirstChangeNotificationA(folder.c_str(), FALSE, kWatchedChanges));
    return static_cast<bool>(change_);
}

bool CFolderWatch::Changed() {
    if (!change_ || ::WaitForSingleObject(change_.Get(), 0) != WAIT_OBJECT_0) return false;
    // Armed again before the files are looked at: a change made while they
    // are read is seen next time.
    if (!::FindNextChangeNotification(change_.Get())) change_.Reset();
    return true;
}
