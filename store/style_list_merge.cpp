/*
 * Merges two style lists by turning each style into comparison keys, letting MergeLists choose the
 * records, and copying the chosen styles from ours or theirs. The base arrives as keys already, so
 * only the two live lists are serialised here. Styles kept beside one of ours are renamed at the
 * end.
 */
#include "store/style_list_merge.h"

#include "records/record_list.h"

namespace {

std::string StoredBytes(const CStyle& style) {
    CMemoryStream out;
    WriteRecordList(out, std::vector<const CStyle*>{&style});
    return out.Bytes();
}

// The style at except is skipped, since it already carries the name being tried and would match
// itself.
bool NameTaken(const std::vector<CStyle>& styles, size_t except, const std::string& name) {
    for (size_t i = 0; i < styles.size(); ++i)
        if (i != except && styles[i].name == name) return true;
    return false;
}

}  // namespace

std::vector<CMergeKeys> StyleMergeKeys(const std::vector<CStyle>& styles) {
    std::vector<CMergeKeys> keys;
    keys.reserve(styles.size());
    for (const CStyle& style : styles) {
        CMergeKeys k;
        k.whole = StoredBytes(style);
        // With rest equal to whole, no difference between two styles can pass as a mere change of
        // place.
        k.rest = k.whole;
        k.pairing = style.name;
        keys.push_back(std::move(k));
    }
    return keys;
}

CStyleListMerge MergeStyleLists(const std::vector<CMergeKeys>& base, const std::vector<CStyle>& ours,
                                const std::vector<CStyle>& theirs) {
    CMergeInput input;
    input.base = base;
    input.ours = StyleMergeKeys(ours);
    input.theirs = StyleMergeKeys(theirs);
    input.pairNearby = false;
    const CMergeResult merged = MergeLists(input);

    CStyleListMerge result;
    result.counts = merged.counts;
    for (const CMergedRecord& r : merged.records)
        result.styles.push_back(r.side == EMergeSide::ours ? ours[r.index] : theirs[r.index]);
    // Renaming waits until the result is complete, so that a new name is also checked against
    // styles further down the list.
    for (size_t i = 0; i < merged.records.size(); ++i) {
        if (merged.records[i].besideOurs == kNoRecord) continue;
        CStyle& second = result.styles[i];
        const std::string name = second.name;
        // Of as many numbers as there are styles, one is free.
        for (int n = 2;; ++n) {
            // With "A" and "A (2)" already in the list, a second "A" tries "A (2)", finds it taken
            // and becomes "A (3)".
            second.name = name + " (" + std::to_string(n) + ")";
            if (!NameTaken(result.styles, i, second.name)) break;
        }
    }
    return result;
}
