// The input-assist strings: "Tacknote.txt" in the data folder (or, while
// the user has none, the sample "SAMPLE\Sample.txt"), one entry per line.
// An entry shows in the editor's string list and inserts its text; a line
// "text<<<label" shows "* label" and inserts "text". In a text to insert,
// "\n" (backslash, n) stands for a line break.
#pragma once

#include <string>
#include <vector>

#include "store/data_folder.h"

class IFileSystem;

struct CAssistString {
    std::string shown;   // what the list shows
    std::string insert;  // what a choice inserts, escapes not yet replaced
};

// One line without its line end. False for a line that adds nothing: an
// empty one or a comment (starting with "//").
bool ParseAssistLine(const std::string& line, CAssistString& entry);

// Every entry of the file's bytes, in the file's order. Lines end with CR
// LF; a lone LF ends a line too, and the last line needs no end.
std::vector<CAssistString> ParseAssistStrings(const std::string& bytes);

// "\n" replaced by CR LF. A backslash that is the trail byte of a
// double-byte character ("表" is 95 5C) starts no escape.
std::string ExpandLineBreaks(const std::string& text);

// The user's file, else the sample; empty when neither can be opened.
std::vector<CAssistString> LoadAssistStrings(IFileSystem& files, const CDataFolder& data);

// The user's file ready for editing: copied from the sample when it is
// missing, never overwritten. Returns its path, whether or not the copy
// could be made (opening it then reports the failure).
std::string PrepareAssistFile(IFileSystem& files, const CDataFolder& data);
