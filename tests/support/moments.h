// A moment from its calendar parts, as the tests of alarms, countdowns and
// chimes write the times they check.
#pragma once

#include "base/datetime.h"

inline CDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return CDateTime::FromParts(y, mo, d, h, mi, s);
}
