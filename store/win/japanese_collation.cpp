/*
 * Hands both texts to CompareStringA by pointer and explicit length, the lengths capped at INT_MAX
 * because the call takes an int.
 */
#include "store/win/japanese_collation.h"

#include <windows.h>

#include <climits>

namespace {

const LCID kJapanese = MAKELCID(0x411, SORT_DEFAULT);

int Length(const std::string& s) {
    return s.size() > INT_MAX ? INT_MAX : static_cast<int>(s.size());
}

}  // namespace

bool JapaneseTextLess(const std::string& a, const std::string& b) {
    return ::CompareStringA(kJapanese, 0, a.data(), Length(a), b.data(), Length(b)) == CSTR_LESS_THAN;
}
