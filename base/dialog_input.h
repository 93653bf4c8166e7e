// The checks of dialog data exchange: a whole number typed into an edit,
// optionally within limits, and a text within a byte limit. Each failed
// check gives the message the user is shown; the dialog stays open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct CIntInput {
    bool ok = false;
    int32_t value = 0;
    std::string message;  // why the input was refused; empty when ok
};

// text as a whole number: optional blanks around an optional sign and
// decimal digits, nothing else, within int32_t.
CIntInput ParseIntInput(const std::string& text);
// The same, and within minValue ... maxValue.
CIntInput ParseIntInput(const std::string& text, int32_t minValue, int32_t maxValue);

// The message for a text longer than maxBytes bytes; empty when it fits.
std::string TextLengthMessage(const std::string& text, size_t maxBytes);
