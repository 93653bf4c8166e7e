// The application object: one per process. It owns what belongs to the
// whole program (the instance mutex, the data folder, the dialog-open flag,
// the main window) and runs start-up, the message loop and the exit.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "framework/dialog_open.h"
#include "framework/handles.h"

class CMainWnd;

class CTacknoteApp {
public:
    explicit CTacknoteApp(HINSTANCE instance);
    ~CTacknoteApp();
    CTacknoteApp(const CTacknoteApp&) = delete;
    CTacknoteApp& operator=(const CTacknoteApp&) = delete;

    // Start-up, message loop, exit. Returns the process exit code.
    int Run();

    HINSTANCE Instance() const { return instance_; }
    // The program's own folder, with its trailing backslash.
    const std::string& DataFolder() const { return dataFolder_; }
    CDialogOpenFlag& DialogOpen() { return dialogOpen_; }
    CMainWnd* MainWindow() const { return mainWnd_; }

    // Set once the shutdown sequence has begun: from then on nothing is
    // saved and no memo is touched.
    bool ShuttingDown() const { return shuttingDown_; }
    void BeginShutdown() { shuttingDown_ = true; }

    // The result of setting the C run-time locale at start-up.
    const std::string& LocaleName() const { return localeName_; }

private:
    bool AcquireInstance();
    static std::string FindDataFolder();

    HINSTANCE instance_;
    CKernelHandle mutex_;
    bool oleInitialized_ = false;
    std::string dataFolder_;
    std::string localeName_;
    CDialogOpenFlag dialogOpen_;
    CMainWnd* mainWnd_ = nullptr;  // deletes itself when its window is gone
    bool shuttingDown_ = false;
};
