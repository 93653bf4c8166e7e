// How the memo windows follow a memo list read anew from the memo file
// (another PC saved it): a memo whose stored record is unchanged keeps its
// window untouched, one that only moved is moved, every other record gets
// a window made anew, and the windows no record claims go. Records have
// no identity, so they are matched by what the memo file stores of them.
#pragma once

#include <cstddef>
#include <vector>

#include "base/geometry.h"
#include "records/memo_record.h"

struct CReloadStep {
    enum class EKind { keep, move, create };
    EKind kind = EKind::create;
    size_t shown = 0;  // keep, move: the window's place in the shown list
};

struct CReloadPlan {
    std::vector<CReloadStep> steps;  // one per record read, in its order
    std::vector<size_t> removed;     // places in the shown list, ascending
};

// shown: the records of the memo windows, each rectangle the window's.
CReloadPlan PlanReload(const std::vector<const CMemoData*>& shown, const std::vector<CMemoData>& read);
