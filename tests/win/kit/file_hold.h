// Files held by another process (tn_file_holder.exe) for a fixed time, as
// a backup, sync or virus-scan tool holds them: nobody else can open them
// meanwhile.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "kit.h"

namespace kit {

class CFileHold {
public:
    // Returns once every path is held, or false when one could not be.
    bool Start(const std::vector<std::string>& paths, DWORD holdMs);
    // Waits until the holder has let go and ended.
    bool WaitReleased(DWORD timeoutMs = kTimeoutMs);
    bool Holding() { return process_.Running(); }
    // Lets go at once.
    void Release() { process_.Kill(); }

private:
    CProcess process_;
};

}  // namespace kit
