#include "memo_window_test.h"

void CMemoWindowTest::MakeProgram() {
    host_ = std::make_unique<CFakeMemoHost>(folder_);
    // The settings' defaults, but no shifting into the desktop unless a
    // test asks for it.
    host_->Settings().insideDTP = 0;
}

void CMemoWindowTest::DestroyMemos() {
    if (host_) host_->DestroyMemos();
}

void CMemoWindowTest::ReleaseProgram() {
    host_.reset();
}

CMemoWnd& CMemoWindowTest::AddMemo(const CMemoData& record) {
    auto* memo = new CMemoWnd(host_->Host(), record);
    EXPECT_TRUE(memo->CreateMemo(nullptr));
    host_->Adopt(memo);
    ActivateElsewhere();
    return *memo;
}
