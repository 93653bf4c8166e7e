// One memo on the desktop: a borderless popup window that carries the memo
// record. The window owns its record and everything made from it, and
// deletes itself when the window is gone. It reaches the program only
// through its host's roles (memo_host.h); the shell knows it as an
// IDesktopMemo, the store's commands as an IMemoWindow.
//
// The window is a small coordinator of parts, each owning its own state:
// the picture with its snapshot (memo_picture), the icons and check boxes
// as painted (memo_icons), the brush and font (memo_look), the commands
// (memo_commands), the move and size loop (memo_move_loop), the ringing
// alarm (memo_ringing), the context menu (memo_context_menu) and the drops
// (memo_drops, memo_drop_target). A part reaches another only through the
// window. The window itself keeps the record, the text it shows and the
// place it is shown at, in these files: memo_wnd.cpp (creation, state,
// dispatch, the change scopes and carrying out a change), memo_geometry.cpp
// (placement, relayout, position changes), memo_paint_win.cpp (painting),
// memo_refresh.cpp (the refresh clock's ticks, the display text, the
// alarm), memo_input_win.cpp (keys, mouse, icons and check boxes),
// memo_content.cpp (the text added, the files, the editor's and the
// property sheet's results), memo_merge_win.cpp (merging, removal) and
// memo_scale.cpp (the display's scale: the record's lengths are lengths
// at 100 %, the window's are the display's).
//
// A change has one path: a handler says what changed (Changed), and the
// handler scope it runs in carries all of it out once when it ends: the
// display text made again, the memo laid out, the list arranged and saved.
// Each message handler and each operation from outside holds a scope.
//
// Any handler may end in the window's destruction (a delete, a merge, the
// end of the session inside a modal loop). The object then stays until the
// outermost scope has ended; after anything that can remove the memo a
// handler looks at Alive() and returns at once.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/display_scale.h"
#include "framework/window.h"
#include "memowindow/check_rows.h"
#include "memowindow/memo_input.h"
#include "memowindow/monitors.h"
#include "memowindow/picture_hold.h"
#include "memowindow/relayout.h"
#include "memowindow/win/desktop_memo.h"
#include "memowindow/win/memo_change.h"
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_context_menu.h"
#include "memowindow/win/memo_drops.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_icons.h"
#include "memowindow/win/memo_look.h"
#include "memowindow/win/memo_move_loop.h"
#include "memowindow/win/memo_picture.h"
#include "memowindow/win/memo_ringing.h"
#include "records/memo_record.h"

struct CMemoArt;

class CMemoWnd : public CWindow, public IDesktopMemo {
public:
    CMemoWnd(const CMemoHost& host, const CMemoData& record);
    ~CMemoWnd() override;

    // The window class every memo window is made of.
    static bool RegisterWindowClass(HINSTANCE instance);

    // Creates the window at the record's rectangle, owned by the main
    // window, visible when the display group shows its group.
    // False when the window could not be made; the caller still owns the
    // object then.
    bool CreateMemo(HWND owner);
    // The window is there: false once the memo was removed or destroyed
    // (the object may still be finishing a handler), and once the shutdown
    // has begun, which leaves the windows to the end of the process.
    bool Alive() const;

    // The memo as the store's commands and the shell see it.
    CMemoData& Data() override { return data_; }
    const CMemoData& Data() const override { return data_; }
    // The window handle.
    uint64_t Key() const override { return reinterpret_cast<uintptr_t>(Handle()); }
    CRect WindowRect() const override;
    bool IsShown() const override { return Handle() && ::IsWindowVisible(Handle()); }
    // A hidden memo is placed on the monitors first (FitToMonitors).
    void Show(bool show) override;
    // Moves the window, keeping its size and z-order, through the memo's
    // own handling of position changes; the new place is the memo's own.
    void MoveTo(CPoint topLeft) override;
    void BringToTop() override;
    void Focus() override;
    void Redraw() override;
    void CaptureBackground() override { picture_.CaptureBackground(); }
    void RepaintNow() override;
    const std::string& DisplayText() const override { return displayText_; }
    void AppendText(const std::string& s) override;
    void SyncWindowRect() override { RecordPlace(); }
    const CMemoData& StoredRecord() const override { return picture_.StoredRecord(); }
    void FitToMonitors(const std::vector<memo::CMonitor>& monitors) override;
    void CommentMarkChanged() override;
    void ApplyEdit(const CMemoData& record) override;
    void ApplyProperties(const CMemoData& record) override;
    void Destroy() override { CWindow::Destroy(); }

    // Before CreateMemo (memo_picture.h).
    void HoldUnreadPicture(EPictureHold hold) { picture_.HoldUnread(hold); }

    // What a handler changed (CMemoChange::EWhat), carried out when the
    // handler scope it runs in ends; outside any, at once.
    void Changed(unsigned what);
    // A file the memo no longer names, released once the memo file is
    // saved without it.
    void ReleaseWhenSaved(EMediaKind kind, const std::string& path);

    // Brush and font taken again for backColor and font.
    void RebuildBrushAndFont() { look_.Take(host_.shared.drawingObjects, data_, scale_); }
    HFONT Font() const { return look_.Font(); }

    // The scale of the display the window is on (memo_scale.cpp): what the
    // record's lengths are multiplied by on the screen.
    const CDisplayScale& Scale() const { return scale_; }
    // The grid of the settings on this display.
    int32_t GridOnDisplay() const;

    // Geometry and placement.
    // The rectangle for the size mode, applied, with the display text made
    // again; forced when the look changed, so a transparent memo takes a
    // new snapshot even at the same size.
    void Relayout(bool forced);
    // The z-order placement asks for, without moving or activating.
    void ApplyPlacement();
    // With "InsideDTP" on, shifts the window back inside the desktop; true
    // when it moved.
    bool KeepInsideDesktop();
    // New memos will open at this memo's top-left corner; the user is told.
    void RememberNewMemoPosition();
    // Shown elsewhere because its own place is on no monitor.
    bool Displaced() const { return displaced_; }

    // The picture (memo_picture) and the transparent background.
    void RemovePicture() { picture_.Remove(); }
    void SetTransparent(bool on) { picture_.SetTransparent(on); }
    const CGdiDib& Picture() const { return picture_.Image(); }
    memo::CExtent PictureSize() const { return picture_.Size(); }
    // The memo shows the picture at path, or none when it cannot be read (a
    // file the program made for it is then deleted). False when the memo
    // went meanwhile.
    bool ShowNewPicture(const std::string& path, bool made);
    // The picture, voice or associated file of old changed: the link's
    // icon, the icons' hit places, the old picture and the new one as
    // rename says. False when the memo went meanwhile.
    bool FilesChanged(const CMemoFields& old, const CPictureRename& rename);
    // An empty path clears the associated file.
    void SetLinkFile(const std::string& path);

    // The memo is on the program's refresh clock (refresh_clock.h) while
    // the text holds a macro, the alarm rings or an alarm is set.
    void UpdateRefreshTimer();
    // One tick of the refresh clock: a due alarm rings, the display text is
    // made again and the memo laid out and repainted inside its frame only
    // when it reads differently; a ringing memo blinks.
    void RefreshTick();
    // The alarm (memo_ringing).
    bool Ringing() const { return ringing_.On(); }
    // While ringing, every second paint inverts the inside of the memo.
    void SetRinging(bool on);
    // The alarm rings: sound, associated file, shown and in front.
    void StartRinging();
    // "■■ 確認 ■■" and "n分後に再通知".
    void ConfirmAlarm();
    void RemindAgain();

    // Takes the memo out of the program: out of the memo list, the memo file
    // saved without it, its own picture and sound files deleted, the window
    // destroyed. Nothing of the object may be used afterwards but Alive().
    void RemoveMemo();
    // Offers to merge this memo's text into each memo below it in turn.
    void OfferMerge();

    // A memo command (memo_commands), from the menu, a key or a click.
    void RunCommand(int id);
    // The memo commands the menus gray (CMemoCommands::Unavailable).
    static std::vector<int> UnavailableCommands() { return CMemoCommands::Unavailable(); }
    // The address item with id in the last context menu, or null.
    const CAddressItem* AddressItem(int id) const { return contextMenu_.AddressItem(id); }
    // The associated file opened, its failure box under the dialog flag.
    void OpenLink();
    // A message box of a memo command, under the dialog-open flag.
    int Ask(const std::string& text, const char* caption, UINT flags);

    // Where the last paint put the icons and check boxes (memo_icons).
    const CRect& VoiceIconRect() const { return icons_.VoiceRect(); }
    const CRect& LinkIconRect() const { return icons_.LinkRect(); }
    const memo::CCheckColumn& CheckColumn() const { return icons_.CheckColumn(); }

protected:
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate(CREATESTRUCTA* cs) override;
    void OnDestroy() override;
    void OnFinalDestroy() override;
    bool OnClose() override;
    bool OnSysCommand(UINT command) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnInitMenuPopup(HMENU popup, UINT position, bool systemMenu) override;
    bool OnPaint() override;
    bool OnEraseBackground(HDC dc, bool& erased) override;
    bool OnFocus(bool gained) override;

    // Keys and mouse (memo_input_win).
    bool OnKeyDown(UINT vKey) override;
    bool OnLButtonDown(POINT client) override;
    bool OnNcLButtonDown(POINT screen) override;
    bool OnLButtonDblClk(POINT client) override;
    bool OnNcLButtonDblClk(POINT screen) override;
    bool OnRButtonDown(POINT client) override;
    bool OnNcRButtonDown(POINT screen) override;
    bool OnRButtonUp(POINT client) override;
    bool OnNcRButtonUp(POINT screen) override;
    bool OnContextMenu(HWND window, POINT screen) override;

    // The move and size loop, and position changes (memo_geometry).
    bool OnNcHitTest(POINT screen, LRESULT& answer) override;
    bool OnGetMinMaxInfo(MINMAXINFO& info) override;
    bool OnEnterSizeMove() override;
    bool OnMoving(RECT& proposed) override;
    bool OnSizing(UINT side, RECT& proposed) override;
    bool OnExitSizeMove() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMove() override;
    bool OnWindowPosChanging(WINDOWPOS& pos) override;
    bool OnActivate(UINT state, bool minimised) override;
    bool OnDpiChanged(UINT dpi) override;

private:
    // Held by each message handler and by each operation that comes from
    // outside: what the memo's handlers change while it is the innermost
    // scope is carried out once when it ends (Carry), and the object is
    // deleted only when the last scope is gone.
    class CHandlerScope {
    public:
        explicit CHandlerScope(CMemoWnd& memo);
        ~CHandlerScope();
        CHandlerScope(const CHandlerScope&) = delete;
        CHandlerScope& operator=(const CHandlerScope&) = delete;

        CMemoChange change;

    private:
        CMemoWnd& memo_;
        CHandlerScope* outer_;
    };
    // The one place a change is carried out.
    void Carry(const CMemoChange& change);

    // Keys and mouse.
    CMemoInputState InputState();
    bool OnRightDown();
    bool OnDoubleClick();
    // A left button press at a screen point: true when an icon or a check
    // box took it, false to go on as a press elsewhere.
    bool OnLeftDown(CPoint screen);
    void Perform(const CMemoAction& action);
    void ToggleCheckBox(int32_t row);

    // Position changes.
    void SetWindowRect(const CRect& r, UINT flags);
    // Where the memo belongs: the window's rectangle, or, while it is
    // shown elsewhere, windowRect's corner at the window's size.
    CRect OwnPlace() const;
    // windowRect made the memo's own place, once a change of the program's
    // or the user's is done: a move of the system's (a monitor taken away)
    // must not become the memo's place before the memo has seen it.
    void RecordPlace() {
        if (Handle()) data_.windowRect = Stored(OwnPlace());
    }
    // A rectangle of the window's as the record keeps it (memo_scale.cpp).
    CRect Stored(const CRect& device) const;
    // Of a memo that fits its text on a scaled display: the size it takes
    // at 100 %, which the record keeps (text is not exactly as wide at
    // every scale); none for any other memo.
    void NoteSizeAtBase(const memo::CRelayoutInput& in, const memo::CRelayout& out);
    // The scale before the window is made: the system's; then the
    // window's own, once Windows has placed it on its monitor.
    void TakeSystemScale();
    void TakeWindowScale();
    // The memo at another scale: the font for it, the record's size
    // scaled at the memo's own corner, laid out again. Nothing stored
    // changes, so nothing is saved.
    void Rescale(const CDisplayScale& scale);
    // In the move loop, or parked away for a snapshot: paints take no
    // snapshot and moves are not the user's.
    bool InMoveLoop() const { return moveLoop_.Running() || picture_.Away(); }

    // The display text made again from the text, showComment, nextAlarm,
    // the clock and the settings; true when it reads differently now.
    bool MakeDisplayText();
    // checkMarks fitted to the rows the display text takes in the window
    // now, whenever the text or the layout changed. It is done once the
    // handler that changed them has returned: what that handler saves
    // holds the marks as the user left them.
    void FitCheckMarksSoon();
    void FitCheckMarks();

    // Painting.
    CMemoArt Art() const;
    // A repaint from the program itself erases first, except where the
    // picture or the snapshot covers the background anyway.
    bool ErasesOnRepaint() const;
    // The area drawn again by the next paint, which keeps the snapshot.
    void RepaintOverSnapshot(const CRect* area, bool erase);

    const CMemoHost host_;
    CMemoData data_;
    std::string displayText_;  // made from data_, the clock and the settings

    // The parts.
    CMemoLook look_;
    CMemoIcons icons_;
    CMemoPicture picture_;
    CMemoCommands commands_;
    CMemoMoveLoop moveLoop_;
    CMemoRinging ringing_;
    CMemoContextMenu contextMenu_;
    CMemoDrops drops_;

    CDisplayScale scale_;
    bool hasSizeAtBase_ = false;
    memo::CExtent sizeAtBase_;
    // Shown away from windowRect, which is on no monitor now.
    bool displaced_ = false;
    // The next restacking is the placement's own.
    bool zOrderPass_ = false;
    bool fitPending_ = false;
    // Until its first paint the window waits to be drawn anyway: asking
    // for a repaint as the focus moves on (memos made one after another are
    // each activated in turn) only costs a trip to the window system.
    bool painted_ = false;

    CHandlerScope* scope_ = nullptr;  // the innermost
    int scopes_ = 0;
    bool deletePending_ = false;
};
