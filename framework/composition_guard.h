// Text boxes that take an input method's conversions one after another.
// Under Wine the clearing of a composition the user has just confirmed
// now and then comes after the composition ended (an empty composition
// string, then its end once more); an edit control takes it for a new
// composition and puts the caret back where the confirmed one began, so
// the next word lands in front of the one before. A guarded edit gets the
// composition messages only between a composition's start and its end,
// and every result whenever it comes.
#pragma once

#include <windows.h>

// Guards an edit control (anything else is left as it is), once.
void GuardCompositions(HWND edit);
