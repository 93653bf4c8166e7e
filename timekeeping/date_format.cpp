/*
 * Turns a format string and a moment into text in two passes over one set of fields.
 * ApplyExtraCodes first puts in the values of the program's own codes, because the second pass
 * would drop them as unknown; the loop in FormatDateTime then copies plain text and hands each
 * remaining code to AppendConversion. Both passes step by cp932 character so that double-byte text
 * stays whole, and the result is cut to maxBytes at the end.
 */
#include "timekeeping/date_format.h"

#include "base/cp932.h"
#include "timekeeping/calendar_names.h"

namespace {

struct CFields {
    int year, month, day, hour, minute, second;
    int weekday;  // 1 = Sunday
    int yearDay;  // 1 ... 366
};

CFields FieldsOf(const CDateTime& t) {
    return CFields{t.GetYear(),   t.GetMonth(),  t.GetDay(),       t.GetHour(),
                   t.GetMinute(), t.GetSecond(), t.GetDayOfWeek(), t.GetDayOfYear()};
}

// value in decimal, zero-padded to width digits unless noPad.
void AppendNumber(std::string& out, long long value, int width, bool noPad = false) {
    // The sign is written outside the width, so -5 with width 2 gives "-05".
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[24];
    int n = 0;
    // Digits come out lowest first and are appended backwards below. The body runs at least once,
    // so 0 gives "0" and not an empty text.
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (!noPad)
        for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += digits[--n];
}

// Every occurrence of code replaced, scanning by characters. The
// replacements never contain '%' nor begin with the code's letter, so a
// single forward pass equals searching again from the start each time.
std::string ReplaceCode(const std::string& s, const char* code, const std::string& with) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // Both characters must match exactly, which keeps "%t" and "%T" apart.
        if (s[i] == code[0] && i + 1 < s.size() && s[i + 1] == code[1]) {
            out += with;
            i += 2;
        } else {
            size_t len = cp932::CharLen(s, i);
            out.append(s, i, len);
            i += len;
        }
    }
    return out;
}

std::string ApplyExtraCodes(std::string s, const CFields& f) {
    std::string era;
    // Years counted from 1989 as 1: 2002 gives 14. The year 1988 gives 0 and earlier years a minus
    // sign.
    AppendNumber(era, f.year - 1988, 1);
    s = ReplaceCode(s, "%e", era);
    s = ReplaceCode(s, "%t", calendar_names::MonthShortEn(f.month));
    s = ReplaceCode(s, "%T", calendar_names::MonthLongEn(f.month));
    s = ReplaceCode(s, "%v", calendar_names::WeekdayShortEn(f.weekday));
    s = ReplaceCode(s, "%V", calendar_names::WeekdayLongEn(f.weekday));
    return s;
}

// The length test comes first, as the subtraction in compare would wrap round for a text shorter
// than the tail.
bool EndsWith(const std::string& s, const char* tail) {
    size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// "2002/12/25", or with longForm "2002年12月25日".
void AppendDate(std::string& out, const CFields& f, bool longForm) {
    AppendNumber(out, f.year, 4);
    if (longForm) {
        out += "年";
        AppendNumber(out, f.month, 1);
        out += "月";
        AppendNumber(out, f.day, 1);
        out += "日";
    } else {
        out += '/';
        AppendNumber(out, f.month, 2);
        out += '/';
        AppendNumber(out, f.day, 2);
    }
}

// "9:05:07"
void AppendTime(std::string& out, const CFields& f) {
    AppendNumber(out, f.hour, 1);
    out += ':';
    AppendNumber(out, f.minute, 2);
    out += ':';
    AppendNumber(out, f.second, 2);
}

void AppendConversion(std::string& out, char code, bool noPad, const CFields& f) {
    const int weekday0 = f.weekday - 1;  // 0 = Sunday
    const int yearDay0 = f.yearDay - 1;
    switch (code) {
        case 'a':
            out += calendar_names::WeekdayShortJa(f.weekday);
            break;
        case 'A':
            out += calendar_names::WeekdayLongJa(f.weekday);
            break;
        case 'b':
        case 'B':
            out += calendar_names::MonthJa(f.month);
            break;
        case 'c':
            // For 'c' and 'x' the '#' flag selects the long date form instead of dropping zeros;
            // the time part is the same either way.
            AppendDate(out, f, noPad);
            out += ' ';
            AppendTime(out, f);
            break;
        case 'x':
            AppendDate(out, f, noPad);
            break;
        case 'X':
            AppendTime(out, f);
            break;
        case 'd':
            AppendNumber(out, f.day, 2, noPad);
            break;
        case 'H':
            AppendNumber(out, f.hour, 2, noPad);
            break;
        case 'I':
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            AppendNumber(out, f.hour % 12 == 0 ? 12 : f.hour % 12, 2, noPad);
            break;
        case 'j':
            AppendNumber(out, f.yearDay, 3, noPad);
            break;
        case 'm':
            AppendNumber(out, f.month, 2, noPad);
            break;
        case 'M':
            AppendNumber(out, f.minute, 2, noPad);
            break;
        case 'p':
            out += f.hour < 12 ? "午前" : "午後";
            break;
        case 'S':
            AppendNumber(out, f.second, 2, noPad);
            break;
        case 'U':
            // Weeks begin on Sunday, and days before the year's first Sunday are week 0. If 1
            // January is a Sunday, (0 + 7 - 0) / 7 gives week 1.
            AppendNumber(out, (yearDay0 + 7 - weekday0) / 7, 2, noPad);
            break;
        case 'w':
            AppendNumber(out, weekday0, 1, noPad);
            break;
        case 'W':
            // The same count with weeks from Monday: (weekday0 + 6) % 7 renumbers Monday as 0 and
            // Sunday as 6. A Sunday 1 January gives (0 + 7 - 6) / 7 = 0.
            AppendNumber(out, (yearDay0 + 7 - (weekday0 + 6) % 7) / 7, 2, noPad);
            break;
        case 'y':
            AppendNumber(out, f.year % 100, 2, noPad);
            break;
        case 'Y':
            AppendNumber(out, f.year, 4, noPad);
            break;
        case '%':
            out += '%';
            break;
        default:
            break;  // %z, %Z (no time zone) and unknown codes: nothing
    }
}

}  // namespace

std::string FormatDateTime(const std::string& format, const CDateTime& t, size_t maxBytes) {
    if (!t.IsUsable()) return std::string();
    const CFields f = FieldsOf(t);
    std::string s = ApplyExtraCodes(format, f);
    if (EndsWith(s, "%")) s.pop_back();
    if (EndsWith(s, "%#")) s.resize(s.size() - 2);

    std::string out;
    size_t i = 0;
    // The limit is checked before each item, so the last one may run past maxBytes; the final cut
    // removes the excess. Stopping here saves formatting text that would be thrown away.
    while (i < s.size() && out.size() <= maxBytes) {
        if (s[i] != '%') {
            size_t len = cp932::CharLen(s, i);
            out.append(s, i, len);
            i += len;
            continue;
        }
        size_t j = i + 1;
        bool noPad = j < s.size() && s[j] == '#';
        if (noPad) ++j;
        if (j >= s.size()) break;
        // The code is one character; a double-byte one is consumed whole.
        if (cp932::CharLen(s, j) == 1) AppendConversion(out, s[j], noPad, f);
        // Moves past the code even when nothing was written for it, so an unknown code vanishes
        // and the loop always advances.
        i = j + cp932::CharLen(s, j);
    }
    return cp932::CutAtBoundary(out, maxBytes);
}
