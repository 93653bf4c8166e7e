#include "timekeeping/macros.h"

#include "base/cp932.h"
#include "settings/settings.h"
#include "timekeeping/alarm.h"
#include "timekeeping/countdown.h"
#include "timekeeping/date_format.h"
#include "timekeeping/date_parse.h"

namespace {

const char kOpen[] = "{{";
const char kClose[] = "}}";

struct CMacroSpan {
    size_t begin;   // of "{{"
    size_t end;     // just past "}}"
    size_t resume;  // the character before begin: where the next pass scans from
};

// First two-byte delimiter at a character boundary at or after start, which
// must be a boundary itself; before is set to the boundary preceding it.
size_t FindDelimiter(const std::string& t, const char* delimiter, size_t start, size_t& before) {
    before = start;
    for (size_t p = start; p + 1 < t.size(); p += cp932::CharLen(t, p)) {
        if (t[p] == delimiter[0] && t[p + 1] == delimiter[1]) return p;
        before = p;
    }
    return std::string::npos;
}

// The first macro: the first "{{" and the first "}}" of the text, with at
// least one byte between them. A "}}" before the first "{{" (or "{{}}")
// ends all expansion. The text before start holds neither delimiter.
bool FindFirstMacro(const std::string& t, size_t start, CMacroSpan& span) {
    size_t before, unused;
    const size_t c = FindDelimiter(t, kOpen, start, before);
    if (c == std::string::npos) return false;
    const size_t d = FindDelimiter(t, kClose, start, unused);
    if (d == std::string::npos || d < c + 3) return false;
    span = CMacroSpan{c, d + 2, before};
    return true;
}

size_t CountOpenings(const std::string& t) {
    size_t n = 0, unused;
    for (size_t p = FindDelimiter(t, kOpen, 0, unused); p != std::string::npos;
         p = FindDelimiter(t, kOpen, p + 2, unused))
        ++n;
    return n;
}

std::string DisplayedPart(const std::string& text, bool showComment, const CSettings& settings) {
    return showComment ? text : CutAtCommentMark(text, settings.EffectiveComMark());
}

}  // namespace

std::string CutAtCommentMark(const std::string& text, const std::string& commentMark) {
    size_t p = commentMark.empty() ? std::string::npos : cp932::Find(text, commentMark);
    if (p == std::string::npos) return text;
    return cp932::TrimRight(text.substr(0, p));
}

bool ExpandText(const std::string& text, bool showComment, const CDateTime& alarmMoment, const IClock& clock,
                const CSettings& settings, std::string& result) {
    std::string t = DisplayedPart(text, showComment, settings);
    const size_t maxPasses = CountOpenings(t) + macros::kExtraPasses;
    const size_t maxSize = t.size() + macros::kMaxGrowth;
    bool expanded = false;
    CMacroSpan span;
    // The text before a replaced macro stays as it was, so each pass scans
    // from the character before it: a delimiter may now straddle the seam.
    size_t start = 0;
    for (size_t pass = 0; pass < maxPasses && FindFirstMacro(t, start, span); ++pass) {
        const std::string body = t.substr(span.begin + 2, span.end - span.begin - 4);
        const std::string r = ExpandMacro(body, clock.Now(), alarmMoment, settings);
        if (t.size() - (span.end - span.begin) + r.size() > maxSize) break;
        t.replace(span.begin, span.end - span.begin, r);
        start = span.resume;
        expanded = true;
    }
    result = t;
    return expanded;
}

bool ContainsMacro(const std::string& text, bool showComment, const CSettings& settings) {
    CMacroSpan span;
    return FindFirstMacro(DisplayedPart(text, showComment, settings), 0, span);
}

std::string ExpandMacro(const std::string& body, const CDateTime& reference, const CDateTime& alarmMoment,
                        const CSettings& settings) {
    if (body == "ALM") {
        if (alarmMoment.IsNoAlarm() || NextOccurrence(alarmMoment, reference, false).IsNoAlarm())
            return "アラーム未設定";
        return CountdownText(alarmMoment, reference, settings);
    }
    CDateTime target;
    if (ParseDateTime(body, reference.GetYear(), target)) {
        // A repeating body without an occurrence now (the 31st in April)
        // is shown as written.
        if (NextOccurrence(target, reference, false).IsNoAlarm()) return body;
        return CountdownText(target, reference, settings);
    }
    return FormatDateTime(body, reference, macros::kMaxFormatBytes);
}
