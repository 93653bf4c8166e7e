// Three versions of one list of records that have no identity of their
// own: the base (the list as this program last read or saved it), ours
// (the list as it is here now) and theirs (the list another PC saved since,
// built on the same base). The merge says what the list is to hold; it
// sees a record only through its keys, so memos and styles merge alike.
//
// Theirs is matched to the base by what is stored: the same bytes, then the
// same bytes apart from the place (a memo moved or resized), then the same
// pairing key (a memo's corner, a style's name) for a record changed in
// other ways. Ours is matched the same way, except where the caller knows
// which base record one of ours came from.
//
// The rules, for each base record:
//   - changed on one side only (the place counts as a change): that side's;
//   - the place changed on one side and the rest on the other: one record
//     with both; the place changed on both: ours;
//   - deleted on one side, untouched on the other: deleted;
//   - the rest changed on both sides differently, or changed on one side
//     and deleted on the other: every changed version, ours first and
//     theirs beside it; a conflict costs a duplicate, never a lost word.
// Records added on either side are all kept: theirs in their order, ours
// after.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct CMergeKeys {
    std::string whole;    // every stored byte
    std::string rest;     // every stored byte but the place
    std::string place;    // the place alone; empty for records without one
    std::string pairing;  // what a record changed in other ways keeps
};

constexpr size_t kNoRecord = static_cast<size_t>(-1);

struct CMergeInput {
    std::vector<CMergeKeys> base, ours, theirs;
    // Per record of ours, the base record it came from, or kNoRecord where
    // that is not known (it is then matched by its keys; a record matched
    // to none was added here). Empty: none is known.
    std::vector<size_t> oursOrigins;
    // Whether a changed record is paired only with a base record that
    // stood between the same unchanged neighbours (memos, whose lists are
    // not reordered by hand), or anywhere (styles, whose order the user
    // changes and whose names tell them apart).
    bool pairNearby = true;
};

enum class EMergeSide { ours, theirs };

// One record of the merged list: a record of one side, possibly with the
// place of the other side's record.
struct CMergedRecord {
    EMergeSide side = EMergeSide::ours;
    size_t index = 0;
    size_t placeFrom = kNoRecord;  // a record of the other side whose place it takes
    // Theirs version of a record changed on both sides: the index of ours
    // version, beside which it is to be put.
    size_t besideOurs = kNoRecord;
    // The base record it stands for; kNoRecord for one added on either side.
    size_t base = kNoRecord;

    bool operator==(const CMergedRecord& o) const {
        return side == o.side && index == o.index && placeFrom == o.placeFrom && besideOurs == o.besideOurs &&
               base == o.base;
    }
};

// What came in from theirs, for the user.
struct CMergeCounts {
    int added = 0;      // records theirs added
    int changed = 0;    // changes of theirs taken over
    int deleted = 0;    // deletions of theirs taken over
    int conflicts = 0;  // records changed on both sides, or changed on one and deleted on the other

    bool Any() const { return added + changed + deleted + conflicts > 0; }
};

struct CMergeResult {
    std::vector<CMergedRecord> records;
    CMergeCounts counts;
};

CMergeResult MergeLists(const CMergeInput& input);
