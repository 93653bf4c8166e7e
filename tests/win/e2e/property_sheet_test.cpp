// The property sheet on a real memo and on the editor: each command opens
// it on its own page, Cancel leaves the memo file as it was, OK keeps an
// untouched alarm exactly, the layout sliders redraw the preview, a wrong
// date keeps the sheet open, an alarm set on the page rings, and the
// reference-files page comes with a command line.
#include <windows.h>
#include <commctrl.h>

#include "data_fixtures.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_windows.h"
#include "memo_state.h"
#include "memo_test.h"
#include "dialog_kit.h"
#include "resource.h"

namespace {

const char kSheetCaption[] = "プロパティ";
const CRect kPlace{200, 200, 400, 300};

class PropertySheetTest : public kit::CMemoTest {
protected:
    void TearDown() override {
        if (sheet_ && ::IsWindow(sheet_)) {
            kit::PressSheetButton(sheet_, IDCANCEL);
            kit::WaitForGone(sheet_);
        }
        kit::CMemoTest::TearDown();
    }

    void OpenSheet(HWND target, int command) {
        ::PostMessageA(target, WM_COMMAND, command, 0);
        sheet_ = kit::FindSheet(Process().Id(), kSheetCaption);
        ASSERT_NE(sheet_, nullptr) << "no sheet for " << command;
        ASSERT_TRUE(kit::WaitFor([&] { return kit::CurrentPage(sheet_) != nullptr; }));
    }
    HWND Page() { return kit::CurrentPage(sheet_); }
    HWND PageItem(int id) { return ::GetDlgItem(Page(), id); }
    void Close(int button) {
        kit::PressSheetButton(sheet_, button);
        ASSERT_TRUE(kit::WaitForGone(sheet_));
        sheet_ = nullptr;
    }
    static FILETIME WriteTime(const std::string& path) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
        return data.ftLastWriteTime;
    }
    // The file's write time set far back, so that any later write shows.
    static FILETIME AgeFile(const std::string& path) {
        SYSTEMTIME old{};
        old.wYear = 2000;
        old.wMonth = 1;
        old.wDay = 1;
        FILETIME time{};
        ::SystemTimeToFileTime(&old, &time);
        HANDLE file = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        ::SetFileTime(file, nullptr, nullptr, &time);
        ::CloseHandle(file);
        return WriteTime(path);
    }

    // The leftmost column with a black pixel, -1 for none.
    static int LeftmostInk(const kit::CImage& image) {
        for (int x = 0; x < image.width; ++x)
            for (int y = 0; y < image.height; ++y) {
                const uint32_t p = image.At(x, y);
                if ((p & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && ((p >> 16) & 0xFF) < 0x40) return x;
            }
        return -1;
    }

    HWND sheet_ = nullptr;
};

TEST_F(PropertySheetTest, EachCommandOpensTheSheetOnItsOwnPage) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("ページ", 0, kPlace)));
    const struct {
        int command;
        int control;  // a control only that page has, 0 for none
    } pages[] = {
        {ID_MEMO_PROP_COLOR, IDC_COLOR_SWATCH_LAST}, {ID_MEMO_PROP_FONT, IDC_FONT_EFFECT}, {ID_MEMO_PROP_FRAME, 0},
        {ID_MEMO_PROP_LAYOUT, IDC_PRP_LINE_SPACING}, {ID_MEMO_PROP_ALARM, IDC_ALARM_NONE},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.command);
        ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, p.command));
        EXPECT_EQ(kit::PageCount(sheet_), 5);
        EXPECT_EQ(kit::CurrentPageIndex(sheet_), p.command - ID_MEMO_PROP_COLOR);
        EXPECT_EQ(::GetWindow(sheet_, GW_OWNER), MainWindow());
        // No Apply and no Help button.
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet_, 0x3021)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet_, 0x0009)));
        if (p.control) EXPECT_NE(PageItem(p.control), nullptr);
        // The dialog-open flag holds the memo's own keys meanwhile.
        ASSERT_NO_FATAL_FAILURE(Close(IDCANCEL));
    }
}

TEST_F(PropertySheetTest, CtrlQAndCtrlDoubleClickOpenTheFirstPage) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("キー", 0, kPlace)));
    {
        kit::CHeldKeys ctrl({VK_CONTROL});
        kit::PressKey(memo_, 'Q');
        sheet_ = kit::FindSheet(Process().Id(), kSheetCaption);
    }
    ASSERT_NE(sheet_, nullptr);
    EXPECT_EQ(kit::CurrentPageIndex(sheet_), 0);
    {
        // Held from before the sheet goes: when the memo gets the display's
        // focus back, Wine sets its modifiers to the display's state as it
        // was at that change, which may come to the program only after the
        // double click was posted. With Ctrl down all along, that state has
        // it down too.
        kit::CHeldKeys ctrl({VK_CONTROL});
        ASSERT_NO_FATAL_FAILURE(Close(IDCANCEL));
        ::SendMessageA(memo_, WM_NULL, 0, 0);
        ASSERT_TRUE(kit::WaitFor([&] { return kit::IsDrawn(memo_); }));
        ASSERT_EQ(::WaitForInputIdle(Process().Handle(), kit::kTimeoutMs), 0u);
        kit::PostDoubleClick(memo_, POINT{kPlace.left + 20, kPlace.top + 20}, false);
        sheet_ = kit::FindSheet(Process().Id(), kSheetCaption);
    }
    ASSERT_NE(sheet_, nullptr);
    EXPECT_EQ(kit::CurrentPageIndex(sheet_), 0);
    // While it is open, the memo's keys open nothing more.
    {
        kit::CHeldKeys ctrl({VK_CONTROL});
        EXPECT_TRUE(kit::SendKeyPress(memo_, 'Q'));
    }
    int sheets = 0;
    for (HWND hwnd : kit::TopLevelWindows(Process().Id(), "#32770"))
        if (::IsWindowVisible(hwnd)) ++sheets;
    EXPECT_EQ(sheets, 1);
}

TEST_F(PropertySheetTest, CancelAfterChangesLeavesTheMemoFileAsItWas) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("変えない", 0, kPlace)));
    // Saved once by the program itself, so that the bytes are its own.
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_PIN, 0);
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_PIN, 0);
    ASSERT_TRUE(WaitForSaved([](const CMemoData& m) { return m.pinned == 0; }));
    const std::string before = kit::ReadFileBytes(DataPath("Tacknote.tnd"));
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_LAYOUT));
    kit::MoveSlider(Page(), IDC_PRP_LINE_SPACING, 9);
    kit::MoveSlider(Page(), IDC_PRP_MARGIN_X, 10);
    kit::ChoosePage(sheet_, 4);
    ASSERT_TRUE(kit::WaitFor([&] { return PageItem(IDC_ALARM_ONCE) != nullptr; }));
    kit::Click(PageItem(IDC_ALARM_ONCE));
    ASSERT_NO_FATAL_FAILURE(Close(IDCANCEL));
    ::SendMessageA(memo_, WM_NULL, 0, 0);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before);
}

TEST_F(PropertySheetTest, OkWithoutVisitingAPageKeepsTheAlarmExactlyAndSaves) {
    CMemoData memo = kit::Memo("アラーム", 0, kPlace);
    // Seconds and a null check time, as no page of the sheet writes them.
    memo.alarmTime = CDateTime::FromParts(2030, 1, 2, 10, 0, 30);
    memo.alarmCheckedAt = CDateTime(0.0, CDateTime::EStatus::null);
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
    const FILETIME written = AgeFile(DataPath("Tacknote.tnd"));
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_COLOR));
    ASSERT_NO_FATAL_FAILURE(Close(IDOK));
    ASSERT_TRUE(kit::WaitFor([&] {
        const FILETIME now = WriteTime(DataPath("Tacknote.tnd"));
        return ::CompareFileTime(&now, &written) > 0;
    }));
    const std::vector<CMemoData> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].alarmTime, memo.alarmTime);
    EXPECT_EQ(saved[0].alarmCheckedAt, memo.alarmCheckedAt);

    // Shown and left as it was: the same.
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_ALARM));
    EXPECT_EQ(kit::ControlText(PageItem(IDC_ALARM_HOUR)), "10");
    EXPECT_EQ(kit::ControlText(PageItem(IDC_ALARM_MINUTE)), "0");
    ASSERT_NO_FATAL_FAILURE(Close(IDOK));
    ::SendMessageA(memo_, WM_NULL, 0, 0);
    EXPECT_EQ(Saved()[0].alarmTime, memo.alarmTime);
    EXPECT_EQ(Saved()[0].alarmCheckedAt, memo.alarmCheckedAt);
}

TEST_F(PropertySheetTest, ALayoutSliderRedrawsThePreviewAndOkKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("余白\r\n二行目", 0, kPlace)));
    const kit::CImage memoBefore = kit::CaptureWindow(memo_);
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_LAYOUT));
    HWND page = Page();
    kit::CImage before;
    ASSERT_TRUE(kit::WaitFor([&] {
        before = kit::CaptureWindow(page);
        return before.width > 0;
    }));
    kit::MoveSlider(page, IDC_PRP_MARGIN_X, 10);
    kit::MoveSlider(page, IDC_PRP_LINE_SPACING, 8);
    EXPECT_TRUE(kit::WaitFor([&] {
        const kit::CImage after = kit::CaptureWindow(page);
        // Only the preview, in the lower two fifths, changes.
        for (int y = before.height * 3 / 5 + 8; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x)
                if (after.At(x, y) != before.At(x, y)) return true;
        return false;
    }));
    ASSERT_NO_FATAL_FAILURE(Close(IDOK));
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.marginX == 10 && m.lineSpacing == 8; }));
    // The memo is drawn again with the wider margin: its black text starts
    // 10 pixels further right.
    const int inkBefore = LeftmostInk(memoBefore);
    ASSERT_GE(inkBefore, 0);
    EXPECT_TRUE(kit::WaitFor([&] { return LeftmostInk(kit::CaptureWindow(memo_)) == inkBefore + 10; }));
}

TEST_F(PropertySheetTest, AWrongDateKeepsTheSheetOpenWithTheMessage) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("日付", 0, kPlace)));
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_ALARM));
    // No alarm: every field empty and disabled.
    EXPECT_EQ(::IsDlgButtonChecked(Page(), IDC_ALARM_NONE), BST_CHECKED);
    for (int id : {IDC_ALARM_YEAR, IDC_ALARM_MONTH, IDC_ALARM_DAY, IDC_ALARM_HOUR, IDC_ALARM_MINUTE}) {
        EXPECT_EQ(kit::ControlText(PageItem(id)), "") << id;
        EXPECT_FALSE(::IsWindowEnabled(PageItem(id))) << id;
    }
    kit::Click(PageItem(IDC_ALARM_ONCE));
    EXPECT_TRUE(::IsWindowEnabled(PageItem(IDC_ALARM_YEAR)));
    kit::SetControlText(PageItem(IDC_ALARM_YEAR), "2030");
    kit::SetControlText(PageItem(IDC_ALARM_MONTH), "4");
    kit::SetControlText(PageItem(IDC_ALARM_DAY), "31");
    kit::PressSheetButton(sheet_, IDOK);
    HWND box = NextBox(sheet_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "入力エラー");
    EXPECT_EQ(kit::MessageBoxText(box), "日付に誤りがあります");
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitForGone(box));
    EXPECT_TRUE(::IsWindowVisible(sheet_));
    EXPECT_NE(PageItem(IDC_ALARM_NONE), nullptr);  // still on the alarm page
    EXPECT_EQ(kit::ControlText(PageItem(IDC_ALARM_DAY)), "31");
    ASSERT_NO_FATAL_FAILURE(Close(IDCANCEL));
    EXPECT_EQ(Saved()[0].alarmTime, CDateTime::NoAlarm());
}

TEST_F(PropertySheetTest, AOnceAlarmSetOnThePageRingsAtItsTime) {
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 08:59:45");
    StartWithMemo(kit::Memo("鳴る", 0, kPlace));
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    ASSERT_NE(memo_, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_ALARM));
    kit::Click(PageItem(IDC_ALARM_ONCE));
    // Today's date comes in on its own.
    EXPECT_EQ(kit::ControlText(PageItem(IDC_ALARM_YEAR)), "2024");
    EXPECT_EQ(kit::ControlText(PageItem(IDC_ALARM_MONTH)), "5");
    EXPECT_EQ(kit::ControlText(PageItem(IDC_ALARM_DAY)), "6");
    kit::Click(PageItem(IDC_ALARM_TIME_ON));
    // The program's clock goes on from 08:59:45.
    const std::string hour = kit::ControlText(PageItem(IDC_ALARM_HOUR));
    EXPECT_TRUE(hour == "8" || hour == "9") << hour;
    EXPECT_TRUE(::IsWindowEnabled(PageItem(IDC_ALARM_MINUTE)));
    kit::SetControlText(PageItem(IDC_ALARM_HOUR), "9");
    kit::SetControlText(PageItem(IDC_ALARM_MINUTE), "0");
    ASSERT_NO_FATAL_FAILURE(Close(IDOK));
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) {
        return m.alarmTime == CDateTime::FromParts(2024, 5, 6, 9, 0, 0) && m.alarmCheckedAt.IsNoAlarm();
    }));
    EXPECT_TRUE(kit::WaitForBlink(memo_));
}

TEST_F(PropertySheetTest, WithACommandLineTheReferenceFilesPageComesSixth) {
    PutFile("broken.bmp", "not a bitmap");
    UseArguments("/anything");
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("参照", 0, kPlace)));
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_COLOR));
    EXPECT_EQ(kit::PageCount(sheet_), 6);
    kit::ChoosePage(sheet_, 5);
    ASSERT_TRUE(kit::WaitFor([&] { return PageItem(IDC_PRP_IMAGE_FILE) != nullptr; }));
    kit::SetControlText(PageItem(IDC_PRP_IMAGE_FILE), "%EXEDIR%broken.bmp");
    kit::SetControlText(PageItem(IDC_PRP_LINK_FILE), "%EXEDIR%notes.txt");
    ASSERT_NO_FATAL_FAILURE(Close(IDOK));
    // The picture is read the checked way: it cannot be, so the memo shows
    // none, and the file stays where it is.
    HWND box = NextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(kit::MessageBoxText(box).find("broken.bmp"), std::string::npos);
    kit::PressButton(box, IDOK);
    EXPECT_TRUE(WaitForSaved(
        [](const CMemoData& m) { return m.imageFile == "%EXEDIR%broken.bmp" && m.linkFile == "%EXEDIR%notes.txt"; }));
    EXPECT_TRUE(kit::FileExists(DataPath("broken.bmp")));
}

TEST_F(PropertySheetTest, WithoutACommandLineThereAreFivePages) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("五", 0, kPlace)));
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_ALARM));
    EXPECT_EQ(kit::PageCount(sheet_), 5);
}

TEST_F(PropertySheetTest, TheEditorsSheetMarksItsTextModified) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("編集中", 0, kPlace)));
    ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_EDIT, 0);
    HWND editor = kit::WaitForEditor(Process().Id());
    ASSERT_NE(editor, nullptr);
    HWND view = kit::EditorView(editor);
    ASSERT_EQ(::SendMessageA(view, EM_GETMODIFY, 0, 0), 0);
    ASSERT_NO_FATAL_FAILURE(OpenSheet(editor, ID_MEMO_PROP_LAYOUT));
    EXPECT_EQ(::GetWindow(sheet_, GW_OWNER), editor);
    EXPECT_EQ(kit::PageCount(sheet_), 5);
    EXPECT_EQ(kit::CurrentPageIndex(sheet_), 3);
    kit::MoveSlider(Page(), IDC_PRP_MARGIN_Y, 6);
    ASSERT_NO_FATAL_FAILURE(Close(IDOK));
    EXPECT_TRUE(kit::WaitFor([&] { return ::SendMessageA(view, EM_GETMODIFY, 0, 0) != 0; }));
    // Nothing is saved until the editor closes.
    EXPECT_EQ(Saved()[0].marginY, 0);
}

TEST_F(PropertySheetTest, ASessionEndWhileTheSheetIsOpenCopiesNothingBack) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("終了", 0, kPlace)));
    ASSERT_NO_FATAL_FAILURE(OpenSheet(memo_, ID_MEMO_PROP_LAYOUT));
    kit::MoveSlider(Page(), IDC_PRP_MARGIN_X, 10);
    ::SendMessageTimeoutA(MainWindow(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, kit::kTimeoutMs,
                          nullptr);
    ASSERT_TRUE(Process().WaitExit());
    sheet_ = nullptr;
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].marginX, 0);
}

}  // namespace
