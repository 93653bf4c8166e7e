// Macro expansion, date formats and the date parser on arbitrary bytes.
// The first line is the wording of every countdown, the rest the memo
// text. Expansion must end, stay within its growth bound and agree with
// the macro test.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/cp932.h"
#include "settings/settings.h"
#include "tests/support/fake_clock.h"
#include "timekeeping/date_format.h"
#include "timekeeping/date_parse.h"
#include "timekeeping/macros.h"

namespace {

// The expansion rule done the plain way: every pass searches the whole text
// from its start. The engine must give the same text.
std::string ReferenceExpansion(std::string t, const CDateTime& now, const CDateTime& alarm, const CSettings& s) {
    size_t openings = 0;
    for (size_t p = cp932::Find(t, "{{"); p != std::string::npos; p = cp932::Find(t, "{{", p + 2)) ++openings;
    const size_t maxSize = t.size() + macros::kMaxGrowth;
    for (size_t pass = 0; pass < openings + macros::kExtraPasses; ++pass) {
        const size_t c = cp932::Find(t, "{{"), d = cp932::Find(t, "}}");
        if (c == std::string::npos || d == std::string::npos || d < c + 3) break;
        const std::string r = ExpandMacro(t.substr(c + 2, d - c - 2), now, alarm, s);
        if (t.size() - (d + 2 - c) + r.size() > maxSize) break;
        t = t.substr(0, c) + r + t.substr(d + 2);
    }
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t eol = bytes.find('\n');
    const std::string wording = eol == std::string::npos ? std::string() : bytes.substr(0, eol);
    const std::string text = eol == std::string::npos ? bytes : bytes.substr(eol + 1);

    CSettings s;
    for (std::string CSettings::*f :
         {&CSettings::rest, &CSettings::today, &CSettings::pass, &CSettings::restDate, &CSettings::restHour,
          &CSettings::restMinute, &CSettings::now, &CSettings::passMinute, &CSettings::passHour, &CSettings::passDate})
        s.*f = wording;
    const bool showComment = size % 2 == 0;
    const CDateTime alarm = size % 3 == 0 ? CDateTime::NoAlarm() : CDateTime::FromParts(2002, 12, 25, 18, 0);
    const CDateTime now = CDateTime::FromParts(2002, 12, 25, 9, 5, 7);
    CFakeClock clock(now);

    std::string result;
    const bool expanded = ExpandText(text, showComment, alarm, clock, s, result);
    if (expanded != ContainsMacro(text, showComment, s)) std::abort();
    if (result.size() > text.size() + macros::kMaxGrowth) std::abort();
    const std::string shown = showComment ? text : CutAtCommentMark(text, s.EffectiveComMark());
    if (!expanded && result != shown) std::abort();
    if (result != ReferenceExpansion(shown, now, alarm, s)) std::abort();

    const std::string formatted = FormatDateTime(text, now, 128);
    if (formatted.size() > 128) std::abort();

    CDateTime parsed;
    if (ParseDateTime(text, 2002, parsed) && !parsed.IsUsable()) std::abort();
    return 0;
}
