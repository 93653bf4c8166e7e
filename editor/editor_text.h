// The text the editor shows and the byte-level steps it takes on it: where
// the caret starts, and what the half-width mapping leaves to be done.
// Every search steps over double-byte characters whole, so the trail byte
// of a character ("ア@" has none) is never taken for a mark.
#pragma once

#include <cstddef>
#include <string>

// CP932 text and the caret in it, as a byte offset on a character boundary.
struct CEditorText {
    std::string text;
    size_t caret = 0;
};

// The caret marker of style templates.
inline constexpr char kCaretMarker = '@';

// A template's text as a new memo starts: the first caret marker taken
// out and the caret where it stood, or at the start without one.
CEditorText TakeCaretMarker(const std::string& text);

// An existing memo's text as the editor shows it: with a line end after
// it, so the user can go on writing below, and the caret at the start.
// A save trims it off again.
CEditorText ExistingMemoText(const std::string& text);

// The full-width quotation mark and apostrophe, which the platform's
// half-width mapping may leave alone, as their single bytes: their IBM
// codes FA 57 and FA 56, and the NEC codes EE FC and EE FB of the same
// characters.
std::string HalfWidthQuotes(const std::string& text);
