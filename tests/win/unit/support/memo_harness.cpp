#include "memo_harness.h"

void CMemoHarness::MakeProgram() {
    app_ = std::make_unique<CTacknoteApp>(::GetModuleHandleA(nullptr));
    app_->UseDataFolder(folder_);
    app_->PrepareMemoWindows();
    // The settings' defaults, but no shifting into the desktop unless a
    // test asks for it.
    app_->Settings() = CSettings();
    app_->Settings().insideDTP = 0;
}

void CMemoHarness::DestroyMemos() {
    if (app_) app_->DestroyMemos();
}

void CMemoHarness::ReleaseProgram() {
    app_.reset();
}

CMemoWnd& CMemoHarness::AddMemo(const CMemoData& record) {
    // Every memo the program makes is a memo window (memo_factory.h).
    auto* memo = static_cast<CMemoWnd*>(app_->AddMemoWindow(record));
    EXPECT_NE(memo, nullptr);
    ActivateElsewhere();
    return *memo;
}
