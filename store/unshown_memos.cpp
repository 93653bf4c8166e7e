/*
 * Keeps unshown records in one list, each tagged with the shown memo it follows, and weaves them
 * back in when the whole file order is needed.
 */
#include "store/unshown_memos.h"

#include <unordered_map>

void CUnshownMemos::Forget(CKey gone, CKey before) {
    // Only the tag changes. With x after A and y after B, forgetting B leaves x and y both after
    // A, still in that order.
    for (auto& kept : kept_)
        if (kept.first == gone) kept.first = before;
}

std::vector<const CMemoData*> CUnshownMemos::Records() const {
    std::vector<const CMemoData*> records;
    records.reserve(kept_.size());
    // The pointers lead into kept_, so a later Keep may invalidate them.
    for (const auto& kept : kept_) records.push_back(&kept.second);
    return records;
}

std::vector<const CMemoData*> CUnshownMemos::InFileOrder(const std::vector<CKey>& keys,
                                                         const std::vector<const CMemoData*>& shown) const {
    std::vector<const CMemoData*> records;
    records.reserve(shown.size() + kept_.size());
    if (kept_.empty()) {
        records = shown;
        return records;
    }
    std::unordered_map<CKey, std::vector<const CMemoData*>> after;
    for (const auto& kept : kept_) after[kept.first].push_back(&kept.second);
    auto follow = [&](CKey key) {
        auto found = after.find(key);
        if (found == after.end()) return;
        records.insert(records.end(), found->second.begin(), found->second.end());
        // Placed groups are erased, so whatever is left in the map at the end belongs to a memo
        // not found among keys.
        after.erase(found);
    };
    // Records tagged null stood before the first shown memo.
    follow(nullptr);
    for (size_t i = 0; i < shown.size() && i < keys.size(); ++i) {
        records.push_back(shown[i]);
        follow(keys[i]);
    }
    // One whose shown memo is not in the list any more (gone without being
    // forgotten) is never dropped: it goes last, in its own order.
    for (const auto& kept : kept_)
        if (after.count(kept.first) != 0) records.push_back(&kept.second);
    return records;
}
