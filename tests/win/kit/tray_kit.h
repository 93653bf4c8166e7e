// The notification area as another program sees it. With no tray manager
// on the display, Wine shows the icons in a small tray window of its own,
// one child window per icon, and its tooltips answer WM_GETTEXT while
// they are up; the pointer hovering over an icon brings its tooltip up.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kit {

// The visible icon windows of Wine's own tray window.
std::vector<HWND> TrayIconWindows();

// Hovers the pointer over the icon window and returns the tooltip text the
// shell shows for it; empty when none comes up.
std::string TrayIconTooltip(HWND iconWindow);

// Whether the icon window shows the picture of the icon resource iconId of
// the program file exe, drawn at 16 x 16: every opaque pixel of it, at
// one place inside the window.
bool TrayIconShows(HWND iconWindow, const std::string& exe, int iconId);

// The shell holds an entry of owner with this id (a modify that changes
// nothing succeeds only then).
bool TrayEntryExists(HWND owner, UINT id);
// Takes the entry out, as a restarting shell forgets its icons.
bool DeleteTrayEntry(HWND owner, UINT id);

// Waits until a tooltip or balloon of the shell shows text (all of it,
// or its start as far as the shell shows it).
bool WaitForShellTip(const std::string& text);

// The window of the one icon whose tooltip begins with prefix, waited for;
// null when there is none or more than one.
HWND FindTrayIcon(const std::string& tooltipPrefix);

}  // namespace kit
