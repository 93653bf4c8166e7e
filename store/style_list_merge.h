// The style lists of two PCs merged (list_merge.h): a style has no place,
// and a changed style is known by its name wherever it stands in the list.
// Theirs version of a style changed on both sides is kept under its name
// with a number after it ("名前 (2)"), a name no other style has.
#pragma once

#include <vector>

#include "records/style_record.h"
#include "store/list_merge.h"

std::vector<CMergeKeys> StyleMergeKeys(const std::vector<CStyle>& styles);

struct CStyleListMerge {
    std::vector<CStyle> styles;
    CMergeCounts counts;
};

CStyleListMerge MergeStyleLists(const std::vector<CMergeKeys>& base, const std::vector<CStyle>& ours,
                                const std::vector<CStyle>& theirs);
