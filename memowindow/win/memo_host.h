// What a memo window needs of the program. The memo list, the memo file,
// the settings, the clock, the data folder, the styles, the resources, the
// dialog-open flag and with them the store's commands (creating memos,
// arranging after a change) come with IMemoStore; a memo window adds the
// shared bitmaps, its fellow memo windows, the users of the media files,
// the style clipboard and the style file, the text commands' context and
// the main window's part of the memo menu.
//
// The application object implements it, and a memo window reaches the
// program through nothing else. A window of its own that a memo opens (a
// dialog) gets what it needs from the memo, not from the host; the editor,
// opened through EditMemo, gets the memo's record from the memo
// (IEditedMemo) and the program's part from the application (IEditorHost).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dialogs/win/property_entry.h"
#include "editor/win/editor_host.h"
#include "memowindow/win/shared_bitmaps.h"
#include "records/style_list.h"
#include "store/media_files.h"
#include "store/win/memo_store.h"
#include "store/win/text_commands.h"

class CMemoWnd;
class CDrawingObjects;
class CRefreshClock;

class IMemoHost : public IMemoStore {
public:
    virtual const CSharedBitmaps& Bitmaps() const = 0;
    // The brushes and fonts the memo windows share.
    virtual CDrawingObjects& DrawingObjects() = 0;
    // The one timer of every memo that follows the clock.
    virtual CRefreshClock& RefreshClock() = 0;

    // The memo windows, in memo-file order: the other memos a memo merges
    // into and repaints before a snapshot.
    virtual const std::vector<CMemoWnd*>& Memos() const = 0;
    // Takes a memo out of the list; its window stays until it is destroyed.
    virtual void ForgetMemo(CMemoWnd* memo) = 0;
    // Everything besides except that may name a picture or sound file.
    virtual CMediaUsers MediaUsers(const CMemoWnd* except) const = 0;

    // Tells the user of a file a memo being made could not read: pattern
    // with "%1" for path, in a message box of the main window's. While the
    // memos of a memo file saved elsewhere are being made the message waits
    // until they all stand, so that no input comes in halfway.
    virtual void TellUnreadFile(const std::string& pattern, const std::string& path, const char* caption) = 0;

    virtual CStyleClipboard& StyleClipboard() = 0;
    // Writes the whole style list; false as SaveMemos.
    virtual bool SaveStyles() = 0;

    // What the memo's text-file commands work with: the main window as the
    // owner, the files, "OutPath", the clock and the stamp format.
    virtual CTextCommandContext TextCommands() = 0;

    // The common part of the memo menu holds the tray menu's items, which
    // the main window runs and brings up to date.
    virtual void RunApplicationCommand(int id) = 0;
    virtual void UpdateApplicationMenu(HMENU popup) = 0;
    // Tracks popup for owner at the screen point at; the chosen command,
    // or 0. A shutdown that comes meanwhile closes the menu and waits for
    // it to be gone.
    virtual int TrackMenu(HMENU popup, HWND owner, POINT at) = 0;

    // Opens the memo editor on memo, which hands the edited record back.
    virtual void EditMemo(IEditedMemo& memo) = 0;
    // The program was started with a command line after its name: the
    // property sheet then has its reference-files page.
    virtual bool StartedWithArguments() const = 0;
    // What the property sheet needs of the program, for a sheet owned by
    // owner: the resources, the preview's drawing, the clock, the data
    // folder, the default sample and the help.
    virtual CPropertyContext PropertyContext(HWND owner) = 0;

protected:
    ~IMemoHost() = default;
};
