/*
 * Rebuilds CP932 text from edited UTF-16 by matching the longest unchanged beginning, then the
 * longest unchanged end, and converting only the middle.
 */
#include "editor/shown_text.h"

#include "base/cp932.h"

std::string KeepShownBytes(const std::vector<CShownChar>& shown, const std::u16string& now) {
    size_t first = 0, begin = 0;
    while (first < shown.size() && now.compare(begin, shown[first].units.size(), shown[first].units) == 0 &&
           begin + shown[first].units.size() <= now.size()) {
        begin += shown[first].units.size();
        ++first;
    }
    size_t last = shown.size(), end = now.size();
    // The end match stops at first and begin so no character counts twice: when "aa" is cut to
    // "a", the beginning takes it and the end nothing.
    while (last > first) {
        const std::u16string& units = shown[last - 1].units;
        if (end < begin + units.size() || now.compare(end - units.size(), units.size(), units) != 0) break;
        end -= units.size();
        --last;
    }
    std::string out;
    for (size_t i = 0; i < first; ++i) out += shown[i].bytes;
    out += cp932::FromUtf16(now.substr(begin, end - begin));
    for (size_t i = last; i < shown.size(); ++i) out += shown[i].bytes;
    return out;
}
