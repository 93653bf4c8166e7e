// Message texts with a "%1" placeholder. The argument is inserted as it is:
// the text is never used as a printf-style format, so a memo text or path
// holding "%s" or "%n" is shown, not interpreted.
#pragma once

#include <string>

// Every "%1" in pattern replaced by arg (double-byte aware).
std::string FormatPercent1(const std::string& pattern, const std::string& arg);
// Every "%1" and "%2" replaced by arg1 and arg2; a placeholder inside
// either argument stays as it is.
std::string FormatPercent2(const std::string& pattern, const std::string& arg1, const std::string& arg2);

// Decimal text of a number, for messages and labels.
std::string ToDecimal(long long value);
