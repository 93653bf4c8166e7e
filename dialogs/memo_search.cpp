/*
 * Decides a memo's visibility during a search by one substring test first; the group matters only
 * when the text does not match.
 */
#include "dialogs/memo_search.h"

#include "base/cp932.h"
#include "records/memo_record.h"

bool SearchMatches(const std::string& text, const std::string& searched) {
    return cp932::Contains(text, searched);
}

ESearchVerdict SearchVerdict(const std::string& text, int32_t group, const std::string& searched) {
    if (SearchMatches(text, searched)) return ESearchVerdict::show;
    return group == memo_group::kCommon ? ESearchVerdict::keep : ESearchVerdict::hide;
}
