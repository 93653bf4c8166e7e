// A memo as the store's commands see it: its record and its window on the
// desktop. The memo window implements it; arranging, the group commands,
// the summaries and the creation of memos know nothing else of a memo, and
// a memo window knows the other memos of the list by it too.
#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "records/memo_record.h"

class IMemoWindow {
public:
    virtual CMemoData& Data() = 0;
    virtual const CMemoData& Data() const = 0;
    // Tells the memos apart across calls: unlike an object's address, it is
    // not given to the next memo at once when this one goes.
    virtual uint64_t Key() const = 0;

    // The window's rectangle on the screen.
    virtual CRect WindowRect() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Show(bool show) = 0;
    // Moves the window, keeping its size and its place in the z-order; the
    // new place is the memo's own, wherever it was shown before.
    virtual void MoveTo(CPoint topLeft) = 0;
    // Raised to the top of the z-order, and activated.
    virtual void BringToTop() = 0;
    // Takes the keyboard focus, and with it the activation.
    virtual void Focus() = 0;
    // The whole window drawn again.
    virtual void Redraw() = 0;
    // What is under the window changed: a transparent memo takes a new
    // snapshot of the desktop.
    virtual void CaptureBackground() = 0;
    // Drawn again at once over the snapshot it has: a memo above it is
    // taking a snapshot of its own.
    virtual void RepaintNow() = 0;

    // s appended to the text on a line of its own (a paste, a drop or a
    // merge); the memo is laid out again, arranged as "SortMod" asks and
    // saved.
    virtual void AppendText(const std::string& s) = 0;

    // The text as the memo shows it: its macros filled and its comment cut
    // as the memo last made it, whenever its text, the clock or its layout
    // changed.
    virtual const std::string& DisplayText() const = 0;

protected:
    ~IMemoWindow() = default;
};
