// A sync service of the test's own between two data folders, as between
// two PCs: a file changed in one folder is carried to the other after a
// delay, whole under a name of its own and then renamed over the old one.
// The memo and style files are carried both ways; new files of "PICT\" and
// "SOUND\" are copied to the other folder when it has none of that name.
// When both folders changed a file since it was last carried, the later
// write wins and is carried over the other, as services do: the program
// whose save was replaced must get its changes back by itself.
#pragma once

#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace kit {

class CFolderSync {
public:
    // Both folders with their trailing '\'; delayMs: how long a change
    // waits before it is carried.
    CFolderSync(std::string first, std::string second, DWORD delayMs);
    ~CFolderSync();
    CFolderSync(const CFolderSync&) = delete;
    CFolderSync& operator=(const CFolderSync&) = delete;

    // Files carried so far, and of those the saves carried over a save of
    // the other folder that had not been carried yet.
    int Carried() const { return carried_; }
    int Overwritten() const { return overwritten_; }
    // Whether every file is the same in both folders and nothing waits.
    bool InStep();

private:
    struct CSide {
        std::string bytes;
        DWORD changedAt = 0;  // when a change was first seen; 0 for none
    };
    struct CFile {
        std::string synced;  // the content both had when last carried
        CSide sides[2];
    };
    void Run();
    void Step();
    void StepDataFile(const std::string& name);
    void StepMediaFolder(const std::string& folder);
    bool Carry(const std::string& name, int from);

    std::string folders_[2];
    DWORD delayMs_;
    std::map<std::string, CFile> files_;
    std::map<std::string, DWORD> mediaSeen_;  // "side|name": when first seen missing on the other side
    std::mutex mutex_;
    std::atomic<bool> stop_{false};
    std::atomic<int> carried_{0};
    std::atomic<int> overwritten_{0};
    std::thread thread_;
};

}  // namespace kit
