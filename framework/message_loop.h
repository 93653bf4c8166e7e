// The program's one way of taking messages off the queue. Messages are
// taken and handed on in Unicode, so that a character typed, sent by
// another program or composed by an input method reaches a Unicode window
// (the editor's text view) whole; the program's ANSI windows (its dialogs
// and the memo windows) still get CP932 bytes, as the system hands a
// Unicode message to an ANSI window: a double-byte character as its lead
// byte, then its trail byte.
#pragma once

#include <windows.h>

#include <functional>

// Hands one message taken off the queue on: a frame's accelerators and
// its dialog bars first, then translation and dispatch.
void HandleMessage(MSG& msg);

// Besides messages, the loop may wait for one object: while handle() gives
// one, the loop wakes when it is signaled and calls signaled (once a
// signaled object has been taken care of, it must be reset or no longer
// given, or the loop would never wait).
struct CLoopWake {
    std::function<HANDLE()> handle;
    std::function<void()> signaled;
};

// Runs until WM_QUIT. afterEach runs after each message handled; when no
// message waits and a frame is open, the frames get their idle turn.
void RunMessageLoop(const std::function<void()>& afterEach, const CLoopWake& wake = CLoopWake());

// Handles every message waiting now, as the loop does.
void HandleWaitingMessages();
