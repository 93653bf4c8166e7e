// One memo on the desktop: a borderless popup window that carries the memo
// record. The window owns its record and everything made from it (brush,
// font, picture, icon) and deletes itself when the window is gone.
//
// The window turns messages into calls on the memo core (hit test, snap,
// relayout, paint plan) and draws what it returns. Its handlers live in
// one file per concern: memo_wnd.cpp (creation, state, dispatch),
// memo_geometry.cpp (hit test, move and size loop, relayout, placement),
// memo_paint_win.cpp (painting), memo_picture.cpp (pictures and the
// transparent background), memo_refresh.cpp (the refresh timer).
#pragma once

#include <windows.h>

#include <string>

#include "framework/handles.h"
#include "framework/window.h"
#include "media/win/gdi_dib.h"
#include "memowindow/canvas.h"
#include "memowindow/check_rows.h"
#include "memowindow/hit_test.h"
#include "records/memo_record.h"

class CTacknoteApp;
struct CMemoArt;

class CMemoWnd : public CWindow {
public:
    CMemoWnd(CTacknoteApp& app, const CMemoData& record);
    ~CMemoWnd() override;

    // Creates the window at the record's rectangle, owned by the main
    // window, visible when the display group shows its group.
    bool CreateMemo(HWND owner);

    CMemoData& Data() { return data_; }
    const CMemoData& Data() const { return data_; }

    // The record's rectangle from the live window, before a save.
    void SyncWindowRect();
    CRect WindowRect() const;
    bool IsShown() const { return Handle() && ::IsWindowVisible(Handle()); }
    void Show(bool show);
    // Moves the window, keeping its size and z-order, through the memo's
    // own handling of position changes.
    void MoveTo(CPoint topLeft);

    // Brush and font made again from backColor and font.
    void RebuildBrushAndFont();
    HFONT Font() const { return font_.Get(); }

    // displayText computed afresh from text, showComment and nextAlarm.
    const std::string& UpdateDisplayText();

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
    void CaptureBackground();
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
    bool OnPaint() override;
    bool OnTimer(UINT_PTR id) override;
    void OnFinalDestroy() override;

private:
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

    CTacknoteApp& app_;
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
};
