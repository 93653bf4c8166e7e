// Memos of the memo file whose windows could not be made at the start (the
// system refused one more window, say). They are not on the desktop, but
// they are not gone: each record goes back into the memo file unchanged,
// in its place among the others, and still counts as a user of the
// picture and sound files it names.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "records/memo_record.h"

class CUnshownMemos {
public:
    // A shown memo of the memo list; null stands for the head of the list.
    using CKey = const void*;

    // record stood in the memo file right after the shown memo after.
    void Keep(const CMemoData& record, CKey after) { kept_.emplace_back(after, record); }
    // The shown memo gone leaves the list; what came after it now comes
    // after before, the shown memo that preceded it.
    void Forget(CKey gone, CKey before);

    size_t Count() const { return kept_.size(); }
    std::vector<const CMemoData*> Records() const;
    // The records of the shown memos (keys and records alike in list order)
    // with the unshown ones in their places; one whose shown memo is not
    // among keys comes last.
    std::vector<const CMemoData*> InFileOrder(const std::vector<CKey>& keys,
                                              const std::vector<const CMemoData*>& shown) const;

private:
    std::vector<std::pair<CKey, CMemoData>> kept_;  // in memo-file order
};
