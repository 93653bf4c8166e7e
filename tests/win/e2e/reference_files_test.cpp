// The reference-files page of a memo's sheet only names files: a picture
// name changed there leaves the memo's own picture in PICT\, and typing
// the old name back shows it again; the memo's own picture command and its
// delete still take the file away.
#include "data_fixtures.h"
#include "dialog_kit.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "typing.h"
#include "wide_strings.h"

namespace {

const CRect kPlace{200, 200, 300, 260};
const int kReferencePage = 5;

class ReferenceFilesTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        UseArguments("/anything");  // the page comes with a command line
        PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(4, 4, 0x0000FF));
        owned_ = DataPath("PICT\\ms000001.bmp");
    }
    // Types name into the page's picture field and confirms the sheet.
    void RenamePicture(const std::wstring& name) {
        ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_PROP_COLOR, 0);
        HWND sheet = kit::FindSheet(Process().Id(), "プロパティ");
        ASSERT_NE(sheet, nullptr);
        kit::ChoosePage(sheet, kReferencePage);
        ASSERT_TRUE(kit::WaitFor([&] { return kit::CurrentPageIndex(sheet) == kReferencePage; }));
        HWND field = ::GetDlgItem(kit::CurrentPage(sheet), IDC_PRP_IMAGE_FILE);
        ASSERT_TRUE(kit::ClickIntoField(sheet, field));
        ASSERT_TRUE(kit::TypeOnDisplay(name, [field] { return kit::ViewText(field); }));
        kit::PressSheetButton(sheet, IDOK);
        ASSERT_TRUE(kit::WaitForGone(sheet));
    }
    std::string owned_;
};

TEST_F(ReferenceFilesTest, ANameChangedOnThePageDeletesNothing) {
    CMemoData memo = kit::Memo("", 0, kPlace);
    memo.imageFile = owned_;
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));

    // A typo: the memo names a file that is not there and says so; its
    // own picture stays.
    ASSERT_NO_FATAL_FAILURE(RenamePicture(kit::Wide(DataPath("PICT\\ms00001.bmp"))));
    HWND box = NextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(kit::MessageBoxText(box).find("ms00001.bmp"), std::string::npos);
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitForGone(box));
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.imageFile.find("ms00001.bmp") != std::string::npos; }));
    EXPECT_TRUE(kit::FileExists(owned_));

    // The old name typed back: the picture is the memo's again.
    ASSERT_NO_FATAL_FAILURE(RenamePicture(kit::Wide(owned_)));
    EXPECT_TRUE(WaitForSaved([&](const CMemoData& m) { return m.imageFile == owned_; }));
    EXPECT_TRUE(kit::FileExists(owned_));

    // The memo's own command clears the picture, and the file goes.
    ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_PICTURE, 0);
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.imageFile.empty(); }));
    EXPECT_TRUE(kit::WaitFor("the picture file to go", [&] { return !kit::FileExists(owned_); }));
}

TEST_F(ReferenceFilesTest, DeletingAMemoStillTakesItsPictureAway) {
    CMemoData memo = kit::Memo("", 0, kPlace);
    memo.imageFile = owned_;
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
    ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_DELETE, 0);
    ASSERT_TRUE(kit::WaitForGone(memo_));
    EXPECT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 0));
    EXPECT_TRUE(kit::WaitFor("the picture file to go", [&] { return !kit::FileExists(owned_); }));
}

}  // namespace
