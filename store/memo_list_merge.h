// The memo lists of two PCs merged (list_merge.h): a memo's place is its
// window rectangle, the rest of its record is what it shows; a memo changed
// in other ways is known by its top-left corner, which a change of its text
// or look leaves alone. Theirs version of a memo changed on both sides
// stands a little below and to the right of ours when it would cover it.
#pragma once

#include <vector>

#include "records/memo_record.h"
#include "store/list_merge.h"

CMergeKeys MemoMergeKeys(const CMemoData& memo);
std::vector<CMergeKeys> MemoMergeKeys(const std::vector<const CMemoData*>& memos);
std::vector<CMergeKeys> MemoMergeKeys(const std::vector<CMemoData>& memos);

// How far theirs version of a memo changed on both sides is moved from ours.
constexpr int32_t kBesideOffset = 24;

struct CMemoListMerge {
    std::vector<CMemoData> memos;  // in memo-file order
    CMergeCounts counts;
};

// oursOrigins: per memo of ours, its record in base, or kNoRecord.
CMemoListMerge MergeMemoLists(const std::vector<CMergeKeys>& base, const std::vector<const CMemoData*>& ours,
                              const std::vector<size_t>& oursOrigins, const std::vector<CMemoData>& theirs);
