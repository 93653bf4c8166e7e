#include "timekeeping/macros.h"

#include "base/cp932.h"
#include "shell/settings.h"
#include "timekeeping/alarm.h"
#include "timekeeping/countdown.h"
#include "timekeeping/date_format.h"
#include "timekeeping/date_parse.h"

namespace {

const char kOpen[] = "{{";
const char kClose[] = "}}";

struct CMacroSpan {
    size_t begin;  // of "{{"
    size_t end;    // just past "}}"
};

// The first macro: the first "{{" and the first "}}" of the whole text,
// with at least one byte between them. A "}}" before the first "{{" (or
// "{{}}") ends all expansion.
bool FindFirstMacro(const std::string& t, CMacroSpan& span) {
    size_t c = cp932::Find(t, kOpen);
    if (c == std::string::npos) return false;
    size_t d = cp932::Find(t, kClose);
    if (d == std::string::npos || d < c + 3) return false;
    span = CMacroSpan{c, d + 2};
    return true;
}

size_t CountOpenings(const std::string& t) {
    size_t n = 0;
    for (size_t p = cp932::Find(t, kOpen); p != std::string::npos; p = cp932::Find(t, kOpen, p + 2)) ++n;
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
    for (size_t pass = 0; pass < maxPasses && FindFirstMacro(t, span); ++pass) {
        const std::string body = t.substr(span.begin + 2, span.end - span.begin - 4);
        const std::string r = ExpandMacro(body, clock.Now(), alarmMoment, settings);
        if (t.size() - (span.end - span.begin) + r.size() > maxSize) break;
        t.replace(span.begin, span.end - span.begin, r);
        expanded = true;
    }
    result = t;
    return expanded;
}

bool ContainsMacro(const std::string& text, bool showComment, const CSettings& settings) {
    CMacroSpan span;
    return FindFirstMacro(DisplayedPart(text, showComment, settings), span);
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
