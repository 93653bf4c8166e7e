// Memos made from their texts and read back as their texts, for the tests
// of the memo file.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "records/memo_record.h"

inline std::vector<CMemoData> Memos(std::initializer_list<const char*> texts) {
    std::vector<CMemoData> memos;
    for (const char* t : texts) {
        CMemoData m;
        m.text = t;
        memos.push_back(m);
    }
    return memos;
}

// Each memo's text followed by ";".
inline std::string Texts(const std::vector<CMemoData>& memos) {
    std::string s;
    for (const CMemoData& m : memos) s += m.text + ";";
    return s;
}
