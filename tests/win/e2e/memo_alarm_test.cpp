// Alarms that come while the program runs, with its clock set just before
// them: the memo rings (its associated file opened, shown, in front,
// blinking), its menu becomes the blink menu, and confirming or putting the
// alarm off end the ringing as they should.
#include "editor_kit.h"
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_menu.h"
#include "memo_state.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

const CDateTime kAlarm = CDateTime::FromParts(2024, 5, 6, 9, 0, 0);

class MemoAlarmTest : public kit::CMemoTest {
protected:
    void TearDown() override {
        kit::CloseMenus(Process().Id());
        kit::CTacknoteTest::TearDown();
    }

    // The program's clock starts two seconds before the alarm.
    void StartBeforeTheAlarm(const std::vector<CMemoData>& memos) {
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 08:59:58");
        StartWith(memos);
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    }

    void OpenMenu(HWND memo) {
        const CRect r = kit::WindowRectOf(memo);
        ASSERT_TRUE(kit::OpenMemoMenu(probe_, Process().Id(), memo, POINT{r.left + 10, r.top + 10}, false, {}));
    }

    kit::CMenuProbe probe_;
};

CMemoData AlarmMemo(const std::string& text, int32_t group, const CDateTime& alarm) {
    CMemoData memo = kit::Memo(text, group, {200, 200, 360, 280});
    memo.alarmTime = alarm;
    return memo;
}

TEST_F(MemoAlarmTest, AHiddenMemoRingsOpensItsFileComesToTheFrontAndBlinks) {
    kit::WriteProfileInt("Common", "RecallTime", 7);
    PutFile("notes.tnunknown", "no program opens this kind of file");
    CMemoData memo = AlarmMemo("会議", 1, kAlarm);  // secret: hidden while all groups show
    memo.linkFile = "%EXEDIR%notes.tnunknown";
    ASSERT_NO_FATAL_FAILURE(StartBeforeTheAlarm({memo}));
    HWND window = MemoAt(200, 200);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(::IsWindowVisible(window));

    // The associated file is opened when the ringing starts.
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "ファイル実行");
    EXPECT_EQ(kit::MessageBoxText(box), DataPath("notes.tnunknown") + " を読み込めません");
    kit::PressButton(box, IDOK);

    EXPECT_TRUE(kit::WaitFor([&] { return ::IsWindowVisible(window) && ::GetForegroundWindow() == window; }));
    EXPECT_TRUE(kit::WaitForBlink(window));

    ASSERT_NO_FATAL_FAILURE(OpenMenu(window));
    const kit::CProbedPopup* popup = kit::PopupHolding(probe_, ID_ALARM_CONFIRM);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->size(), 6u);
    EXPECT_EQ((*popup)[0].id, ID_MEMO_DELETE_LOG);
    EXPECT_EQ((*popup)[0].text, "削除 - ログに保存(&L)");
    EXPECT_EQ((*popup)[1].id, ID_MEMO_DELETE);
    EXPECT_EQ((*popup)[1].text, "削除 - 廃棄(&E)");
    EXPECT_TRUE((*popup)[2].separator);
    EXPECT_EQ((*popup)[3].id, ID_ALARM_REMIND);
    EXPECT_EQ((*popup)[3].text, "7分後に再通知(&R)");
    EXPECT_TRUE((*popup)[4].separator);
    EXPECT_EQ((*popup)[5].id, ID_ALARM_CONFIRM);
    EXPECT_EQ((*popup)[5].text, "■■ 確認 ■■(&K)");
    for (const kit::CProbedItem& item : *popup) EXPECT_TRUE(item.separator || !item.grayed) << item.text;

    // Confirmed: settled and saved; a secret memo's one-time alarm makes
    // it common, so nothing asks to hide it.
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_ALARM_CONFIRM));
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].alarmCheckedAt.GetYear() == 2024; }));
    const CMemoData saved = Saved()[0];
    EXPECT_EQ(saved.group, 0);
    EXPECT_GE(saved.alarmCheckedAt, kAlarm);
    EXPECT_LT(saved.alarmCheckedAt, kAlarm.AddSeconds(60));
    EXPECT_EQ(saved.alarmTime, kAlarm);
    EXPECT_TRUE(::IsWindowVisible(window));

    // The ringing is over: the memo menu is back.
    ASSERT_NO_FATAL_FAILURE(OpenMenu(window));
    const kit::CProbedPopup& root = probe_.Popups().back();
    ASSERT_FALSE(root.empty());
    EXPECT_TRUE(root[0].submenu);
    EXPECT_EQ(root[0].text, "操作(&D)");
}

TEST_F(MemoAlarmTest, ConfirmingASecretRepeatingAlarmAsksWhetherToHideIt) {
    // Every day at 09:00.
    ASSERT_NO_FATAL_FAILURE(StartBeforeTheAlarm({AlarmMemo("毎朝", 1, CDateTime::FromParts(9996, 1, 1, 9, 0, 0))}));
    HWND window = MemoAt(200, 200);
    ASSERT_TRUE(kit::WaitForBlink(window));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(window));
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_ALARM_CONFIRM));
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "シークレットメモ");
    EXPECT_EQ(kit::MessageBoxText(box), "すぐに非表示にしますか？");
    // Saved before the question.
    const std::vector<CMemoData> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].group, 1);
    EXPECT_GE(saved[0].alarmCheckedAt, kAlarm);
    kit::PressButton(box, IDYES);
    EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindowVisible(window); }));
}

TEST_F(MemoAlarmTest, PuttingItOffStopsTheRingingAndSavesNothing) {
    const std::string file = kit::MemoFileBytes({AlarmMemo("後で", 1, kAlarm)});
    ASSERT_NO_FATAL_FAILURE(StartBeforeTheAlarm({AlarmMemo("後で", 1, kAlarm)}));
    HWND window = MemoAt(200, 200);
    ASSERT_TRUE(kit::WaitForBlink(window));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(window));
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_ALARM_REMIND));
    // A secret memo goes back into hiding at once, without a question.
    EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindowVisible(window); }));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), file);
}

TEST_F(MemoAlarmTest, WhileItRingsEnterAndDoubleClicksDoNothingAndDeleteStillWorks) {
    ASSERT_NO_FATAL_FAILURE(StartBeforeTheAlarm({AlarmMemo("鳴る", 0, kAlarm)}));
    HWND window = MemoAt(200, 200);
    ASSERT_TRUE(kit::WaitForBlink(window));
    // With Ctrl first: the program has not read it up yet.
    {
        kit::CHeldKeys ctrl({VK_CONTROL});
        EXPECT_TRUE(kit::SendKeyPress(window, VK_RETURN));
        ::SendMessageA(window, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(250, 250));
    }
    EXPECT_TRUE(kit::SendKeyPress(window, VK_RETURN));
    ::SendMessageA(window, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(250, 250));
    EXPECT_EQ(kit::TopLevelWindows(Process().Id(), "#32770").size(), 0u);
    EXPECT_TRUE(kit::EditorWindows(Process().Id()).empty());
    EXPECT_EQ(kit::WindowRectOf(window), (CRect{200, 200, 360, 280}));
    // Delete asks for the log's file as always.
    kit::PressKey(window, VK_DELETE);
    HWND dialog = kit::FindMessageBox(Process().Id());
    ASSERT_NE(dialog, nullptr);
    kit::PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(dialog); }));
    EXPECT_TRUE(::IsWindow(window));
}

}  // namespace
