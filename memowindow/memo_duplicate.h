// The record of a memo's copy. Owned picture and voice files are copied by
// the caller, which then sets the copy's paths.
#pragma once

#include <cstdint>

#include "base/datetime.h"
#include "records/memo_record.h"

// Every field of source, unpinned, in the display group (the common group
// when all groups are shown), updated now, asking for the size the source
// window has.
CMemoData DuplicateRecord(const CMemoData& source, int32_t displayGroup, const CDateTime& now, int32_t width,
                          int32_t height);
