// A portable stand-in for the Japanese-locale string comparison that orders
// memos by content. It agrees with CompareStringA (locale 0x411, no flags)
// for ASCII letters: letters compare without regard to case first, and only
// when the texts are otherwise equal does a lower-case letter come before
// its upper-case form ("a" < "A" < "b"). Every other byte, double-byte
// characters included, compares by its value, which the platform's
// collation does not promise; the Win32 build uses CompareStringA itself.
#pragma once

#include <string>

bool CollateLess(const std::string& a, const std::string& b);
