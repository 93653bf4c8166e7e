// The memo editor inside the test process, opened through the application
// object as the program opens it.
#include "editor/win/edit_wnd.h"
#include "memo_harness.h"
#include "resource.h"
#include "store/win/memo_creation.h"
#include "window_identity.h"

namespace {

class EditorWindowTest : public CMemoHarness {
protected:
    HWND Editor() { return ::FindWindowA(TN_EDITOR_WINDOW_CLASS, nullptr); }
};

TEST_F(EditorWindowTest, ANewMemoEditorOpensAndRaisesTheFlag) {
    CMemoData record;
    PrepareNewMemo(App(), record, false);
    ASSERT_TRUE(App().Editors().OpenNew(record));
    EXPECT_NE(Editor(), nullptr);
    EXPECT_TRUE(App().DialogOpen().IsSet());
}

}  // namespace
