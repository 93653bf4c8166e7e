/*
 * Copies the whole source record first and then overrides the few fields that must differ, so a
 * field added to the record is copied too.
 */
#include "memowindow/memo_duplicate.h"

#include "store/display_groups.h"

CMemoData DuplicateRecord(const CMemoData& source, int32_t displayGroup, const CDateTime& now, int32_t width,
                          int32_t height) {
    CMemoData copy = source;
    copy.pinned = 0;
    copy.group = DisplayGroupIndex(displayGroup);
    copy.updatedAt = now;
    copy.requestedWidth = width;
    copy.requestedHeight = height;
    return copy;
}
