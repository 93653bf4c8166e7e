// Macro expansion, date formats and the date parser on arbitrary bytes.
// The first line is the wording of every countdown, the rest the memo
// text. Expansion must end, stay within its growth bound and agree with
// the macro test.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/cp932.h"
#include "shell/settings.h"
#include "tests/support/fake_clock.h"
#include "timekeeping/date_format.h"
#include "timekeeping/date_parse.h"
#include "timekeeping/macros.h"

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
    CFakeClock clock(CDateTime::FromParts(2002, 12, 25, 9, 5, 7), 1);

    std::string result;
    const bool expanded = ExpandText(text, showComment, alarm, clock, s, result);
    if (expanded != ContainsMacro(text, showComment, s)) std::abort();
    if (result.size() > text.size() + macros::kMaxGrowth) std::abort();
    if (!expanded && result != (showComment ? text : CutAtCommentMark(text, s.EffectiveComMark()))) std::abort();

    const std::string formatted = FormatDateTime(text, CDateTime::FromParts(2002, 12, 25, 9, 5, 7), 128);
    if (formatted.size() > 128) std::abort();

    CDateTime parsed;
    if (ParseDateTime(text, 2002, parsed) && !parsed.IsUsable()) std::abort();
    return 0;
}
