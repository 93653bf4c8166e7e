// Conversion macros in memo texts and style templates: "{{" body "}}"
// replaced by a countdown ("ALM" or a date body) or a filled date format.
// Every delimiter search is double-byte aware. Expansion always ends: the
// passes beyond the macros the text starts with, and the growth of the
// text, are bounded; past the bound the rest stays as it is.
#pragma once

#include <cstddef>
#include <string>

#include "base/datetime.h"

class CSettings;
class IClock;

namespace macros {
// A date-format result is cut to this many bytes.
const size_t kMaxFormatBytes = 128;
// Passes allowed beyond the number of "{{" in the text.
const int kExtraPasses = 16;
// Bytes the text may grow by in one expansion.
const size_t kMaxGrowth = 16384;
}  // namespace macros

// The text as displayed when showComment is false: cut before the first
// comment mark, with the white space before it removed. Unchanged when the
// mark does not occur.
std::string CutAtCommentMark(const std::string& text, const std::string& commentMark);

// Expands every macro of text into result; true when at least one was
// expanded. Each macro is filled with the clock's time read afresh.
bool ExpandText(const std::string& text, bool showComment, const CDateTime& alarmMoment, const IClock& clock,
                const CSettings& settings, std::string& result);

// True when text (after the comment cut when showComment is false) holds
// at least one macro.
bool ContainsMacro(const std::string& text, bool showComment, const CSettings& settings);

// One body, without its braces.
std::string ExpandMacro(const std::string& body, const CDateTime& reference, const CDateTime& alarmMoment,
                        const CSettings& settings);
