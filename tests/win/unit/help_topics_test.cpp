// The help file beside the program: each page the program opens brings up
// the help viewer's window, titled with the help file's title.
#include "store/win/shell_helpers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "kit.h"
#include "store/help_topics.h"

namespace {

// HtmlHelpA's command that closes every window it opened.
constexpr UINT kCloseAll = 0x0012;  // HH_CLOSE_ALL

class HelpTopics : public ::testing::Test {
protected:
    void TearDown() override {
        HMODULE viewer = ::GetModuleHandleA("hhctrl.ocx");
        if (!viewer) return;
        using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
        auto htmlHelp = reinterpret_cast<HtmlHelpFn>(reinterpret_cast<void*>(::GetProcAddress(viewer, "HtmlHelpA")));
        if (htmlHelp) htmlHelp(nullptr, nullptr, kCloseAll, 0);
    }
};

TEST_F(HelpTopics, EveryTopicTheProgramOpensShowsTheHelpWindow) {
    const CDataFolder data(kit::ExeDir());
    ASSERT_TRUE(kit::FileExists(data.DataFolder() + kHelpFileName));
    for (const char* topic : kHelpTopics) {
        SCOPED_TRACE(topic);
        HWND window = ShowHelpTopic(data, topic);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(::IsWindow(window));
        EXPECT_TRUE(::IsWindowVisible(window));
        EXPECT_EQ(kit::WindowText(window), "タックノート ヘルプ");
    }
}

TEST_F(HelpTopics, NoHelpFileInTheDataFolderShowsNothing) {
    const CDataFolder elsewhere(kit::ExeDir() + "no-help-here\\");
    EXPECT_EQ(ShowHelpTopic(elsewhere, kHelpIntro), nullptr);
}

}  // namespace
