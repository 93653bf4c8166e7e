// The memo editor seen from outside: its window and its text view, the
// text and the selection they hold, and real key presses into it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kit {

// The editor windows of the process.
std::vector<HWND> EditorWindows(DWORD processId);
// The one editor window of the process, waited for; null when none came.
HWND WaitForEditor(DWORD processId);
// The editor's text view (id 59648).
HWND EditorView(HWND editor);
// The text the view (or any edit control) holds, as the control keeps it.
std::wstring ViewText(HWND view);
// The selection, in UTF-16 units.
void ViewSelection(HWND view, DWORD& start, DWORD& end);

// The editor is in front with its text view focused: keys go there.
bool HasKeys(HWND editor);
// Brings the editor to the front with its text view focused, as a click
// on it would, and waits until the keys go there.
bool FocusEditor(HWND editor);
// Key presses through the system's input, into whatever has the focus:
// the characters of text (letters, digits, blanks, CR for Enter), and one
// key with modifiers held around it.
void TypeKeys(const std::string& text);
void PressKeys(std::initializer_list<WORD> modifiers, WORD key);

}  // namespace kit
