/*
 * Stamps content with its size, time and hash, and compares stamps in two ways: CompareStamps
 * needs the content read, MayDiffer only what the system tells about the file.
 */
#include "store/file_stamp.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

uint64_t ContentHash(const std::string& bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

CFileStamp StampOf(const std::string& content, uint64_t writeTime) {
    CFileStamp stamp;
    stamp.exists = true;
    stamp.size = content.size();
    stamp.writeTime = writeTime;
    stamp.hash = ContentHash(content);
    return stamp;
}

EFileChange CompareStamps(const CFileStamp& known, const CFileStamp& now) {
    if (!now.exists) return known.exists ? EFileChange::gone : EFileChange::same;
    if (!known.exists || known.size != now.size || known.hash != now.hash) return EFileChange::changed;
    // Two times of 0 do not prove one and the same write, so they give touched.
    return known.writeTime == now.writeTime && now.writeTime != 0 ? EFileChange::same : EFileChange::touched;
}

bool MayDiffer(const CFileStamp& known, bool exists, const CFileInfo& info) {
    if (exists != known.exists) return true;
    if (!exists) return false;
    // A known time of 0 gives true even when info holds 0 as well.
    return info.size != known.size || info.writeTime != known.writeTime || known.writeTime == 0;
}
