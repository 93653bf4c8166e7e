// One memo on the desktop: a borderless popup window that carries the memo
// record. The window owns its record and everything made from it (picture,
// icon; brush and font it shares with the memos of its look) and deletes
// itself when the window is gone. It
// reaches the program only through its host (memo_host.h), and the store's
// commands see it as an IMemoWindow.
//
// The window turns messages into calls on the memo core (hit test, snap,
// relayout, paint plan) and draws what it returns. Its parts with a state
// of their own are small classes it owns: the move and size loop
// (memo_move_loop), the ringing alarm (memo_ringing), the context menu
// (memo_context_menu) and the drops (memo_drops, memo_drop_target). Its
// handlers live in one file per concern: memo_wnd.cpp (creation, state,
// dispatch), memo_geometry.cpp (placement, relayout, position changes),
// memo_paint_win.cpp (painting), memo_picture.cpp (pictures and the
// transparent background), memo_refresh.cpp (the refresh clock's ticks and
// the display text), memo_commands.cpp (the command table), memo_input_win.cpp
// (keys, mouse, icons and check boxes), memo_properties.cpp (toggles and
// settings), memo_file_choice.cpp (choosing the picture, voice and
// associated files), memo_voice.cpp (recording the voice clip),
// memo_content.cpp (appending, the editor's hand-back, the associated
// file), memo_clipboard.cpp, memo_print.cpp, memo_delete.cpp,
// memo_duplicate_win.cpp, memo_merge_win.cpp and memo_style_commands.cpp.
//
// Any handler may end in the window's destruction (a delete, a merge, the
// end of the session inside a modal loop). The object then stays until the
// outermost handler has returned; after anything that can remove the memo a
// handler looks at Alive() and returns at once.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/win/editor_host.h"
#include "framework/handles.h"
#include "framework/window.h"
#include "media/win/gdi_dib.h"
#include "memowindow/canvas.h"
#include "memowindow/check_rows.h"
#include "memowindow/memo_input.h"
#include "memowindow/monitors.h"
#include "memowindow/picture_hold.h"
#include "memowindow/win/drawing_objects.h"
#include "memowindow/win/memo_context_menu.h"
#include "memowindow/win/memo_drops.h"
#include "memowindow/win/memo_move_loop.h"
#include "memowindow/win/memo_ringing.h"
#include "records/memo_record.h"
#include "store/memo_window.h"

class IMemoHost;
struct CMemoArt;
struct CMemoProperties;
template <typename THandler>
class CCommandTable;

class CMemoWnd : public CWindow, public IMemoWindow, public IEditedMemo {
public:
    CMemoWnd(IMemoHost& host, const CMemoData& record);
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

    // The memo as the store's commands see it.
    CMemoData& Data() override { return data_; }
    const CMemoData& Data() const override { return data_; }
    // Before CreateMemo, for a memo read from the memo file: a picture file
    // that is there but cannot be read is held in the record (picture_hold.h).
    // Read from a memo file saved elsewhere, a missing one is held too: a
    // sync service may bring the memo file before the picture.
    void HoldUnreadPicture(EPictureHold hold) { pictureHoldRule_ = hold; }
    // The memo as the memo file keeps it: Data(), or with a held picture
    // the record as it was read. Valid until the next call.
    const CMemoData& StoredRecord() const;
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
    // A new snapshot of the desktop under the memo, for transparency, shown
    // by the next paint.
    void CaptureBackground() override;
    const std::string& DisplayText() const override { return displayText_; }

    // The record's rectangle from the live window, before a save. A memo
    // shown away from its own place keeps that place, at the window's size.
    void SyncWindowRect();

    // Brush and font taken again for backColor and font.
    void RebuildBrushAndFont();
    HFONT Font() const { return font_.Get(); }

    // Geometry and placement.
    // The rectangle for the size mode, applied; forced when the look
    // changed, so a transparent memo takes a new snapshot even at the
    // same size.
    void Relayout(bool forced);
    // The z-order placement asks for, without moving or activating.
    void ApplyPlacement();
    // With "InsideDTP" on, shifts the window back inside the desktop; true
    // when it moved.
    bool KeepInsideDesktop();
    // New memos will open at this memo's top-left corner; the user is told.
    void RememberNewMemoPosition();
    // At creation and after the monitors or their work areas changed: the
    // memo is shown at its own place while the user can reach it there,
    // else on the nearest monitor, without being activated. Showing it
    // elsewhere is not a move: windowRect keeps the own place, and the
    // memo goes back there once a monitor holds it again.
    void FitToMonitors(const std::vector<memo::CMonitor>& monitors);
    // Shown elsewhere because its own place is on no monitor.
    bool Displaced() const { return displaced_; }

    // Pictures and the transparent background.
    // Reads imageFile; on failure the user has been told and false returns.
    bool LoadPicture();
    // Drops the picture (deleting a picture file nothing else names).
    void RemovePicture();
    void SetTransparent(bool on);
    const CGdiDib& Picture() const { return picture_; }
    memo::CExtent PictureSize() const { return pictureSize_; }
    // The next paint reuses the snapshot of a transparent memo.
    void SkipNextCapture() { skipCapture_ = true; }
    // The small shell icon of linkFile, fetched again.
    void LoadLinkIcon();

    // The memo is on the program's refresh clock (refresh_clock.h) while
    // the text holds a macro, the alarm rings or an alarm is set.
    void UpdateRefreshTimer();
    // One tick of the refresh clock: a due alarm rings, the display text is
    // made again and the memo laid out and repainted inside its frame only
    // when it reads differently; a ringing memo blinks.
    void RefreshTick();
    // The display text made again; when it reads differently the memo is
    // laid out again (true).
    bool RefreshDisplayText();
    // The alarm (memo_ringing).
    bool Ringing() const { return ringing_.On(); }
    // While ringing, every second paint inverts the inside of the memo.
    void SetRinging(bool on);
    // The alarm rings: sound, associated file, shown and in front.
    void StartRinging();
    // "■■ 確認 ■■" and "n分後に再通知".
    void ConfirmAlarm();
    void RemindAgain();

    // Content operations.
    // Appends s on a line of its own (trailing white space of the whole
    // text removed), then lays out, arranges when asked to and saves.
    void AppendText(const std::string& s);
    // An empty path clears the associated file. Saves.
    void SetLinkFile(const std::string& path);
    // The editor hands back an edited copy of the memo's fields.
    void ApplyEdit(const CMemoData& record) override;
    // The memo as the editor sees it.
    IMemoWindow& Window() override { return *this; }
    // After the question (when "DelConfirm" is on) and, with log, the text
    // appended to the log: RemoveMemo. False when the memo stays.
    bool DeleteMemo(bool withLog);
    // Takes the memo out of the program: out of the memo list, the memo file
    // saved without it, its own picture and sound files deleted, the window
    // destroyed. Nothing of the object may be used afterwards but Alive().
    void RemoveMemo();
    // Offers to merge this memo's text into each memo below it in turn.
    void OfferMerge();
    // A copy of the memo with its own picture and sound files.
    void Duplicate();
    void Print();

    // Commands.
    // A memo command, a command of the common part of the menu (passed to
    // the main window) or an address item.
    void RunCommand(int id);
    // The memo commands whose windows are not part of the program yet: the
    // menus gray them, and their keys and clicks do nothing.
    static std::vector<int> UnavailableCommands();
    // The associated file opened, its failure box under the dialog flag.
    void OpenLink();
    // A message box of a memo command, under the dialog-open flag.
    int Ask(const std::string& text, const char* caption, UINT flags);

    // Where the last paint put the icons and check boxes, for mouse hits
    // (client coordinates).
    const CRect& VoiceIconRect() const { return voiceIconRect_; }
    const CRect& LinkIconRect() const { return linkIconRect_; }
    void ClearVoiceIconRect() { voiceIconRect_ = CRect{}; }
    void ClearLinkIconRect() { linkIconRect_ = CRect{}; }
    const memo::CCheckColumn& CheckColumn() const { return checkColumn_; }

protected:
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate(CREATESTRUCTA* cs) override;
    void OnDestroy() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;
    void OnFinalDestroy() override;

private:
    // Held by each handler and by each operation that may destroy the
    // window: the object is deleted only when the last one is gone.
    class CKeepAlive {
    public:
        explicit CKeepAlive(CMemoWnd& memo) : memo_(memo) { ++memo_.keepAlive_; }
        ~CKeepAlive();
        CKeepAlive(const CKeepAlive&) = delete;
        CKeepAlive& operator=(const CKeepAlive&) = delete;

    private:
        CMemoWnd& memo_;
    };

    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);

    // The command table and its handlers.
    using CCommand = void (CMemoWnd::*)(int id);
    static const CCommandTable<CCommand>& Commands();
    void OnDeleteCommand(int id);
    void OnHide(int id);
    void OnRememberPosition(int id);
    void OnPrint(int id);
    void OnDuplicate(int id);
    void OnEdit(int id);
    void OnTextToClipboard(int id);
    void OnTextAddToClipboard(int id);
    void OnTextToFile(int id);
    // AppendMemoText with "OutFile" kept up to date; true when the whole
    // block was written.
    bool AppendToTextFile();
    void OnClipboardToMemo(int id);
    void OnPictureToClipboard(int id);
    void OnRunLink(int id);
    void OnPlayVoice(int id);
    void OnAddress(int id);
    void OnStyleCommand(int id);
    void OnAlarmCommand(int id);
    // Properties and toggles.
    // The property sheet, on the page of command id (32840 to 32844).
    void OnProperties(int id);
    void ApplyProperties(const CMemoProperties& result);
    // The reference-files page's names, as typed; the picture is read
    // again when its name changed.
    void ApplyReferenceFiles(const std::string& imageFile, const std::string& linkFile, const std::string& voiceFile);
    void OnPin(int id);
    void OnTransparent(int id);
    void OnTextEffect(int id);
    void OnShowComment(int id);
    void OnCheckBoxes(int id);
    void OnSizeMode(int id);
    void OnPlacement(int id);
    void OnGroup(int id);
    // Choosing files.
    void OnChoosePicture(int id);
    void OnChooseVoice(int id);
    void OnChooseLink(int id);
    // Recording the memo's voice clip anew.
    void OnRecordVoice(int id);

    // Style commands.
    void CopyStyle();
    void PasteStyle();
    void SaveAsStyle();

    void ShowContextMenu();

    // Keys and mouse.
    bool OnInput(UINT msg, WPARAM wParam, LPARAM lParam);
    CMemoInputState InputState();
    // A left button press at a screen point: true when an icon or a check
    // box took it, false to go on as a press elsewhere.
    bool OnLeftDown(CPoint screen);
    void Perform(const CMemoAction& action);
    void ToggleCheckBox(int32_t row);

    // Copies the picture and voice files the memo owns for its copy, listed
    // in made; false, with none left behind and the user told, when one
    // could not be copied.
    bool CopyOwnedFiles(CMemoData& copy, std::vector<std::string>& made);
    // The picture shown without the file it was made from.
    void ForgetPictureImage();
    // A picture file just named that could not be read: the memo goes on
    // without a picture, and the file stays where it is.
    void DropUnreadPicture();
    // The memo shows the picture at path, or none when it cannot be read (a
    // file the program made for it is then deleted), and is saved. False
    // when the memo went meanwhile.
    bool ShowNewPicture(const std::string& path, bool made);

    // The move and size loop, and position changes.
    LRESULT OnNcHitTest(LPARAM lParam);
    void OnEnterSizeMove();
    void OnSizing(WPARAM side, RECT* proposed);
    void OnExitSizeMove();
    void OnMoved();
    void OnWindowPosChanging(WINDOWPOS* pos);
    void OnActivated();
    void SetWindowRect(const CRect& r, UINT flags);
    // Where the memo belongs: the window's rectangle, or, while it is
    // shown elsewhere, windowRect's corner at the window's size.
    CRect OwnPlace() const;
    // windowRect made the memo's own place, once a change of the program's
    // or the user's is done: a move of the system's (a monitor taken away)
    // must not become the memo's place before the memo has seen it.
    void RecordPlace() {
        if (Handle()) data_.windowRect = OwnPlace();
    }
    // In the move loop, or parked away for a snapshot: paints take no
    // snapshot and moves are not the user's.
    bool InMoveLoop() const { return moveLoop_.Running() || awayForSnapshot_; }

    // Painting.
    bool OnEraseBackground(HDC dc);
    void OnFocusChanged();
    // The display text made again from the text, showComment, nextAlarm,
    // the clock and the settings; true when it reads differently now.
    bool MakeDisplayText();
    // checkMarks fitted to the rows the display text takes in the window
    // now, whenever the text or the layout changed. It is done once the
    // handler that changed them has returned: what that handler saves
    // holds the marks as the user left them.
    void FitCheckMarksSoon();
    void FitCheckMarks();
    // The snapshot alone, for the paint that is already under way.
    void TakeSnapshot();
    void WaitForRepaints(const CRect& area);
    CMemoArt Art() const;
    // A repaint from the program itself erases first, except where the
    // picture or the snapshot covers the background anyway.
    bool ErasesOnRepaint() const;
    void Invalidate(const CRect& r, bool erase);

    IMemoHost& host_;
    CMemoData data_;
    std::string displayText_;  // made from data_, the clock and the settings
    EPictureHold pictureHoldRule_ = EPictureHold::none;
    CPictureHold pictureHold_;
    mutable CMemoData stored_;  // StoredRecord's copy while a picture is held

    // Made from the record.
    CDrawingObjects::CBrushRef brush_;  // shared with the memos of its colour
    CDrawingObjects::CFontRef font_;    // and of its font
    CIconHandle linkIcon_;
    CGdiDib picture_;
    memo::CExtent pictureSize_{1, 1};

    // The parts.
    CMemoMoveLoop moveLoop_;
    CMemoRinging ringing_;
    CMemoContextMenu contextMenu_;
    CMemoDrops drops_;

    // Shown away from windowRect, which is on no monitor now.
    bool displaced_ = false;

    // The snapshot of a transparent memo and the z-order.
    bool awayForSnapshot_ = false;
    bool skipCapture_ = false;
    unsigned snapshotCount_ = 0;
    bool zOrderPass_ = false;

    // What the last paint drew where.
    CRect voiceIconRect_;
    CRect linkIconRect_;
    memo::CCheckColumn checkColumn_;

    bool fitPending_ = false;

    int keepAlive_ = 0;
    bool deletePending_ = false;
};
