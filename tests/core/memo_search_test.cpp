#include "dialogs/memo_search.h"

#include <gtest/gtest.h>

#include "records/memo_record.h"

namespace {

TEST(MemoSearch, CaseWidthAndDoubleByteCharacters) {
    struct {
        const char* text;
        const char* searched;
        bool found;
    } rows[] = {
        {"Meeting at 10", "Meeting", true},
        {"Meeting at 10", "meeting", false},   // upper and lower case differ
        {"Ｍｅｅｔｉｎｇ", "Meeting", false},  // full-width is not half-width
        {"Meeting", "Ｍｅｅｔｉｎｇ", false},
        {"会議は表で", "表", true},
        // "ソ" is 83 5C: its trail byte is no backslash.
        {"ソフト", "\\", false},
        // "ア" (83 41) holds the byte "A" only as its trail byte.
        {"ア", "A", false},
        {"C:\\temp", "\\", true},
        {"", "", true},
        {"anything", "", true},
        {"", "x", false},
    };
    for (const auto& row : rows) EXPECT_EQ(SearchMatches(row.text, row.searched), row.found) << row.text;
}

TEST(MemoSearch, WhatHappensToEachGroup) {
    EXPECT_EQ(SearchVerdict("買い物", memo_group::kCommon, "買い"), ESearchVerdict::show);
    EXPECT_EQ(SearchVerdict("買い物", memo_group::kSecret, "買い"), ESearchVerdict::show);
    EXPECT_EQ(SearchVerdict("買い物", memo_group::kCommon, "会議"), ESearchVerdict::keep);
    for (int32_t group : {memo_group::kSecret, memo_group::kGroup1, memo_group::kGroup2, memo_group::kGroup3})
        EXPECT_EQ(SearchVerdict("買い物", group, "会議"), ESearchVerdict::hide) << group;
}

}  // namespace
