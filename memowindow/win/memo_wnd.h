// One memo on the desktop: a borderless popup window that carries the memo
// record. The window owns its record and everything made from it (brush,
// font, picture, icon) and deletes itself when the window is gone.
//
// The window turns messages into calls on the memo core (hit test, snap,
// relayout, paint plan) and draws what it returns. Its handlers live in
// one file per concern: memo_wnd.cpp (creation, state, dispatch),
// memo_geometry.cpp (hit test, move and size loop, relayout, placement),
// memo_paint_win.cpp (painting), memo_picture.cpp (pictures and the
// transparent background), memo_refresh.cpp (the refresh timer),
// memo_commands.cpp (the command table), memo_menu_win.cpp (the context
// menus and their state), memo_input_win.cpp (keys, mouse, icons and check
// boxes), memo_properties.cpp (toggles and settings), memo_file_choice.cpp
// (choosing the picture, voice and associated files), memo_voice.cpp
// (recording the voice clip), memo_content.cpp (appending, the editor's
// hand-back, the associated file),
// memo_clipboard.cpp, memo_drop.cpp, memo_print.cpp, memo_delete.cpp,
// memo_duplicate_win.cpp, memo_merge_win.cpp, memo_alarm_win.cpp (ringing,
// confirm, remind) and memo_style_commands.cpp.
//
// Any handler may end in the window's destruction (a delete, a merge, the
// end of the session inside a modal loop). The object then stays until the
// outermost handler has returned; after anything that can remove the memo a
// handler looks at Alive() and returns at once.
#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "framework/handles.h"
#include "framework/window.h"
#include "media/win/gdi_dib.h"
#include "memowindow/canvas.h"
#include "memowindow/check_rows.h"
#include "memowindow/address_finder.h"
#include "memowindow/hit_test.h"
#include "memowindow/memo_input.h"
#include "records/memo_record.h"
#include "store/memo_window.h"

class IMemoHost;
class CMemoDropTarget;
struct CMemoArt;
template <typename THandler>
class CCommandTable;

class CMemoWnd : public CWindow, public IMemoWindow {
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

    CMemoData& Data() override { return data_; }
    const CMemoData& Data() const override { return data_; }
    // The window handle.
    uint64_t Key() const override { return reinterpret_cast<uintptr_t>(Handle()); }
    // The window is there: false once the memo was removed or destroyed
    // (the object may still be finishing a handler).
    bool Alive() const { return Handle() != nullptr; }

    // The record's rectangle from the live window, before a save.
    void SyncWindowRect();
    CRect WindowRect() const override;
    bool IsShown() const override { return Handle() && ::IsWindowVisible(Handle()); }
    void Show(bool show) override;
    // Moves the window, keeping its size and z-order, through the memo's
    // own handling of position changes.
    void MoveTo(CPoint topLeft) override;
    void BringToTop() override;
    void Focus() override;
    void Redraw() override;

    // Brush and font made again from backColor and font.
    void RebuildBrushAndFont();
    HFONT Font() const { return font_.Get(); }

    // displayText computed afresh from text, showComment and nextAlarm.
    const std::string& UpdateDisplayText() override;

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

    // Pictures and the transparent background.
    // Reads imageFile; on failure the user has been told and false returns.
    bool LoadPicture();
    // Drops the picture (deleting a picture file nothing else names).
    void RemovePicture();
    void SetTransparent(bool on);
    // A new snapshot of the desktop under the memo, for transparency, shown
    // by the next paint.
    void CaptureBackground() override;
    const CGdiDib& Picture() const { return picture_; }
    memo::CExtent PictureSize() const { return pictureSize_; }
    // The small shell icon of linkFile, fetched again.
    void LoadLinkIcon();

    // The refresh timer runs while the text holds a macro, the alarm rings
    // or an alarm is set.
    void UpdateRefreshTimer();
    bool Ringing() const { return ringing_; }
    // While ringing, every second paint inverts the inside of the memo.
    void SetRinging(bool on);
    // The next paint reuses the snapshot of a transparent memo.
    void SkipNextCapture() { skipCapture_ = true; }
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
    void ApplyEdit(const CMemoData& record);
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

    // A memo command, a command of the common part of the menu (passed to
    // the main window) or an address item.
    void RunCommand(int id);
    // Takes what was dropped: text, else a file list, else nothing it knows.
    // Called by the drop target; carried out once the drop has returned.
    void Dropped(const std::string& text, const std::vector<std::string>& files);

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
    bool OnTimer(UINT_PTR id) override;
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

    // Commands.
    using CCommand = void (CMemoWnd::*)(int id);
    static const CCommandTable<CCommand>& Commands();
    // The memo commands whose windows are not part of the program yet: the
    // menus gray them, and their keys and clicks do nothing.
    static std::vector<int> UnavailableCommands();
    void OnDeleteCommand(int id);
    void OnHide(int id);
    void OnRememberPosition(int id);
    void OnPrint(int id);
    void OnDuplicate(int id);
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
    // The associated file opened, its failure box under the dialog flag.
    void OpenLink();
    // A message box of a memo command, under the dialog-open flag.
    int Ask(const std::string& text, const char* caption, UINT flags);

    // Style commands.
    void CopyStyle();
    void PasteStyle();
    void SaveAsStyle();

    // Context menus.
    void ShowContextMenu();
    void OnInitMenuPopup(HMENU popup);
    bool IsCommonPopup(HMENU popup) const;
    void FillAddressItems(HMENU popup);

    // Keys and mouse.
    bool OnInput(UINT msg, WPARAM wParam, LPARAM lParam);
    CMemoInputState InputState();
    // A left button press at a screen point: true when an icon or a check
    // box took it, false to go on as a press elsewhere.
    bool OnLeftDown(CPoint screen);
    void Perform(const CMemoAction& action);
    void ToggleCheckBox(int32_t row);

    // Drops, carried out after the drop target has returned.
    void TakeDrops();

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

    // Move and size loop, and position changes.
    LRESULT OnNcHitTest(LPARAM lParam);
    void OnEnterSizeMove();
    void OnMoving(RECT* proposed);
    void OnSizing(WPARAM side, RECT* proposed);
    void OnExitSizeMove();
    void OnMoved();
    void OnWindowPosChanging(WINDOWPOS* pos);
    void OnActivated();
    void SetWindowRect(const CRect& r, UINT flags);
    // Ends the confinement of a move, when there is one.
    void ReleaseCursor();

    // Painting.
    bool OnEraseBackground(HDC dc);
    void OnFocusChanged();
    // The snapshot alone, for the paint that is already under way.
    void TakeSnapshot();
    void WaitForRepaints(const CRect& area);
    CMemoArt Art() const;
    // A repaint from the program itself erases first, except where the
    // picture or the snapshot covers the background anyway.
    bool ErasesOnRepaint() const;
    void Invalidate(const CRect& r, bool erase);

    // The refresh tick's alarm step: a due alarm starts ringing here.
    void RingWhenDue();

    IMemoHost& host_;
    CMemoData data_;
    CBrushHandle brush_;
    CFontHandle font_;
    CIconHandle linkIcon_;

    CGdiDib picture_;
    memo::CExtent pictureSize_{1, 1};

    CPoint lastHit_;  // screen point of the last hit test
    memo::HitArea lastHitArea_ = memo::HitArea::client;
    bool cursorConfined_ = false;
    CPoint grab_;  // cursor less the window's top-left when a move or resize starts
    bool inMoveLoop_ = false;
    bool zOrderPass_ = false;
    bool skipCapture_ = false;
    unsigned snapshotCount_ = 0;
    bool ringing_ = false;
    bool blinkPhase_ = false;

    CRect voiceIconRect_;
    CRect linkIconRect_;
    memo::CCheckColumn checkColumn_;

    int keepAlive_ = 0;
    bool deletePending_ = false;

    // The context menu last shown, kept until the next one: the address
    // items it was given and its common part (the main window's items).
    CMenuHandle menu_;
    bool blinkMenu_ = false;
    std::vector<HMENU> commonPopups_;
    std::vector<CAddressItem> addressItems_;

    CMemoDropTarget* dropTarget_ = nullptr;  // one reference, held while registered
    struct CDrop {
        std::string text;
        std::vector<std::string> files;
    };
    std::deque<CDrop> drops_;
};
