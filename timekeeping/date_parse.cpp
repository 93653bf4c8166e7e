/*
 * Parses a whole text into a date, a time or both by moving one scanner over it from left to
 * right. The date is tried first, then the time, and each attempt puts the position back when it
 * fails. Text left over at the end rejects the input.
 */
#include "timekeeping/date_parse.h"

#include <vector>

namespace {

class CScanner {
public:
    explicit CScanner(const std::string& s) : s_(s) {}

    bool AtEnd() const { return pos_ >= s_.size(); }
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
    bool SkipBlanks() {
        size_t start = pos_;
        while (!AtEnd() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
        return pos_ > start;
    }
    bool IsDigit(size_t at) const { return at < s_.size() && s_[at] >= '0' && s_[at] <= '9'; }
    // One to maxDigits decimal digits.
    bool Number(int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        while (IsDigit(pos_) && digits < maxDigits) {
            value = value * 10 + (s_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        // A longer digit run fails with its first maxDigits digits already consumed, so callers
        // must seek back or reject what remains.
        return digits > 0 && !IsDigit(pos_);
    }
    // Numbers joined by sep: "2002/12/25" gives three parts.
    // A separator is only taken when a digit follows it.
    std::vector<int> Group(char sep, int maxDigits, size_t maxParts) {
        std::vector<int> parts;
        int value;
        while (parts.size() < maxParts && Number(maxDigits, value)) {
            parts.push_back(value);
            if (parts.size() == maxParts || Peek() != sep || !IsDigit(pos_ + 1)) break;
            ++pos_;
        }
        return parts;
    }
    size_t Pos() const { return pos_; }
    void Seek(size_t p) { pos_ = p; }

private:
    // Held by reference, so the string must outlive the scanner.
    const std::string& s_;
    size_t pos_ = 0;
};

bool ParseDate(CScanner& in, int referenceYear, int& y, int& m, int& d) {
    size_t start = in.Pos();
    std::vector<int> parts = in.Group('/', 4, 3);
    if (parts.size() == 3) {
        y = parts[0];
        m = parts[1];
        d = parts[2];
        return true;
    }
    if (parts.size() == 2) {
        y = referenceYear;
        m = parts[0];
        d = parts[1];
        return true;
    }
    // "18:30" read as a date gives the single part 18; going back lets ParseTime see it whole.
    in.Seek(start);
    return false;
}

bool ParseTime(CScanner& in, int& h, int& mi, int& s) {
    size_t start = in.Pos();
    std::vector<int> parts = in.Group(':', 2, 3);
    if (parts.size() >= 2) {
        h = parts[0];
        mi = parts[1];
        s = parts.size() == 3 ? parts[2] : 0;
        return true;
    }
    in.Seek(start);
    return false;
}

}  // namespace

bool ParseDateTime(const std::string& text, int referenceYear, CDateTime& out) {
    CScanner in(text);
    in.SkipBlanks();
    int y = 1899, m = 12, d = 30, h = 0, mi = 0, s = 0;
    bool hasDate = ParseDate(in, referenceYear, y, m, d);
    bool blank = in.SkipBlanks();
    // The blank matters for "1/2/200218:30": the third number fails after 2002, leaving month 1,
    // day 2 and "18:30", which would otherwise pass as a time.
    bool hasTime = (!hasDate || blank) && ParseTime(in, h, mi, s);
    in.SkipBlanks();
    if (!in.AtEnd() || (!hasDate && !hasTime)) return false;
    CDateTime t = CDateTime::FromParts(y, m, d, h, mi, s);
    // The scanner limits digit counts, not ranges, so "13/45" gets this far. On failure, out keeps
    // its old value.
    if (!t.IsValid()) return false;
    out = t;
    return true;
}
