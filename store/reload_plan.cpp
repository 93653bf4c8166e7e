#include "store/reload_plan.h"

#include <map>
#include <string>

#include "records/record_list.h"

namespace {

std::string StoredBytes(const CMemoData& record) {
    CMemoryStream out;
    WriteRecordList(out, std::vector<const CMemoData*>{&record});
    return out.Bytes();
}

// The stored bytes with the rectangle moved to the origin: equal for a
// record and its moved copy.
std::string BytesWherever(const CMemoData& record) {
    CMemoData atOrigin = record;
    const CRect& r = record.windowRect;
    atOrigin.windowRect = CRect{0, 0, r.right - r.left, r.bottom - r.top};
    return StoredBytes(atOrigin);
}

// Windows by key, each list in shown order; a window is taken once.
class CWindowsByKey {
public:
    void Add(std::string key, size_t shown) { windows_[std::move(key)].push_back(shown); }
    bool Take(const std::string& key, const std::vector<bool>& taken, size_t& shown) const {
        auto found = windows_.find(key);
        if (found == windows_.end()) return false;
        for (size_t candidate : found->second) {
            if (taken[candidate]) continue;
            shown = candidate;
            return true;
        }
        return false;
    }

private:
    std::map<std::string, std::vector<size_t>> windows_;
};

}  // namespace

CReloadPlan PlanReload(const std::vector<const CMemoData*>& shown, const std::vector<CMemoData>& read) {
    CWindowsByKey exact, moved;
    for (size_t i = 0; i < shown.size(); ++i) {
        exact.Add(StoredBytes(*shown[i]), i);
        moved.Add(BytesWherever(*shown[i]), i);
    }
    std::vector<bool> taken(shown.size(), false);
    CReloadPlan plan;
    plan.steps.resize(read.size());
    // Unchanged memos first, so that a moved twin never takes their window.
    for (size_t i = 0; i < read.size(); ++i) {
        size_t window = 0;
        if (!exact.Take(StoredBytes(read[i]), taken, window)) continue;
        plan.steps[i] = CReloadStep{CReloadStep::EKind::keep, window};
        taken[window] = true;
    }
    for (size_t i = 0; i < read.size(); ++i) {
        if (plan.steps[i].kind == CReloadStep::EKind::keep) continue;
        size_t window = 0;
        if (!moved.Take(BytesWherever(read[i]), taken, window)) continue;
        plan.steps[i] = CReloadStep{CReloadStep::EKind::move, window};
        taken[window] = true;
    }
    for (size_t i = 0; i < shown.size(); ++i)
        if (!taken[i]) plan.removed.push_back(i);
    return plan;
}
