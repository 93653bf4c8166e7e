// "The other PC": a second tacknote.exe on the test's data folder, in a
// Wine prefix of its own with its own wineserver, as on another machine
// whose folder a sync service keeps equal to this one. The test's process
// cannot see its windows; it drives it through tn_peer.exe, which runs
// inside that prefix (tests/win/kit/peer/).
#pragma once

#include <windows.h>

#include <string>

namespace kit {

class CPeerPc {
public:
    CPeerPc() = default;
    ~CPeerPc();
    CPeerPc(const CPeerPc&) = delete;
    CPeerPc& operator=(const CPeerPc&) = delete;

    // Starts it on dataFolder (with its trailing '\', holding tacknote.exe)
    // and waits until it is idle. The first start prepares its prefix,
    // which takes a while. With ownDisplay it shows its windows on an X
    // display of its own, apart from the test's.
    bool Start(const std::string& dataFolder, bool ownDisplay = false);
    // Runs one step of tn_peer.exe there (its arguments, without blanks
    // inside one); true when it was done.
    bool Run(const std::string& arguments);
    // Ends it and its prefix's wineserver.
    bool Stop();

private:
    bool Send(const std::string& command);

    std::string control_;  // the folder of the commands and answers
    int next_ = 1;
    bool running_ = false;
};

}  // namespace kit
