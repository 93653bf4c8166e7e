#include "memo_harness.h"

#include "framework/message_loop.h"
#include "pixels.h"

namespace {

std::string ExeDir() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path);
    return full.substr(0, full.find_last_of('\\') + 1);
}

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

}  // namespace

void CMemoHarness::SetUp() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string root = ExeDir() + "unit\\";
    ::CreateDirectoryA(root.c_str(), nullptr);
    folder_ = root + info->test_suite_name() + "." + info->name() + "\\";
    RemoveFolder(folder_);
    ASSERT_TRUE(::CreateDirectoryA(folder_.c_str(), nullptr)) << folder_;
    app_ = std::make_unique<CTacknoteApp>(::GetModuleHandleA(nullptr));
    app_->UseDataFolder(folder_);
    app_->PrepareMemoWindows();
    // The settings' defaults, but no shifting into the desktop unless a
    // test asks for it.
    app_->Settings() = CSettings();
    app_->Settings().insideDTP = 0;
    const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    elsewhere_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, cx - 4, cy - 4, 4, 4, nullptr,
                                   nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

void CMemoHarness::ActivateElsewhere() {
    ::SetForegroundWindow(elsewhere_);
    Pump();
}

void CMemoHarness::TearDown() {
    if (app_) app_->DestroyMemos();
    if (elsewhere_) ::DestroyWindow(elsewhere_);
    Pump();
    app_.reset();
    RemoveFolder(folder_);
}

CMemoWnd& CMemoHarness::AddMemo(const CMemoData& record) {
    auto* memo = new CMemoWnd(*app_, record);
    EXPECT_TRUE(memo->CreateMemo(nullptr));
    app_->AddMemo(memo);
    ActivateElsewhere();
    return *memo;
}

void CMemoHarness::Pump() {
    HandleWaitingMessages();
    if (!app_) return;
    for (CMemoWnd* memo : app_->Memos()) ::UpdateWindow(memo->Handle());
}

void CMemoHarness::Repaint(const CMemoWnd& memo) {
    ::RedrawWindow(memo.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CMemoHarness::PutFile(const std::string& name, const std::string& bytes) {
    const size_t slash = name.find_last_of('\\');
    if (slash != std::string::npos) ::CreateDirectoryA(DataPath(name.substr(0, slash)).c_str(), nullptr);
    HANDLE file = ::CreateFileA(DataPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    ASSERT_EQ(written, bytes.size());
}

bool CMemoHarness::MemoFileExists() const {
    return ::GetFileAttributesA(DataPath("Tacknote.tnd").c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<CMemoData> CMemoHarness::SavedMemos() const {
    std::vector<CMemoData> memos;
    std::unique_ptr<IByteStream> file;
    if (app_->Files().OpenRead(DataPath("Tacknote.tnd"), file).Failed() || !file) return memos;
    std::string bytes(static_cast<size_t>(file->Remaining()), '\0');
    if (file->Read(&bytes[0], bytes.size()) == bytes.size()) kit::ParseMemoFile(bytes, memos);
    return memos;
}

CShot CMemoHarness::Capture(const CMemoWnd& memo) {
    Pump();
    CShot shot;
    const CRect r = memo.WindowRect();
    shot.width = r.Width();
    shot.height = r.Height();
    if (shot.width <= 0 || shot.height <= 0) return shot;
    kit::CPixelSurface surface(shot.width, shot.height, 0);
    HDC window = ::GetWindowDC(memo.Handle());
    surface.CopyFrom(window, 0, 0);
    ::ReleaseDC(memo.Handle(), window);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(surface.At(x, y));
    return shot;
}
