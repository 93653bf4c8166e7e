/*
 * Gives each test its own data folder, a program over it and ways to drive and inspect the memo
 * windows. SetUp empties and remakes folder_ before MakeProgram, because the program works over
 * that folder. TearDown goes the other way: the memos are destroyed and the waiting messages
 * handled while the program still exists, and the folder goes last. The window helpers rely on
 * Pump, which handles the thread's messages and then paints the memo windows, while the file
 * helpers look only at what is on disk under folder_.
 */
#include "memo_test_base.h"

#include "framework/message_loop.h"
#include "pixels.h"
#include "window_identity.h"

namespace {

std::string ExeDir() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path);
    return full.substr(0, full.find_last_of('\\') + 1);
}

// The folder must end in a backslash, since names are appended to it as it is. Contents go first
// because RemoveDirectoryA takes only an empty folder; a folder that does not exist is passed over
// quietly.
void RemoveFolder(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(folder + name + "\\");
            else
                ::DeleteFileA((folder + name).c_str());
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(folder.c_str());
}

// Each memo window of this thread painted now.
BOOL CALLBACK PaintMemoWindow(HWND window, LPARAM) {
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string(name) == TN_MEMO_WINDOW_CLASS) ::UpdateWindow(window);
    // TRUE keeps the enumeration going to the next window.
    return TRUE;
}

}  // namespace

void CMemoTestBase::SetUp() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string root = ExeDir() + "unit\\";
    ::CreateDirectoryA(root.c_str(), nullptr);
    folder_ = root + info->test_suite_name() + "." + info->name() + "\\";
    // A run that was cut short leaves its folder behind, and CreateDirectoryA fails on a folder
    // that exists.
    RemoveFolder(folder_);
    ASSERT_TRUE(::CreateDirectoryA(folder_.c_str(), nullptr)) << folder_;
    MakeProgram();
    const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    elsewhere_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, cx - 4, cy - 4, 4, 4, nullptr,
                                   nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

void CMemoTestBase::TearDown() {
    DestroyMemos();
    if (elsewhere_) ::DestroyWindow(elsewhere_);
    Pump();
    ReleaseProgram();
    RemoveFolder(folder_);
}

void CMemoTestBase::ActivateElsewhere() {
    ::SetForegroundWindow(elsewhere_);
    Pump();
}

void CMemoTestBase::Pump() {
    HandleWaitingMessages();
    ::EnumThreadWindows(::GetCurrentThreadId(), &PaintMemoWindow, 0);
}

void CMemoTestBase::Repaint(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CMemoTestBase::PutFile(const std::string& name, const std::string& bytes) {
    const size_t slash = name.find_last_of('\\');
    // Makes one level only: "PICT\a.bmp" creates PICT. A folder already there is fine.
    if (slash != std::string::npos) ::CreateDirectoryA(DataPath(name.substr(0, slash)).c_str(), nullptr);
    HANDLE file = ::CreateFileA(DataPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    ASSERT_EQ(written, bytes.size());
}

bool CMemoTestBase::MemoFileExists() const {
    return ::GetFileAttributesA(DataPath("Tacknote.tnd").c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<CMemoData> CMemoTestBase::SavedMemos() const {
    std::vector<CMemoData> memos;
    std::unique_ptr<IByteStream> file;
    if (files_.OpenRead(DataPath("Tacknote.tnd"), file).Failed() || !file) return memos;
    std::string bytes(static_cast<size_t>(file->Remaining()), '\0');
    // A short read leaves the list empty instead of parsing half a file.
    if (file->Read(&bytes[0], bytes.size()) == bytes.size()) kit::ParseMemoFile(bytes, memos);
    return memos;
}

CShot CMemoTestBase::Capture(HWND window) {
    Pump();
    CShot shot;
    RECT r{};
    ::GetWindowRect(window, &r);
    shot.width = r.right - r.left;
    shot.height = r.bottom - r.top;
    // A window without area gives a shot without pixels, on which At must not be called.
    if (shot.width <= 0 || shot.height <= 0) return shot;
    kit::CPixelSurface surface(shot.width, shot.height, 0);
    HDC dc = ::GetWindowDC(window);
    surface.CopyFrom(dc, 0, 0);
    ::ReleaseDC(window, dc);
    // Row by row, as At expects: with a width of 10, the pixel (3, 2) is at index 23.
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(surface.At(x, y));
    return shot;
}
