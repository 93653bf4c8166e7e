/*
 * Merges two memo lists by turning each memo into comparable strings, letting MergeLists decide on
 * those, and building the resulting memos from its answer. The answer holds indexes into ours and
 * theirs, so both lists must stay unchanged until the records are copied out. The copies alone get
 * a new rectangle; the inputs are left as they were.
 */
#include "store/memo_list_merge.h"

#include <cstdlib>

#include "records/record_list.h"

namespace {

std::string StoredBytes(const CMemoData& memo) {
    CMemoryStream out;
    WriteRecordList(out, std::vector<const CMemoData*>{&memo});
    return out.Bytes();
}

// The comma after each number keeps neighbours apart: 1, 23 gives "1,23," and 12, 3 gives "12,3,".
std::string Numbers(std::initializer_list<int32_t> values) {
    std::string s;
    for (int32_t v : values) s += std::to_string(v) + ",";
    return s;
}

}  // namespace

CMergeKeys MemoMergeKeys(const CMemoData& memo) {
    CMergeKeys keys;
    keys.whole = StoredBytes(memo);
    CMemoData nowhere = memo;
    // With the rectangle blanked, a memo that was merely moved keeps the same rest key while its
    // whole key changes.
    nowhere.windowRect = CRect{};
    keys.rest = StoredBytes(nowhere);
    const CRect& r = memo.windowRect;
    keys.place = Numbers({r.left, r.top, r.right, r.bottom});
    keys.pairing = Numbers({r.left, r.top});
    return keys;
}

std::vector<CMergeKeys> MemoMergeKeys(const std::vector<const CMemoData*>& memos) {
    std::vector<CMergeKeys> keys;
    keys.reserve(memos.size());
    for (const CMemoData* memo : memos) keys.push_back(MemoMergeKeys(*memo));
    return keys;
}

std::vector<CMergeKeys> MemoMergeKeys(const std::vector<CMemoData>& memos) {
    return MemoMergeKeys(PointersTo(memos));
}

CMemoListMerge MergeMemoLists(const std::vector<CMergeKeys>& base, const std::vector<const CMemoData*>& ours,
                              const std::vector<size_t>& oursOrigins, const std::vector<CMemoData>& theirs) {
    CMergeInput input;
    input.base = base;
    input.ours = MemoMergeKeys(ours);
    input.theirs = MemoMergeKeys(theirs);
    input.oursOrigins = oursOrigins;
    input.pairNearby = true;
    const CMergeResult merged = MergeLists(input);

    auto recordOf = [&](EMergeSide side, size_t i) -> const CMemoData& {
        return side == EMergeSide::ours ? *ours[i] : theirs[i];
    };
    CMemoListMerge result;
    result.counts = merged.counts;
    result.memos.reserve(merged.records.size());
    for (const CMergedRecord& r : merged.records) {
        CMemoData memo = recordOf(r.side, r.index);
        // One side's content can be joined with the other side's place; placeFrom indexes the list
        // opposite to r.side. This comes before the overlap test, which needs the final rectangle.
        if (r.placeFrom != kNoRecord) {
            const EMergeSide other = r.side == EMergeSide::ours ? EMergeSide::theirs : EMergeSide::ours;
            memo.windowRect = recordOf(other, r.placeFrom).windowRect;
        }
        if (r.besideOurs != kNoRecord) {
            const CRect& mine = ours[r.besideOurs]->windowRect;
            CRect& rect = memo.windowRect;
            // Moves theirs when both corners' distances are under the offset, keeping its size.
            // Ours at (100, 100) and theirs at (110, 90, 310, 190) give dx 14 and dy 34, so theirs
            // becomes (124, 124, 324, 224).
            if (std::abs(rect.left - mine.left) < kBesideOffset && std::abs(rect.top - mine.top) < kBesideOffset) {
                const int32_t dx = mine.left + kBesideOffset - rect.left, dy = mine.top + kBesideOffset - rect.top;
                rect = CRect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
            }
        }
        result.memos.push_back(std::move(memo));
    }
    return result;
}
