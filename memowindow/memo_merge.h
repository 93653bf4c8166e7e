// Merging a memo dragged with Ctrl into a memo below it: which memos are
// asked about, in which order, and the question shown for each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/geometry.h"

struct CMergeCandidate {
    bool textEmpty = true;  // the stored text
    bool visible = false;
    CRect windowRect;
};

// The memos to ask about, in list order: every other visible memo with
// text whose window overlaps the dragged one's. None when the dragged memo
// has no text or is not in the list.
std::vector<size_t> MergeTargets(const std::vector<CMergeCandidate>& memos, size_t dragged);

// Up to five lines of the display text, each after a CR, then CR and
// "（省略）" when more lines follow.
std::string MergePreview(const std::string& displayText);

// "このメモに合成しますか？" with the preview below it.
std::string MergeQuestion(const std::string& displayText);
