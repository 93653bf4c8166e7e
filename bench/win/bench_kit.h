// What the Windows benchmarks share: the clock, files, the windows of a
// process, a program started and timed from outside, the objects a process
// can still make, and the CPU time and memory Linux counts for a Wine
// process and its wineserver.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "top_windows.h"

namespace bench {

// Milliseconds of the performance counter.
double Now();
// The folder of the running benchmark, with its trailing backslash.
std::string ExeDir();
bool WriteBytes(const std::string& path, const std::string& bytes);
// A fresh folder under the benchmark's own, with a copy of each program.
bool PrepareFolder(const std::string& folder, const std::vector<std::string>& programs);

// No window waits for a paint.
bool AllDrawn(const std::vector<HWND>& windows);

// The windows of one class of another process that have been drawn at
// least once. Each look lists the top-level windows in one request and asks
// the wineserver only about windows it has not seen drawn yet, so that
// watching 3,000 shown windows costs the watched program no more than
// watching three: a probe that asks every window every millisecond slows
// the program it measures.
class CDrawnWatch {
public:
    // A hidden window has nothing to draw: with hidden, a window counts once
    // it is there without a paint waiting; without, once it is also shown
    // (a window is listed before CreateWindowEx shows it).
    CDrawnWatch(DWORD processId, const char* className, bool hidden = false)
        : processId_(processId), className_(className), hidden_(hidden) {}
    // How many windows of the class are there and have been drawn.
    size_t Drawn();
    // The rectangles of the windows seen drawn, in the order first seen.
    std::vector<RECT> Rectangles() const;

private:
    enum class EState { other, waiting, drawn };
    DWORD processId_;
    std::string className_;
    bool hidden_;
    std::unordered_map<HWND, EState> seen_;
    std::vector<HWND> order_;
};

// A program started in its folder, ended when the object goes.
class CProgram {
public:
    CProgram(const std::string& folder, const std::string& exe, const std::string& args = std::string());
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }
    // When CreateProcess was called.
    double StartedAt() const { return startedAt_; }
    bool Running() const;
    // Milliseconds from the start until count windows of the class are
    // there and drawn; negative when that did not happen within timeoutMs.
    // With rects, the windows' places on the screen once they are.
    double WaitShown(const char* className, size_t count, double timeoutMs, std::vector<RECT>* rects = nullptr);
    // Milliseconds from the start until a hidden window of the class is there.
    double WaitCreated(const char* className, double timeoutMs);
    // Milliseconds from the start until the program waits for input.
    double WaitIdle(double timeoutMs);
    // Milliseconds from now until the process has ended after message was
    // posted to its window of the class; negative on a timeout.
    double TimeEnd(const char* className, UINT message, WPARAM wParam, double timeoutMs);
    // The Linux process behind the program (0 when it cannot be found).
    int LinuxPid() const;

private:
    double Wait(CDrawnWatch& watch, size_t count, double timeoutMs, std::vector<RECT>* rects);

    std::string exePath_;
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    double startedAt_ = 0;
};

// How many more GDI or USER objects the process can make now (Wine keeps
// no per-process count).
size_t GdiRoom();
size_t UserRoom();

// The objects the memo windows of the memo file in folder hold, made in
// this process as the program makes them.
struct CObjects {
    double gdi = 0, user = 0;  // per memo
    size_t gdiTotal = 0, userTotal = 0;
};
CObjects CountMemoObjects(const std::string& folder, size_t count);
// Runs the messages waiting for this thread.
void Pump();

// CPU time in nanoseconds Linux has counted so far for every thread of a
// process (its schedstat: exact, where the clock ticks of stat are 10 ms).
uint64_t CpuNs(int linuxPid);
// The resident set of a process in kilobytes, as Linux counts it (VmRSS of
// its status; 0 when it cannot be read).
size_t ResidentKb(int linuxPid);
// The wineserver of this benchmark's Wine prefix (0 when not found).
int WineserverPid();

}  // namespace bench
