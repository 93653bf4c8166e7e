// Reads the date and time forms that macro bodies use: "2002/12/25",
// "12/25", "2002/12/25 18:30", "18:30", each time with optional seconds
// ("18:30:15"). Blanks around the parts are allowed. A month and day
// without a year are taken in referenceYear; a time alone gives that time
// on 1899-12-30.
#pragma once

#include <string>

#include "base/datetime.h"

bool ParseDateTime(const std::string& text, int referenceYear, CDateTime& out);
