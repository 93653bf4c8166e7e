#include "store/merge_base.h"

#include <map>
#include <string>

namespace {

using CCounts = std::map<std::string, int>;

CCounts Counted(const std::vector<CMergeKeys>& list) {
    CCounts counts;
    for (const CMergeKeys& keys : list) ++counts[keys.whole];
    return counts;
}

int CountOf(const CCounts& counts, const std::string& key) {
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// Whether theirs shows the change from before to after: a record after
// holds that before did not, or, for a save that only deleted, none of
// the records it deleted.
bool Shows(const CCounts& before, const CCounts& after, const CCounts& theirs) {
    bool added = false;
    for (const auto& [key, n] : after) {
        if (n <= CountOf(before, key)) continue;
        added = true;
        if (CountOf(theirs, key) > CountOf(before, key)) return true;
    }
    if (added) return false;
    bool deleted = false;
    for (const auto& [key, n] : before) {
        if (CountOf(after, key) >= n) continue;
        deleted = true;
        if (CountOf(theirs, key) > CountOf(after, key)) return false;
    }
    return deleted;
}

}  // namespace

void CMergeBase::Read(std::vector<CMergeKeys> list) {
    versions_.clear();
    versions_.push_back(std::move(list));
}

void CMergeBase::Saved(std::vector<CMergeKeys> list) {
    versions_.push_back(std::move(list));
    if (versions_.size() > kMaxVersions) versions_.erase(versions_.begin());
}

const std::vector<CMergeKeys>& CMergeBase::For(const std::vector<CMergeKeys>& theirs) const {
    const CCounts counted = Counted(theirs);
    CCounts after = Counted(versions_.back());
    for (size_t i = versions_.size() - 1; i > 0; --i) {
        CCounts before = Counted(versions_[i - 1]);
        if (Shows(before, after, counted)) return versions_[i];
        after = std::move(before);
    }
    return versions_.front();
}
