#include "editor/shown_text.h"

#include <algorithm>
#include <optional>

#include "base/cp932.h"

namespace {

// Beyond this many units put in or taken out between the unchanged start
// and end, or this many steps of the search, the characters in between
// are no longer matched one by one: what lies between goes through the
// conversion as typed text does. A paste or a retyped block is one change
// at the start or end of the rest and never comes near it.
const int kMaxEdits = 2048;
const long long kMaxSteps = 64LL << 20;

// For each unit of b, the index of the unit of a it is matched to, or -1:
// the longest common subsequence, found the Myers way (its cost grows with
// the number of edits times the lengths, not with their product). None
// when more than maxEdits edits or maxSteps steps would be needed.
std::optional<std::vector<int>> MatchUnits(const std::u16string& a, const std::u16string& b, int maxEdits,
                                           long long maxSteps) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    const int most = std::min(n + m, maxEdits);
    const int offset = most + 1;
    std::vector<int> v(2 * static_cast<size_t>(most) + 3, 0);
    // trace[d]: the furthest x on the diagonals -d-1 ... d+1 before step d.
    std::vector<std::vector<int>> trace;
    int found = -1;
    long long steps = 0;
    for (int d = 0; d <= most && found < 0; ++d) {
        trace.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            const int from = x;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            steps += 1 + (x - from);
            if (steps > maxSteps) return std::nullopt;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return std::nullopt;
    std::vector<int> matched(static_cast<size_t>(m), -1);
    int x = n, y = m;
    for (int d = found; d >= 0; --d) {
        const std::vector<int>& before = trace[static_cast<size_t>(d)];
        auto at = [&](int k) { return before[static_cast<size_t>(k + d + 1)]; };
        const int k = x - y;
        const int previousK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
        const int previousX = at(previousK);
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x, --y;
            matched[static_cast<size_t>(y)] = x;
        }
        x = previousX;
        y = previousY;
    }
    return matched;
}

std::string Convert(const std::u16string& units) {
    return cp932::FromUtf16(units);
}

}  // namespace

std::vector<CShownChar> ShownCharacters(const std::string& text, const CCharReader& read) {
    std::vector<CShownChar> chars;
    for (size_t i = 0; i < text.size();) {
        const size_t length = cp932::CharLen(text, i);
        std::string bytes = text.substr(i, length);
        char16_t unit = bytes == std::string(1, '\0') ? shown_text::kNulStandIn : read(bytes);
        if (unit == 0) unit = shown_text::kBadStandIn;
        chars.push_back(CShownChar{std::move(bytes), unit});
        i += length;
    }
    return chars;
}

std::u16string ShownUnits(const std::vector<CShownChar>& shown) {
    std::u16string units;
    units.reserve(shown.size());
    for (const CShownChar& c : shown) units += c.unit;
    return units;
}

std::string KeepShownBytes(const std::vector<CShownChar>& shown, const std::u16string& now) {
    // The unchanged start and end first: most edits are one place.
    size_t first = 0;
    while (first < shown.size() && first < now.size() && shown[first].unit == now[first]) ++first;
    size_t last = shown.size(), end = now.size();
    while (last > first && end > first && shown[last - 1].unit == now[end - 1]) --last, --end;

    std::string out;
    for (size_t i = 0; i < first; ++i) out += shown[i].bytes;
    std::u16string was;
    for (size_t i = first; i < last; ++i) was += shown[i].unit;
    const std::u16string middle = now.substr(first, end - first);
    const std::optional<std::vector<int>> matched = MatchUnits(was, middle, kMaxEdits, kMaxSteps);
    if (!matched) {
        out += Convert(middle);
    } else {
        std::u16string typed;
        for (size_t i = 0; i < middle.size(); ++i) {
            const int kept = (*matched)[i];
            if (kept < 0) {
                typed += middle[i];
                continue;
            }
            out += Convert(typed);
            typed.clear();
            out += shown[first + static_cast<size_t>(kept)].bytes;
        }
        out += Convert(typed);
    }
    for (size_t i = last; i < shown.size(); ++i) out += shown[i].bytes;
    return out;
}
