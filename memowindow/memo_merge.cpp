/*
 * Picks merge candidates by window overlap and builds the question text for one memo.
 * MergeQuestion puts the result of MergePreview into its message, and no state is kept between
 * calls.
 */
#include "memowindow/memo_merge.h"

#include "base/text_format.h"
#include "memowindow/text_lines.h"

namespace {

const size_t kPreviewLines = 5;

}  // namespace

std::vector<size_t> MergeTargets(const std::vector<CMergeCandidate>& memos, size_t dragged) {
    std::vector<size_t> targets;
    // The bounds test must come first, since the second test already reads memos[dragged].
    if (dragged >= memos.size() || memos[dragged].textEmpty) return targets;
    const CRect& rect = memos[dragged].windowRect;
    for (size_t i = 0; i < memos.size(); ++i) {
        const CMergeCandidate& memo = memos[i];
        if (i != dragged && !memo.textEmpty && memo.visible && memo.windowRect.Intersects(rect)) targets.push_back(i);
    }
    return targets;
}

std::string MergePreview(const std::string& displayText) {
    const std::vector<std::string> lines = SplitAtLineBreaks(displayText);
    std::string preview;
    for (size_t i = 0; i < lines.size() && i < kPreviewLines; ++i) preview += "\r" + lines[i];
    // Five lines add no marker; with six, 6 > 5 adds it after the fifth.
    if (lines.size() > kPreviewLines) preview += "\r（省略）";
    return preview;
}

std::string MergeQuestion(const std::string& displayText) {
    return FormatPercent1("このメモに合成しますか？\n\n%1", MergePreview(displayText));
}
