/*
 * Checks that the editor's choice of visible bars survives a save and a load through a settings
 * store, and that command numbers map to the right bar. Bars without a stored value count as
 * shown.
 */
#include "editor/bar_layout.h"

#include <gtest/gtest.h>

#include "settings/memory_settings_store.h"

namespace {

TEST(BarLayout, EveryBarIsShownUntilALayoutIsStored) {
    CMemorySettingsStore store;
    const CBarLayout layout = LoadBarLayout(store);
    for (bool shown : layout.shown) EXPECT_TRUE(shown);
}

TEST(BarLayout, WhatIsStoredUnderEditWndComesBack) {
    CMemorySettingsStore store;
    CBarLayout layout;
    layout.SetShown(EEditorBar::edit, false);
    layout.SetShown(EEditorBar::status, false);
    SaveBarLayout(store, layout);
    // Reads the raw keys as well, since a round trip alone would still pass if a key were renamed
    // in both directions.
    EXPECT_EQ(store.GetInt("EditWnd", "EditToolBar"), 0);
    EXPECT_EQ(store.GetInt("EditWnd", "MainToolBar"), 1);
    const CBarLayout read = LoadBarLayout(store);
    EXPECT_EQ(read.shown, layout.shown);
    EXPECT_FALSE(read.Shown(EEditorBar::status));
    EXPECT_TRUE(read.Shown(EEditorBar::inputAssist));
}

TEST(BarLayout, EachBarHasItsShowCommand) {
    const struct {
        EEditorBar bar;
        int command;
    } cases[] = {{EEditorBar::main, 32856},
                 {EEditorBar::edit, 32857},
                 {EEditorBar::style, 32858},
                 {EEditorBar::inputAssist, 32859},
                 {EEditorBar::status, 59393}};
    for (const auto& c : cases) {
        // For the main bar the comparison below would hold anyway, so there the returned true is
        // the real check.
        EEditorBar found = EEditorBar::main;
        EXPECT_TRUE(EditorBarOfCommand(c.command, found));
        EXPECT_EQ(found, c.bar);
    }
    // An unknown command must leave the output argument as it was.
    EEditorBar unchanged = EEditorBar::edit;
    EXPECT_FALSE(EditorBarOfCommand(32848, unchanged));
    EXPECT_EQ(unchanged, EEditorBar::edit);
}

}  // namespace
