// Message boxes and dialogs of the test process answered from a thread of
// their own, while the test's thread sits in their modal loop.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

class CBoxAnswerer {
public:
    // Presses button in the next visible dialog box of this process.
    explicit CBoxAnswerer(int button);
    // Waits for the answer (or gives up after the kit's timeout).
    ~CBoxAnswerer();
    CBoxAnswerer(const CBoxAnswerer&) = delete;
    CBoxAnswerer& operator=(const CBoxAnswerer&) = delete;

    // After the box was answered: its caption and text.
    bool Answered() const { return answered_; }
    std::string Caption() const;
    std::string Text() const;

private:
    void Run();

    int button_;
    std::atomic<bool> answered_{false};
    std::atomic<bool> stop_{false};
    std::string caption_, text_;
    std::thread thread_;
};
