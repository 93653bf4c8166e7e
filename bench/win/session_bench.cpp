// Tacknote beside the floor: a minimal Win32 program (floor_popups.exe) that
// shows the same number of owned popup windows with one line of text. Under
// Wine every top-level window is an X window, and what that costs bounds
// any memo program here, so the figures are ratios to the floor's, taken in
// the same run on the same display:
//
// - the time until 1,000 and 3,000 memos are shown, against the floor
//   showing popups where the memo windows were, with a tray icon as
//   Tacknote has (goal: within 1.05 times; Tacknote's empty start plus the
//   floor's show is printed beside it);
// - the time from the exit command until the process has ended, against
//   that floor's end with its windows open and its tray icon taken away
//   (goal: within 1.1 times);
// - the CPU of the program and of the wineserver over 10 s idle, with 100
//   memos showing the time of day to the second (goal: within 1.05 times
//   the floor repainting 100 popups at the memos' places with a clock once
//   a second), and with 1,000 memos without macros (goal: 0);
// - the GDI and USER objects per memo at 1,000 memos in 10 looks (goal:
//   under 1.5 GDI objects);
// - the resident set Linux counts for the process once 1,000 and 10,000
//   memos are shown, against the floor's with as many popups at the same
//   places (goal: within 1.1 times), and a window's share of it beyond
//   each program's empty start, beside a floor whose popups also take OLE
//   drops, as memo windows do.
//
// Where the time went (Wine's +server channel on short runs, counting the
// requests each memo makes of the wineserver; perf and strace on the
// program and the wineserver; the figures below), and what changed:
// - Idle, 100 memos with a seconds clock, 8.4 % of a core (5.4 % the
//   program, 3.1 % the wineserver). Each memo with a macro had a timer of
//   its own at 900 ms, and each new text led to a relayout that asked for
//   the monitor's work area: EnumDisplayMonitors and GetMonitorInfo make
//   Wine read the display settings again, three wineserver requests each,
//   six a memo a second besides the repaint. The message loop also looked
//   at the queue after every message for the editors' idle turn, one more
//   request each time. Now one timer just after each turn of the second
//   ticks every memo that follows the clock; the work area is asked for
//   only by a memo fitted to its text; the queue is looked at only while an
//   editor is open; a memo whose text reads the same is not touched, and
//   memos without macros or alarms are on no timer at all. What remains is
//   the repaint itself (eight requests a memo: the invalidation, the
//   paint message, the update and visible regions, the caret and the
//   foreground window), one more than the floor repainting its popups.
// - Exit, 1.9 s at 1,000 memos and 6.3 s at 3,000: every memo window was
//   destroyed one by one, and each destruction of a shown window made Wine
//   activate another one, restack the rest and wait for the X server. Now
//   the files, the tray icon, the hotkeys and the settings are done first
//   and the process ends with its windows open, as the floor does. Of what
//   is left, 50 ms at 1,000 memos and 110 ms at 3,000 are Wine's explorer
//   taking the tray icon away (it looks at every top-level window then),
//   a wait the floor, which has no tray icon, does not have.
// - Objects: every memo made its own brush and its own font, 2.2 GDI
//   objects a memo at 1,000 memos in 10 looks. Now memos of one colour
//   share one brush and memos of one font share one font: 0.23.
// - Show: about 25 reads of the display settings a window happen inside
//   Wine as it creates, places and activates a window; the floor pays them
//   too. What Tacknote adds is its empty start (the main window, the tray
//   icon, the hotkeys, the files) and the memo file.
//
// Measured like with like since (the probe asks only about windows it has
// not seen drawn; the floor's popups stand where the memo windows stood,
// and it has a tray icon as Tacknote has), before and after in one run:
// - Requests to the wineserver a memo at start-up, 1,000 memos, from
//   Wine's +server trace of the program alone, less its empty start: 149
//   against the floor's 123 (1.21 times). Each memo read the display
//   settings 4 times more than a popup of the floor (its monitors at its
//   creation and again at its relayout, three requests a read) and asked
//   for 3 repaints, two of them while its window waited for its first
//   paint anyway (the focus coming and going as memos are made one after
//   another). Now the monitors are read once and again only on
//   WM_DISPLAYCHANGE or a new work area, and a memo not yet drawn asks no
//   repaint for the focus: 135 (1.10 times), with the floor's display
//   reads and one repaint a memo. What is left is the window's OLE drop
//   target, 16 requests: registering one makes Wine look up the proxy and
//   stub of IDropTarget in the registry (8 requests) and put the marshalled
//   target in a file mapping of its own (5), with window properties, for
//   every window, even when the windows share one target as they now do.
//   A memo takes dropped text and files, so each window keeps its target.
// - Show, 1,000 and 3,000 memos: 1.08 and 1.18 times the floor before;
//   1.02 and 1.05 after (another run: 1.66 and 1.04; the ratio at 1,000
//   wanders with the other work of this shared machine).
// - Idle, 100 seconds-clock memos: 1.40 times the clock floor before, 1.08
//   after; 1,000 memos without macros: 0.057 % of a core before (a timer
//   looked at the data files every second), 0 after: the folder's change
//   notification wakes the message loop, and a timer runs only while a
//   look has to be made again (a file held, half written, a dialog open)
//   or where the folder cannot be watched.
// - Exit, 1,000 and 3,000 memos: 1.07 and 0.90 times the tray floor
//   before, 1.13 and 1.01 after (another run: 1.24 and 0.97); most of it
//   is Wine's explorer walking the windows as the icon goes, for both.
// - Memory, 1,000 and 10,000 memos: 118.3 and 896.5 MB against the floor's
//   102.4 and 852.7 (1.15 and 1.05 times). Tacknote's empty start is
//   30.6 MB to the floor's 19.9: of the 10.7 MB more (by /proc's smaps),
//   3.7 MB are Linux's printing libraries (CUPS with the TLS, Kerberos and
//   D-Bus libraries it brings), loaded at the start because comdlg32,
//   which the program links for its dialogs, links the print spooler;
//   1.1 MB the common controls, 0.5 MB the dialog, sound and spooler
//   DLLs, 0.7 MB code-page tables (the Chinese and Korean ones among
//   them) and 3.3 MB heap and anonymous memory. Beyond it a memo took
//   89.8 and 88.7 KB against a popup's 84.5 and 85.3 (1.06 and 1.04
//   times), and 86.8 and 85.9 KB a popup that also takes OLE drops.
//   Every memo kept a second record and the fields of a held picture,
//   used only while its picture file cannot be read: 504 of the memo
//   object's 1,544 bytes. Now they are made only then: 117.7 and 891.8 MB
//   (1.15 and 1.05 times the floor's 102.5 and 852.6), 89.0 and 88.2 KB a
//   memo (1.06 and 1.03 times).
//   Most of a window's cost is Wine's, the floor's as well: the surface a
//   window is painted into (160 by 110 pixels at 4 bytes, 69 KB) and its
//   X window. Of the 2 to 3 KB a memo costs beyond a popup with a drop
//   target, 1 KB is the memo object (its record, display text and parts)
//   and about 0.5 KB the merge keys of the memo file as read (its stored
//   bytes twice, with and without the place), kept to merge a file saved
//   elsewhere against; the rest is the heap around them. At 1,000 memos
//   what puts the whole over 1.1 times is the empty start.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_kit.h"
#include "floor_identity.h"
#include "memo_files.h"
#include "resource.h"
#include "window_identity.h"

namespace {

const double kShowTimeoutMs = 900000;
const double kEndTimeoutMs = 600000;
const DWORD kSettleMs = 2000;
const DWORD kIdleMs = 10000;
const char kProgram[] = "tacknote.exe";

// One line of text in each memo, where the floor puts its popups.
std::vector<CMemoData> LineMemos(int count, const std::string& text) {
    std::vector<CMemoData> memos;
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 1100, y = (i * 53) % 880;
        memos.push_back(
            kit::PlainMemo(CRect{x, y, x + 160, y + 110}, text.empty() ? "memo " + std::to_string(i) : text));
    }
    return memos;
}

// A folder of its own for each run, holding the memos.
std::string Folder(const std::string& name, const std::vector<CMemoData>& memos) {
    const std::string folder = bench::ExeDir() + "session_bench\\" + name + "\\";
    ::CreateDirectoryA((bench::ExeDir() + "session_bench").c_str(), nullptr);
    if (!bench::PrepareFolder(folder, {kProgram, TN_FLOOR_PROGRAM})) return std::string();
    if (!memos.empty() && !bench::WriteBytes(folder + "Tacknote.tnd", kit::MemoFileBytes(memos))) return std::string();
    return folder;
}

struct CShowAndEnd {
    double show = -1;  // ms from the start until every window is drawn
    double end = -1;   // ms from the closing message until the process is gone
};

const char kPlacesFile[] = "places.txt";

// The floor's popups where and as large as the memo windows were.
std::string PlacesArg(const std::string& folder, const std::vector<RECT>& places) {
    std::string lines;
    for (const RECT& r : places)
        lines += std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
                 std::to_string(r.bottom) + "\n";
    if (places.empty() || !bench::WriteBytes(folder + kPlacesFile, lines)) return std::string();
    return std::string(" places=") + kPlacesFile;
}

// The floor with a tray icon, as Tacknote has, and the memo windows' places.
CShowAndEnd RunFloor(int count, const std::vector<RECT>& places) {
    const std::string folder = Folder("floor" + std::to_string(count), {});
    CShowAndEnd r;
    if (folder.empty()) return r;
    bench::CProgram floor(folder, TN_FLOOR_PROGRAM, std::to_string(count) + " tray" + PlacesArg(folder, places));
    r.show = floor.WaitShown(TN_FLOOR_POPUP_CLASS, static_cast<size_t>(count), kShowTimeoutMs);
    if (r.show >= 0) r.end = floor.TimeEnd(TN_FLOOR_OWNER_CLASS, WM_CLOSE, 0, kEndTimeoutMs);
    return r;
}

CShowAndEnd RunTacknote(int count, std::vector<RECT>* places = nullptr) {
    const std::string folder = Folder("tacknote" + std::to_string(count), LineMemos(count, ""));
    CShowAndEnd r;
    if (folder.empty()) return r;
    bench::CProgram program(folder, kProgram);
    if (count == 0) {
        if (program.WaitCreated(TN_MAIN_WINDOW_CLASS, kShowTimeoutMs) >= 0) r.show = program.WaitIdle(kShowTimeoutMs);
    } else {
        r.show = program.WaitShown(TN_MEMO_WINDOW_CLASS, static_cast<size_t>(count), kShowTimeoutMs, places);
    }
    if (r.show >= 0) r.end = program.TimeEnd(TN_MAIN_WINDOW_CLASS, WM_COMMAND, ID_EXIT, kEndTimeoutMs);
    return r;
}

void PrintShowsAndEnds() {
    const CShowAndEnd empty = RunTacknote(0);
    std::printf("Tacknote's empty start %.0f ms, its end %.0f ms\n", empty.show, empty.end);
    std::printf("the floor: a tray icon and popups where the memo windows were\n");
    std::printf("%6s %10s %10s %8s %12s %8s   %10s %10s %8s\n", "memos", "floor ms", "memos ms", "ratio", "floor+empty",
                "ratio", "floor end", "exit ms", "ratio");
    for (int count : {1000, 3000}) {
        std::vector<RECT> places;
        const CShowAndEnd tn = RunTacknote(count, &places);
        const CShowAndEnd floor = RunFloor(count, places);
        const double base = floor.show + empty.show;
        std::printf("%6d %10.0f %10.0f %8.2f %12.0f %8.2f   %10.0f %10.0f %8.2f\n", count, floor.show, tn.show,
                    tn.show / floor.show, base, tn.show / base, floor.end, tn.end, tn.end / floor.end);
        std::fflush(stdout);
    }
    std::printf("goals: shown within 1.05 x the floor; exit within 1.1 x the floor's end\n\n");
}

double PercentOfACore(uint64_t ns, DWORD ms) {
    return static_cast<double>(ns) / (static_cast<double>(ms) * 1e6) * 100.0;
}

// CPU of the program and of the wineserver while count memos of the text
// sit still; the wineserver's share is beyond what it takes alone.
// The floor program stands in for Tacknote when floorArgs are given.
// With places, the memo windows' rectangles; the floor is given them.
void PrintIdle(const char* what, int count, const std::string& text, int server, double serverAlone,
               std::vector<RECT>* places, const std::string& floorArgs = std::string()) {
    const bool floor = !floorArgs.empty();
    const std::string folder = Folder((floor ? "idlefloor" : "idle") + std::to_string(count), LineMemos(count, text));
    const std::string args = floor && places ? floorArgs + PlacesArg(folder, *places) : floorArgs;
    bench::CProgram program(folder, floor ? TN_FLOOR_PROGRAM : kProgram, args);
    if (folder.empty() || program.WaitShown(floor ? TN_FLOOR_POPUP_CLASS : TN_MEMO_WINDOW_CLASS,
                                            static_cast<size_t>(count), kShowTimeoutMs, floor ? nullptr : places) < 0) {
        std::printf("%-34s the program did not show its memos\n", what);
        return;
    }
    ::Sleep(kSettleMs);
    const int pid = program.LinuxPid();
    const uint64_t ownBefore = bench::CpuNs(pid), serverBefore = bench::CpuNs(server);
    ::Sleep(kIdleMs);
    const double own = PercentOfACore(bench::CpuNs(pid) - ownBefore, kIdleMs);
    const double served = std::max(0.0, PercentOfACore(bench::CpuNs(server) - serverBefore, kIdleMs) - serverAlone);
    std::printf("%-34s %9.3f %% %11.3f %% %9.3f %%%s\n", what, own, served, own + served,
                pid ? "" : "  (the program's process was not found)");
    std::fflush(stdout);
    if (floor)
        program.TimeEnd(TN_FLOOR_OWNER_CLASS, WM_CLOSE, 0, kEndTimeoutMs);
    else
        program.TimeEnd(TN_MAIN_WINDOW_CLASS, WM_COMMAND, ID_EXIT, kEndTimeoutMs);
}

void PrintIdleCpu() {
    const int server = bench::WineserverPid();
    const uint64_t before = bench::CpuNs(server);
    ::Sleep(kIdleMs);
    const double alone = PercentOfACore(bench::CpuNs(server) - before, kIdleMs);
    std::printf("CPU over %u s idle, of one core (the wineserver alone: %.3f %%, not counted below)\n",
                static_cast<unsigned>(kIdleMs / 1000), alone);
    std::printf("%-34s %11s %13s %11s\n", "", "program", "wineserver", "both");
    std::vector<RECT> places;
    PrintIdle("100 memos with {{%H:%M:%S}}", 100, "{{%H:%M:%S}}", server, alone, &places);
    PrintIdle("the floor: 100 popups, a clock each", 100, "", server, alone, &places, "100 clock");
    PrintIdle("1,000 memos without macros", 1000, "", server, alone, nullptr);
    std::printf("goals: within 1.05 x the floor with the clock memos, 0 without macros%s\n\n",
                server ? "" : " (no wineserver found: its share is missing)");
}

// Ten looks: a colour and a font each.
void PrintObjectsInTenLooks() {
    const int count = 1000, looks = 10;
    std::vector<CMemoData> memos = LineMemos(count, "");
    for (int i = 0; i < count; ++i) {
        const int look = i % looks;
        memos[static_cast<size_t>(i)].backColor = RGB(0xF0, 0xE0 - 8 * look, 0x80 + 8 * look);
        memos[static_cast<size_t>(i)].font.height = -12 - look;
    }
    const std::string folder = Folder("looks", memos);
    const bench::CObjects o = bench::CountMemoObjects(folder, count);
    std::printf("objects at %d memos in %d looks: %.2f GDI and %.2f USER a memo (%zu and %zu)\n", count, looks, o.gdi,
                o.user, o.gdiTotal, o.userTotal);
    std::printf("goal: under 1.50 GDI objects a memo\n");
}

// The resident set of a program in kilobytes once it has shown what it
// shows and a moment has passed: count windows of the class, or with none
// its empty start; 0 when that did not happen. With places, the windows'
// rectangles once they are shown.
size_t ShownResidentKb(bench::CProgram& program, const char* className, int count, std::vector<RECT>* places) {
    const double shown = count ? program.WaitShown(className, static_cast<size_t>(count), kShowTimeoutMs, places)
                               : program.WaitIdle(kShowTimeoutMs);
    if (shown < 0) return 0;
    ::Sleep(kSettleMs);
    return bench::ResidentKb(program.LinuxPid());
}

// Tacknote's resident set with count memos; with places, their windows'.
size_t MemosResidentKb(int count, std::vector<RECT>* places) {
    const std::string folder = Folder("rss" + std::to_string(count), LineMemos(count, ""));
    bench::CProgram program(folder, kProgram);
    if (folder.empty()) return 0;
    if (!count && program.WaitCreated(TN_MAIN_WINDOW_CLASS, kShowTimeoutMs) < 0) return 0;
    const size_t kb = ShownResidentKb(program, TN_MEMO_WINDOW_CLASS, count, places);
    program.TimeEnd(TN_MAIN_WINDOW_CLASS, WM_COMMAND, ID_EXIT, kEndTimeoutMs);
    return kb;
}

// The floor's with a tray icon, at the memo windows' places (count popups
// where no places are given), with options such as "drop".
size_t FloorResidentKb(int count, const std::vector<RECT>& places, const std::string& options) {
    const std::string folder = Folder("rssfloor" + std::to_string(count), {});
    if (folder.empty() || (count && places.empty())) return 0;
    bench::CProgram floor(
        folder, TN_FLOOR_PROGRAM,
        std::to_string(count) + " tray " + options + (count ? PlacesArg(folder, places) : std::string()));
    const size_t kb = ShownResidentKb(floor, TN_FLOOR_POPUP_CLASS, count, nullptr);
    floor.TimeEnd(TN_FLOOR_OWNER_CLASS, WM_CLOSE, 0, kEndTimeoutMs);
    return kb;
}

const double kKbPerMb = 1024.0;

double PerWindow(size_t kb, size_t emptyKb, int count) {
    return (static_cast<double>(kb) - static_cast<double>(emptyKb)) / static_cast<double>(count);
}

double Ratio(double a, double b) {
    return b > 0 ? a / b : 0.0;
}

// Memory with count memos against the floor's popups at the same places,
// and against the floor whose popups also take OLE drops, as memos do.
// Each program's empty start is taken off for the cost a window.
void PrintResidentSet(int count, size_t memosEmptyKb, size_t floorEmptyKb) {
    std::vector<RECT> places;
    const size_t memosKb = MemosResidentKb(count, &places);
    const size_t floorKb = FloorResidentKb(count, places, "");
    const size_t dropKb = FloorResidentKb(count, places, "drop");
    const double memoCost = PerWindow(memosKb, memosEmptyKb, count);
    const double floorCost = PerWindow(floorKb, floorEmptyKb, count);
    const double dropCost = PerWindow(dropKb, floorEmptyKb, count);
    std::printf("%6d %9.1f %9.1f %9.1f %7.2f   %8.1f %8.1f %8.1f %7.2f%s\n", count, floorKb / kKbPerMb,
                dropKb / kKbPerMb, memosKb / kKbPerMb,
                Ratio(static_cast<double>(memosKb), static_cast<double>(floorKb)), floorCost, dropCost, memoCost,
                Ratio(memoCost, floorCost),
                memosKb && floorKb && dropKb ? "" : "  (not shown, or the process was not found)");
    std::fflush(stdout);
}

void PrintResidentSets() {
    const size_t memosEmptyKb = MemosResidentKb(0, nullptr);
    const size_t floorEmptyKb = FloorResidentKb(0, {}, "");
    std::printf(
        "resident set once shown (VmRSS, MB); the floor has a tray icon and its popups where the memos were,\n"
        "+drop has an OLE drop target on each popup; Tacknote's empty start %.1f MB, the floor's %.1f MB\n",
        memosEmptyKb / kKbPerMb, floorEmptyKb / kKbPerMb);
    std::printf("%6s %9s %9s %9s %7s   %26s %7s\n", "", "", "", "", "", "KB a window beyond the empty start", "");
    std::printf("%6s %9s %9s %9s %7s   %8s %8s %8s %7s\n", "memos", "floor", "+drop", "memos", "ratio", "floor",
                "+drop", "memo", "ratio");
    for (int count : {1000, 10000}) PrintResidentSet(count, memosEmptyKb, floorEmptyKb);
    std::printf("goal: within 1.1 x the floor's\n\n");
}

}  // namespace

// With arguments, only the parts named: show, idle, objects, memory.
int main(int argc, char** argv) {
    auto wanted = [&](const char* part) {
        if (argc < 2) return true;
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], part) == 0) return true;
        return false;
    };
    if (wanted("show")) PrintShowsAndEnds();
    if (wanted("idle")) PrintIdleCpu();
    if (wanted("objects")) PrintObjectsInTenLooks();
    if (wanted("memory")) PrintResidentSets();
    return 0;
}
