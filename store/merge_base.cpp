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

// Whether theirs was built on after rather than on before. Records after
// holds that before did not (added, or changed into) say so when theirs
// holds them too; records before held that after did not (deleted, or
// changed away) say not when theirs still holds them. A theirs that holds
// neither has deleted what after changed, and was built on after; or it
// lacks only what after added, which is then kept: a memo made here is
// never lost to a file that came before it.
bool BuiltOn(const CCounts& before, const CCounts& after, const CCounts& theirs) {
    for (const auto& [key, n] : after)
        if (n > CountOf(before, key) && CountOf(theirs, key) > CountOf(before, key)) return true;
    bool removed = false;
    for (const auto& [key, n] : before) {
        if (CountOf(after, key) >= n) continue;
        if (CountOf(theirs, key) > CountOf(after, key)) return false;
        removed = true;
    }
    return removed;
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
        if (BuiltOn(before, after, counted)) return versions_[i];
        after = std::move(before);
    }
    return versions_.front();
}
