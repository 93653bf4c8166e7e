// Edits whose length limit counts CP932 bytes, as the program stores the
// text: a double-byte character counts two. The control's own limit counts
// characters, so the edit is watched instead: typing, pasting and input
// method results that would pass the limit keep only what fits.
#pragma once

#include <windows.h>

// Sets or changes the limit of an edit (or of a combo box's edit).
void LimitEditBytes(HWND edit, int maxBytes);
