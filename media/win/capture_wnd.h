// The screen capture: a snapshot of the whole virtual screen (every
// monitor), taken when the capture starts and shown in a top-most window of
// its own that covers it, with a cross cursor. The user drags a rectangle
// on the snapshot while a tip tells the position or the size; on release
// the rectangle of the snapshot becomes a 24-bit picture on the clipboard,
// and the program makes a picture memo of it. Escape or the right button
// ends the capture without one. The window deletes itself when it is gone.
#pragma once

#include <windows.h>

#include <memory>

#include "framework/dialog_open.h"
#include "media/dib.h"

// What the capture needs of the program.
class ICaptureHost {
public:
    virtual ~ICaptureHost() = default;
    // Raised while the capture window exists.
    virtual CDialogOpenFlag& DialogOpen() = 0;
    // The capture's owner, which also owns its messages.
    virtual HWND MainWindow() = 0;
    // Replaces the clipboard's contents by the picture; false when the
    // clipboard could not be taken.
    virtual bool PutOnClipboard(const CDib& picture) = 0;
    // Asks for a memo of the clipboard's picture, made once the capture
    // has ended.
    virtual void NewMemoFromClipboard() = 0;
};

// Starts a capture, which keeps the host until it ends. False when it could
// not start: the user has been told and the dialog-open flag is down again.
bool StartScreenCapture(HINSTANCE instance, std::unique_ptr<ICaptureHost> host);
