// What the shell does for a memo window besides the store's roles: it tells
// the user of a file a memo could not read, runs and brings up to date the
// main window's part of the memo menu, tracks the memo's menus, gives its
// text-file commands what they work with, and keeps the style clipboard.
#pragma once

#include <windows.h>

#include <string>

#include "records/style_list.h"
#include "store/win/text_commands.h"

class IMemoShell {
public:
    // Tells the user of a file a memo being made could not read: pattern
    // with "%1" for path, in a message box of the main window's. While the
    // memos of a memo file saved elsewhere are being made the message waits
    // until they all stand, so that no input comes in halfway.
    virtual void TellUnreadFile(const std::string& pattern, const std::string& path, const char* caption) = 0;

    // The common part of the memo menu holds the tray menu's items, which
    // the main window runs and brings up to date.
    virtual void RunApplicationCommand(int id) = 0;
    virtual void UpdateApplicationMenu(HMENU popup) = 0;
    // Tracks popup for owner at the screen point at; the chosen command,
    // or 0. A shutdown that comes meanwhile closes the menu and waits for
    // it to be gone.
    virtual int TrackMenu(HMENU popup, HWND owner, POINT at) = 0;

    // What the memo's text-file commands work with: the main window as the
    // owner, the files, "OutPath", the clock and the stamp format.
    virtual CTextCommandContext TextCommands() = 0;

    // The look copied from a memo, for pasting onto another.
    virtual CStyleClipboard& StyleClipboard() = 0;

protected:
    ~IMemoShell() = default;
};
