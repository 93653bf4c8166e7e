/*
 * Finds at most one address that can be opened in each line of a memo. FindAddress looks for a
 * scheme first and for a bare mail address only when there is none. AddressItems applies it line
 * by line and gives each hit the next menu command id.
 */
#include "memowindow/address_finder.h"

#include "base/cp932.h"
#include "base/halfwidth.h"
#include "memowindow/text_lines.h"
#include "resource.h"

namespace {

const char* const kSchemes[] = {"http://", "https://", "ftp://", "file://", "mailto:"};
// The size of the id range reserved in the resources, so no item gets an id past ID_ADDRESS_LAST.
const size_t kMaxAddressItems = ID_ADDRESS_LAST - ID_ADDRESS_FIRST + 1;

bool IsAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool IsMailNeighbour(char c) {
    return IsAsciiAlnum(c) || c == '-';
}
bool IsMailChar(char c) {
    return IsAsciiAlnum(c) || c == '-' || c == '.';
}

std::string SchemeAddress(const std::string& s) {
    for (const char* scheme : kSchemes) {
        size_t at = cp932::Find(s, scheme);
        if (at == std::string::npos) continue;
        std::string address = cp932::TrimRight(s.substr(at));
        // None of the delimiters can be a trail byte.
        return address.substr(0, address.find_first_of(",\"\t\r\n"));
    }
    return std::string();
}

std::string MailAddress(const std::string& original) {
    const std::string s = ToHalfWidthAscii(original);
    // Single-byte characters only: the trail byte of a kanji may be '@' or
    // a letter, and must neither match nor join an address.
    std::vector<bool> single(s.size(), false);
    // Walks by whole characters. Both bytes of a double-byte character stay false, as its trail
    // byte is stepped over and never set.
    for (size_t i = 0; i < s.size();) {
        size_t len = cp932::CharLen(s, i);
        single[i] = len == 1;
        i += len;
    }
    auto mailCharAt = [&](size_t i) { return single[i] && IsMailChar(s[i]); };
    for (size_t at = 1; at + 1 < s.size(); ++at) {
        if (!single[at] || s[at] != '@') continue;
        if (!single[at - 1] || !IsMailNeighbour(s[at - 1])) continue;
        if (!single[at + 1] || !IsMailNeighbour(s[at + 1])) continue;
        size_t begin = at;
        while (begin > 0 && mailCharAt(begin - 1)) --begin;
        size_t end = at + 1;
        while (end < s.size() && mailCharAt(end)) ++end;
        return "mailto:" + s.substr(begin, end - begin);
    }
    return std::string();
}

}  // namespace

std::string FindAddress(const std::string& s) {
    std::string address = SchemeAddress(s);
    return address.empty() ? MailAddress(s) : address;
}

std::vector<CAddressItem> AddressItems(const std::string& text) {
    std::vector<CAddressItem> items;
    for (const std::string& line : SplitAtLineBreaks(text)) {
        if (items.size() == kMaxAddressItems) break;
        std::string address = FindAddress(line);
        if (address.empty()) continue;
        // The id uses the count before the insertion, so ids run without gaps even when lines
        // without an address lie between.
        items.push_back(CAddressItem{ID_ADDRESS_FIRST + static_cast<int>(items.size()), line, address});
    }
    return items;
}
