// The memo's paint in its fixed order: picture, text with its check boxes,
// icon column, pin mark, frame, active dot, blink. PlanPaint decides what
// goes where; PaintMemo draws it on a canvas.
#pragma once

#include <cstdint>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "memowindow/canvas.h"
#include "memowindow/check_rows.h"
#include "memowindow/frames.h"
#include "records/memo_record.h"

namespace memo {

struct CPaintState {
    CRect client;  // (0, 0, width, height)
    bool inMoveLoop = false;
    bool skipCapture = false;
    bool focused = false;  // the memo is the foreground window
    bool ringing = false;
    bool blinkPhase = false;
    CDisplayScale scale;  // of the display the memo is on
};

struct CPaintPlan {
    bool capture = false;      // take a new background snapshot before drawing
    bool skipCapture = false;  // the skip-capture flag after this paint
    bool picture = false;
    CRect pictureRect;
    CRect textRect;
    // An icon is drawn at the top-left of its hit rectangle. One not drawn
    // keeps the hit rectangle the window had.
    bool voiceIcon = false;
    CRect voiceRect;
    bool linkIcon = false;
    CRect linkRect;
    bool pinMark = false;
    CRect pinRect;
    CRect frameRect;
    int32_t frameKind = 0;
    bool activeDot = false;
    CRect dotBox;
    bool invert = false;
    CRect invertRect;
    bool blinkPhase = false;  // the blink phase after this paint
    CDisplayScale scale;      // what the text, its boxes and the frame are drawn at
};

CPaintPlan PlanPaint(const CMemoData& memo, const CPaintState& state);

// memo.checkMarks with one state per row of shown, the memo's text as it
// shows it, laid out in the client rectangle (see PlanCheckRows); the
// window keeps its marks so whenever the text or the layout changes, and
// the paint only reads them.
std::string FittedCheckMarks(const ITextMeasure& measure, const CMemoData& memo, const std::string& shown,
                             const CRect& client, const CDisplayScale& scale = CDisplayScale());

// Draws the plan with shown and memo.checkMarks as they are; returns the
// check-box column for clicks.
CCheckColumn PaintMemo(ICanvas& canvas, const CPaintPlan& plan, const CMemoData& memo, const std::string& shown,
                       const CSystemColors& sys);

// The 3 x 3 pin mark: light grey, white top-left, grey bottom-right.
void DrawPinMark(ICanvas& canvas, const CRect& r, const CDisplayScale& scale = CDisplayScale());

}  // namespace memo
