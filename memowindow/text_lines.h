// Memo text cut into lines. CR LF, a lone CR and a lone LF each end a line
// (texts dropped or pasted from other programs bring any of them); a break
// at the very end does not start another, empty, line.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> SplitAtLineBreaks(const std::string& text);
