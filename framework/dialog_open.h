// The program-wide "a dialog is open" state. It is a nesting count, so one
// dialog closing never clears the guard of another that is still open.
// While it is raised, tray clicks, hotkeys, notetrigger messages and the
// memo clicks that would open further windows do nothing.
#pragma once

class CDialogOpenFlag {
public:
    bool IsSet() const { return depth_ > 0; }
    void Raise() { ++depth_; }
    void Lower() {
        if (depth_ > 0) --depth_;
    }

private:
    int depth_ = 0;
};

// Raises the flag for its own lifetime: every return path lowers it again.
class CDialogOpenScope {
public:
    explicit CDialogOpenScope(CDialogOpenFlag& flag) : flag_(flag) { flag_.Raise(); }
    ~CDialogOpenScope() { flag_.Lower(); }
    CDialogOpenScope(const CDialogOpenScope&) = delete;
    CDialogOpenScope& operator=(const CDialogOpenScope&) = delete;

private:
    CDialogOpenFlag& flag_;
};
