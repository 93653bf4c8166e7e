/*
 * Pairs the records of both sides with the base records, then walks the order of one side and
 * decides each base record once. The constructor of CMerger does the pairing, ours first, because
 * the pairing of theirs uses its outcome to choose among twins. Run picks the leading order and
 * adds the new records, while Decide appends the outcome for one base record to result_ and keeps
 * the counts. Records travel as indices into the input lists; their content is chosen, not
 * rewritten.
 */
#include "store/list_merge.h"

#include <map>

namespace {

// rest stands for every change beyond the place, also when the place changed with it.
enum class EChange { untouched, placeOnly, rest, deleted };

// How the records of one side stand to the base records.
struct CMatch {
    std::vector<size_t> ofBase;  // per base record: the side's record, or kNoRecord
    std::vector<size_t> toBase;  // per record of the side: its base record, or kNoRecord

    CMatch(size_t baseCount, size_t sideCount) : ofBase(baseCount, kNoRecord), toBase(sideCount, kNoRecord) {}
    // Sets both directions together. Callers link only a pair that is still free on both sides, so
    // a record has at most one partner.
    void Link(size_t side, size_t base) {
        ofBase[base] = side;
        toBase[side] = base;
    }
};

using CKeyOf = std::string CMergeKeys::*;

// Each record not matched yet takes the first free base record with the
// same key; among twins, one the caller prefers first.
void MatchByKey(const std::vector<CMergeKeys>& base, const std::vector<CMergeKeys>& side, CKeyOf key,
                const std::vector<bool>& preferred, CMatch& match) {
    std::map<std::string, std::vector<size_t>> byKey;
    for (size_t b = 0; b < base.size(); ++b)
        if (match.ofBase[b] == kNoRecord) byKey[base[b].*key].push_back(b);
    for (size_t s = 0; s < side.size(); ++s) {
        if (match.toBase[s] != kNoRecord) continue;
        auto found = byKey.find(side[s].*key);
        if (found == byKey.end()) continue;
        size_t chosen = kNoRecord;
        for (size_t b : found->second) {
            // The lists in byKey are not updated, so a base record linked earlier in this loop is
            // still in them and must be passed over.
            if (match.ofBase[b] != kNoRecord) continue;
            if (chosen == kNoRecord) chosen = b;
            // Example: the base holds twins 0 and 1, ours is known to have kept 1, and theirs kept
            // one of them. Theirs takes 1 too, so 0 is deleted on both sides and 1 is kept. Had
            // theirs taken 0, each twin would count as deleted on one side and untouched on the
            // other, and both would vanish.
            if (!preferred.empty() && preferred[b]) {
                chosen = b;
                break;
            }
        }
        if (chosen != kNoRecord) match.Link(s, chosen);
    }
}

// A record changed in other ways than its place keeps its pairing key,
// and (nearby) stands between the neighbours it stood between.
void MatchChanged(const std::vector<CMergeKeys>& base, const std::vector<CMergeKeys>& side, bool nearby,
                  CMatch& match) {
    for (size_t s = 0; s < side.size(); ++s) {
        if (match.toBase[s] != kNoRecord) continue;
        size_t low = 0, high = base.size();
        if (nearby) {
            // The nearest matched records before and after s, including those linked earlier in
            // this loop, bound the search. With neighbours at base 2 and 5 only 3 and 4 are tried.
            // When the neighbours have changed order the range is empty and the record stays
            // unmatched.
            for (size_t p = s; p-- > 0;)
                if (match.toBase[p] != kNoRecord) {
                    low = match.toBase[p] + 1;
                    break;
                }
            for (size_t n = s + 1; n < side.size(); ++n)
                if (match.toBase[n] != kNoRecord) {
                    high = match.toBase[n];
                    break;
                }
        }
        for (size_t b = low; b < high; ++b) {
            if (match.ofBase[b] != kNoRecord || base[b].pairing != side[s].pairing) continue;
            match.Link(s, b);
            break;
        }
    }
}

CMatch MatchSide(const std::vector<CMergeKeys>& base, const std::vector<CMergeKeys>& side,
                 const std::vector<size_t>& origins, bool nearby, const std::vector<bool>& preferred) {
    CMatch match(base.size(), side.size());
    // Known origins go first, so that no key match can claim their base records. An origin that is
    // out of range, as kNoRecord is, or already taken is ignored, and the record is matched by its
    // keys.
    for (size_t s = 0; s < origins.size() && s < side.size(); ++s) {
        const size_t b = origins[s];
        if (b < base.size() && match.ofBase[b] == kNoRecord) match.Link(s, b);
    }
    // The strictest key comes first: a record with the same bytes must not lose its base record to
    // one that shares only the rest.
    MatchByKey(base, side, &CMergeKeys::whole, preferred, match);
    MatchByKey(base, side, &CMergeKeys::rest, preferred, match);
    MatchChanged(base, side, nearby, match);
    return match;
}

EChange ChangeOf(const CMergeKeys& base, const CMergeKeys* now) {
    if (!now) return EChange::deleted;
    if (now->whole == base.whole) return EChange::untouched;
    if (now->rest == base.rest) return EChange::placeOnly;
    return EChange::rest;
}

// The base records of a side, in that side's order, are in base order.
bool KeepsBaseOrder(const CMatch& match) {
    size_t last = 0;
    bool any = false;
    for (size_t b : match.toBase) {
        // Added records say nothing about the order; a side without matched records counts as
        // keeping it.
        if (b == kNoRecord) continue;
        if (any && b < last) return false;
        last = b;
        any = true;
    }
    return true;
}

class CMerger {
public:
    explicit CMerger(const CMergeInput& in)
        : in_(in),
          ours_(MatchSide(in.base, in.ours, in.oursOrigins, in.pairNearby, {})),
          theirs_(MatchSide(in.base, in.theirs, {}, in.pairNearby, Held(ours_))) {}

    CMergeResult Run() {
        std::vector<bool> done(in_.base.size(), false);
        // The walk, its catch-up loop and the final sweep can reach the same base record; done
        // lets only the first of them decide it.
        auto emitBase = [&](size_t b) {
            if (b == kNoRecord || done[b]) return;
            done[b] = true;
            Decide(b);
        };
        // Theirs order, unless only ours changed the order by hand.
        const bool oursOrder = KeepsBaseOrder(theirs_) && !KeepsBaseOrder(ours_);
        const CMatch& leading = oursOrder ? ours_ : theirs_;
        // A record the leading side deleted but the other kept comes before
        // the leading side's next record that came after it.
        size_t before = 0;
        for (size_t i = 0; i < leading.toBase.size(); ++i) {
            const size_t b = leading.toBase[i];
            if (b == kNoRecord) {
                // When theirs leads, its additions keep their spot among the base records;
                // otherwise they follow after all of these.
                if (!oursOrder) AddedByTheirs(i);
                continue;
            }
            // Example: base 0, 1, 2 and a leading side holding 0 and 2. On reaching 2, before
            // passes 0, which is matched, and emits 1, so a version of 1 kept by the other side
            // lands ahead of 2.
            for (; before < b; ++before)
                if (leading.ofBase[before] == kNoRecord) emitBase(before);
            emitBase(b);
        }
        // Deleted on the leading side but kept, changed, on the other.
        for (size_t b = 0; b < in_.base.size(); ++b) emitBase(b);
        if (oursOrder)
            for (size_t t = 0; t < theirs_.toBase.size(); ++t)
                if (theirs_.toBase[t] == kNoRecord) AddedByTheirs(t);
        // Not counted, since the counts tell only what theirs brought in.
        for (size_t o = 0; o < ours_.toBase.size(); ++o)
            if (ours_.toBase[o] == kNoRecord) Take(EMergeSide::ours, o, kNoRecord);
        // Moves the result out, so Run is good for one call.
        return std::move(result_);
    }

private:
    static std::vector<bool> Held(const CMatch& match) {
        std::vector<bool> held(match.ofBase.size());
        for (size_t b = 0; b < held.size(); ++b) held[b] = match.ofBase[b] != kNoRecord;
        return held;
    }

    void AddedByTheirs(size_t t) {
        ++result_.counts.added;
        Take(EMergeSide::theirs, t, kNoRecord);
    }

    void Take(EMergeSide side, size_t index, size_t base, size_t placeFrom = kNoRecord, size_t besideOurs = kNoRecord) {
        CMergedRecord r;
        r.side = side;
        r.index = index;
        r.base = base;
        r.placeFrom = placeFrom;
        r.besideOurs = besideOurs;
        result_.records.push_back(r);
    }

    void Decide(size_t b) {
        const CMergeKeys& base = in_.base[b];
        const size_t o = ours_.ofBase[b], t = theirs_.ofBase[b];
        // Null means that this side has no record for b, which ChangeOf reads as deleted.
        const CMergeKeys* ours = o == kNoRecord ? nullptr : &in_.ours[o];
        const CMergeKeys* theirs = t == kNoRecord ? nullptr : &in_.theirs[t];
        const EChange oursChange = ChangeOf(base, ours), theirsChange = ChangeOf(base, theirs);
        CMergeCounts& counts = result_.counts;
        if (oursChange == EChange::deleted && theirsChange == EChange::deleted) return;
        if (oursChange == EChange::untouched) {
            if (theirsChange == EChange::deleted) {
                ++counts.deleted;
            } else if (theirsChange == EChange::untouched) {
                Take(EMergeSide::ours, o, b);
            } else {
                ++counts.changed;
                Take(EMergeSide::theirs, t, b);
            }
            return;
        }
        if (theirsChange == EChange::untouched) {
            // A change made here stays and a deletion made here leaves the record out; neither is
            // counted, as nothing came from theirs.
            if (oursChange != EChange::deleted) Take(EMergeSide::ours, o, b);
            return;
        }
        // Changed on one side, deleted on the other: the change stays.
        if (oursChange == EChange::deleted || theirsChange == EChange::deleted) {
            ++counts.conflicts;
            if (ours)
                Take(EMergeSide::ours, o, b);
            else
                Take(EMergeSide::theirs, t, b);
            return;
        }
        // Changed on both sides.
        if (ours->whole == theirs->whole) {
            Take(EMergeSide::ours, o, b);
            return;
        }
        const bool restOurs = oursChange == EChange::rest, restTheirs = theirsChange == EChange::rest;
        if (restOurs && restTheirs && ours->rest != theirs->rest) {
            ++counts.conflicts;
            Take(EMergeSide::ours, o, b);
            // Theirs keeps its own place here; besideOurs ties it to the version it conflicts
            // with.
            Take(EMergeSide::theirs, t, b, kNoRecord, o);
            return;
        }
        // The place moved on both sides: the one here, where the user sees it.
        const bool restFromTheirs = restTheirs && !restOurs;
        // Example: ours moved the record and theirs changed its text. Only restFromTheirs is true,
        // so theirs is taken with the place of o. The other way round only placeFromTheirs is
        // true, and ours is taken with the place of t.
        const bool placeFromTheirs = theirs->place != base.place && ours->place == base.place;
        // Nothing of theirs is needed, as when both sides only moved the record, so ours stands
        // uncounted.
        if (!restFromTheirs && !placeFromTheirs) {
            Take(EMergeSide::ours, o, b);
            return;
        }
        ++counts.changed;
        if (restFromTheirs && placeFromTheirs)
            Take(EMergeSide::theirs, t, b);
        else if (restFromTheirs)
            Take(EMergeSide::theirs, t, b, o);
        else
            Take(EMergeSide::ours, o, b, t);
    }

    // A reference, so the input must outlive the merger.
    const CMergeInput& in_;
    // Must stay declared before theirs_, whose initialiser reads it: members are built in the
    // order of declaration.
    CMatch ours_;
    CMatch theirs_;
    CMergeResult result_;
};

}  // namespace

CMergeResult MergeLists(const CMergeInput& input) {
    return CMerger(input).Run();
}
