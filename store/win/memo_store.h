// What the store's memo commands (arranging, the group commands, the
// summaries, creating memos, voice memos) need of the program: the memo
// list with its windows, the memo file, the settings and the clock, the
// data folder, the style list, the resources, the owner of their dialogs
// and the dialog-open flag. The application object implements it.
#pragma once

#include <windows.h>

#include <vector>

#include "base/datetime.h"
#include "framework/dialog_open.h"
#include "records/memo_record.h"
#include "records/style_list.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "store/data_folder.h"
#include "store/file_system.h"
#include "store/memo_window.h"

class IMemoStore {
public:
    // The memo list, in memo-file order.
    virtual std::vector<IMemoWindow*> MemoWindows() const = 0;
    // Whether memo is still in the list (a modal loop may have removed it).
    virtual bool HasMemo(const IMemoWindow* memo) const = 0;
    // Makes the window of record (created as its placement and the display
    // group say) and appends it to the list. Null when the window could not
    // be made; nothing is added then.
    virtual IMemoWindow* AddMemoWindow(const CMemoData& record) = 0;
    // Writes the whole memo list. False when the file was not written (the
    // user has been told, or was told at the start that it could not be
    // read) and always once the shutdown has begun.
    virtual bool SaveMemos() = 0;
    // Nothing may start once the shutdown has begun.
    virtual bool ShuttingDown() const = 0;

    virtual CSettings& Settings() = 0;
    virtual const CSettings& Settings() const = 0;
    // Where a changed setting is written.
    virtual ISettingsStore& Profile() = 0;
    virtual const IClock& Clock() const = 0;
    CDateTime Now() const { return Clock().Now(); }

    virtual IFileSystem& Files() = 0;
    virtual const CDataFolder& Data() const = 0;
    virtual CStyleList& Styles() = 0;

    // Where the program's resources are.
    virtual HINSTANCE Instance() const = 0;
    // The owner of the commands' dialogs and messages: the main window.
    virtual HWND MainHandle() const = 0;
    virtual CDialogOpenFlag& DialogOpen() = 0;

protected:
    ~IMemoStore() = default;
};
