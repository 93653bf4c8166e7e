// The input-assist bar of the memo editor: a month calendar whose day
// clicks insert the date (with a countdown macro, or the memo's alarm set to
// that day), and a list of ready-made strings read from "Tacknote.txt".
// It is a child dialog made from template 140; the editor places it on its
// right side and sizes its own text view around it.
//
// The bar reaches the editor only through IInputAssistTarget. It handles
// its calendar's day clicks itself (the cells post TNM_CALENDAR_CLICK to
// the bar) and shows its prompts through ShowPrompt while the mouse is over
// its controls. It is a control-parent dialog (DS_CONTROL): a frame that
// wants Tab to reach its controls passes its messages to IsDialogMessage.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

class CMemoData;
class CSettings;
class IClock;

// What the bar needs from the editor it sits in.
class IInputAssistTarget {
public:
    // text (CP932, CR LF line breaks) in place of the text view's
    // selection, as one undoable change; the text view then has the focus.
    virtual void InsertText(const std::string& text) = 0;
    // Gives the focus back to the text view.
    virtual void FocusText() = 0;
    // The record being written; a synchronised day click sets its alarm.
    virtual CMemoData& WorkingRecord() = 0;
    // The status bar's message pane shows string resource id, or the idle
    // prompt for 0 (the mouse left the bar's controls).
    virtual void ShowPrompt(UINT stringId) = 0;

protected:
    ~IInputAssistTarget() = default;
};

struct CInputAssistContext {
    HINSTANCE instance = nullptr;
    const CSettings* settings = nullptr;  // "Calendar" date format
    const IClock* clock = nullptr;        // the month shown first
    std::string dataFolder;               // with its trailing backslash
};

class CInputAssistBar {
public:
    CInputAssistBar();
    ~CInputAssistBar();
    CInputAssistBar(const CInputAssistBar&) = delete;
    CInputAssistBar& operator=(const CInputAssistBar&) = delete;

    // Creates the bar as a hidden child of parent, builds the calendar on
    // the current month and loads the string list. False when the window
    // could not be made.
    bool Create(HWND parent, const CInputAssistContext& context, IInputAssistTarget& target);
    HWND Handle() const;
    // The bar's size in pixels, from its template.
    SIZE Size() const;

private:
    class CImpl;
    std::unique_ptr<CImpl> impl_;
};
